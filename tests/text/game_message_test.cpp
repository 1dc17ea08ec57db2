// The shipped message window: its wipe, pause, closing by time, show-once keys, the touch and
// mouse variants and what closing hands back.
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "support/fake_links.h"
#include "text/game_message.h"
#include "text/writer/cutscene_text.h"
#include "text_world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Counts the cheers so that a test can tell one from none or several when a window closes.
struct CheeringHero : FakeHeroLink {
    int cheers = 0;
    void Cheer() override { ++cheers; }
};

struct Message : ::testing::Test, TextWorld {
    void SetUp() override { engine::RegisterAnimTypes(); }
    // An open window stops the static time scale. A test that ends early would otherwise leave it
    // at 0 for the tests after it.
    void TearDown() override { engine::Time::timeScale = 1; }

    GameManager& gm() { return *GameManager::Instance; }

    // A copy of the shipped window with `overrides` of its GameMessage.
    engine::Ref<GameMessage> Open(const std::string& overrides = "") {
        auto roots = Load(R"({"objects": [{"template": "Prefabs/Messages/Message_Box",
            "overrides": {"GameMessage": {)" + overrides + "}}}]}");
        return roots.empty() ? nullptr : roots.back()->GetComponent<GameMessage>();
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the sum of frames: 0.25 s is 15 frames, and a sum
        // that falls just short of it would otherwise add a sixteenth.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) rt.Step(kFrame);
    }
    static float Cutoff(const GameMessage& m) { return m.spriteMask->alphaCutoff; }

    CheeringHero hero;
};

TEST_F(Message, OpensWithTheWipeWritesStaysAndClosesOnRealTime) {
    StartGame();
    gm().gameplayLevel = true;
    // Capturing starts before the window is loaded, because a lost text would be reported while
    // loading.
    engine::LogCapture log;
    auto m = Open(R"("messageTime": 1)");
    ASSERT_TRUE(m);
    // The window hands its writer the text, so the writer has not lost it.
    EXPECT_FALSE(log.ContainsSubstring("MISSING LOCALIZED TEXT")) << log.Texts().front();
    EXPECT_FALSE(m->text->text.empty());
    // The mask's cutoff runs from 1, fully closed, to 0, fully open. It is halfway after 0.25 s,
    // so the shipped wipe takes half a second.
    EXPECT_FLOAT_EQ(Cutoff(*m), 1);
    EXPECT_FALSE(m->messageBg->enabled());
    rt.Step(kFrame);  // Start and the first step: the window starts
    ASSERT_TRUE(m->messageStarted);
    EXPECT_EQ(gm().opennedGameMessage.get(), m.get());
    EXPECT_TRUE(gm().pause);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(m->messageBg->enabled());
    Run(0.25f);
    EXPECT_NEAR(Cutoff(*m), 0.5f, 0.02f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(Cutoff(*m), 0);
    EXPECT_TRUE(m->messageOpen);
    // The text writes while time stands still; then the window stays one second.
    CutsceneText* writer = m->text.get();
    ASSERT_TRUE(writer);
    EXPECT_EQ(writer->text, "Fuzzle walks on by himself. Guide him to the flag!");
    // The writer has at most 600 frames, or ten seconds, so a text that never ends fails the test
    // instead of hanging it.
    for (int i = 0; i < 600 && !writer->complete; ++i) rt.Step(kFrame);
    ASSERT_TRUE(writer->complete);
    // The one second of messageTime counts from the finished text: after 0.9 s the window is still
    // open and after 1.1 s it is closing. A further 0.6 s covers the closing and the removal.
    Run(0.9f);
    EXPECT_FALSE(m->messageClosing);
    Run(0.2f);
    EXPECT_TRUE(m->messageClosing);
    Run(0.6f);
    EXPECT_FALSE(m);  // ended and destroyed
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(gm().pause);
    EXPECT_FALSE(gm().opennedGameMessage);
    EXPECT_EQ(hero.cheers, 1);
}

TEST_F(Message, MessageTimeMinusOneStaysAndZeroClosesAtOnce) {
    StartGame();
    auto stays = Open(R"("messageTime": -1, "maskOpenTime": 0.1)");
    // Thirty seconds are far more than the text needs, so a window that is still open afterwards
    // is not merely slow.
    Run(30);
    ASSERT_TRUE(stays);
    EXPECT_TRUE(stays->text->complete);
    EXPECT_FALSE(stays->messageClosing);
    // EndMessage skips the closing wipe, so the window is gone after a single step.
    stays->EndMessage();
    rt.Step(kFrame);
    EXPECT_FALSE(stays);

    auto quick = Open(R"("messageTime": 0, "maskOpenTime": 0.1)");
    ASSERT_TRUE(quick);
    // The window may be destroyed in a step, so the Ref is tested again after it. Whether the text
    // was complete is read before the step, as closing must begin in the very next one.
    for (int i = 0; i < 1200 && quick && !quick->messageClosing; ++i) {
        const bool wasComplete = quick->text->complete;
        rt.Step(kFrame);
        if (quick && wasComplete) {
            EXPECT_TRUE(quick->messageClosing);
        }
    }
    EXPECT_TRUE(quick && quick->messageClosing);
}

TEST_F(Message, OutsideGameplayOnlyThePauseIsSetAndDontUnpauseKeepsIt) {
    StartGame();
    gm().gameplayLevel = false;
    rt.Step(kFrame);  // the game manager starts on time scale 1
    // A half is neither the 0 of a stopped game nor the 1 of a resumed one, so any write to the
    // time scale on opening or closing would show.
    engine::Time::timeScale = 0.5f;
    auto m = Open(R"("dontUnpauseOnClose": true, "doGanbare": false)");
    rt.Step(kFrame);
    EXPECT_TRUE(gm().pause);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    m->EndMessage();
    rt.Step(kFrame);
    EXPECT_TRUE(gm().pause);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    EXPECT_EQ(hero.cheers, 0);
}

TEST_F(Message, AHeldWindowIsNotTheOpenMessageUntilReleased) {
    StartGame();
    auto m = Open(R"("readyToDisplay": false)");
    // A held window leaves the game alone for a whole second: it is not entered as the open
    // message and does not pause.
    Run(1);
    EXPECT_FALSE(gm().opennedGameMessage);
    EXPECT_FALSE(gm().pause);
    m->readyToDisplay = true;
    rt.Step(kFrame);
    EXPECT_EQ(gm().opennedGameMessage.get(), m.get());
}

TEST_F(Message, AShowOnceKeyShowsOncePerRun) {
    StartGame();
    auto first = Open(R"("showTextOnceKey": "hello", "messageTime": 0, "maskOpenTime": 0.1)");
    rt.Step(kFrame);
    // The first window must really have started before it is ended, or the key might not have been
    // used up.
    ASSERT_TRUE(first && first->messageStarted);
    first->EndMessage();
    rt.Step(kFrame);
    auto second = Open(R"("showTextOnceKey": "hello")");
    Run(1);
    EXPECT_FALSE(second);  // the component removed itself
    // The second window must not leave the game paused on its way out.
    EXPECT_FALSE(gm().pause);
}

TEST_F(Message, TheVariantFollowsTheInputMode) {
    struct Case {
        bool mouse, touch, dpad, alternate;
        const char* key;
        const char* starts;
    };
    // Touch mode gives way to the d-pad: with both set the plain text is used. Mouse mode takes
    // its own text only when the alternate message is asked for, and otherwise the plain one.
    const Case cases[] = {
        {true, false, false, true, "pause", "Press @E"},
        {true, false, false, false, "pause", "Press @S"},
        {false, true, false, false, "pause", "Tap"},
        {false, true, true, false, "pause", "Press @S"},
        {false, true, false, false, "walk", "Fuzzle"},  // no touch record: the plain one
    };
    StartGame();
    for (const Case& c : cases) {
        gm().mouseMode = c.mouse;
        gm().touchMode = c.touch;
        gm().dpadMode = c.dpad;
        const std::string key = c.key;
        // The variant keys are built from the plain one, so "pause" also names "pause_mouse" and
        // "pause_touch". The text is read with no step in between, as it is already chosen when
        // the window has loaded.
        auto m = Open(R"("textKey": ")" + key + R"(", "textKeyMouse": ")" + key +
                      R"(_mouse", "textKeyTouch": ")" + key + R"(_touch",
                      "alternateMessageForMouseMode": )" + (c.alternate ? "true" : "false"));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->text->text.rfind(c.starts, 0), 0u) << c.key << " " << m->text->text;
        // The window is removed and one frame run before the next case, so that two windows are
        // never open together.
        engine::Destroy(&m->gameObject());
        rt.Step(kFrame);
    }
}

}  // namespace
