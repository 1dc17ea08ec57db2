// The sign tutorial played as the game plays it: the sign opens its message, which stops the
// hero and time, writes, closes on real time and hands the hero back to cheer, walk on and win.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/manager/game_manager.h"
#include "engine/time/time.h"
#include "play_fixture.h"
#include "text/game_message.h"
#include "text/localized_text_parser.h"
#include "core/camera/camera_man.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "text/tutorial/hint_triggers.h"
#include "text/tutorial/message_triggers.h"
#include "text/tutorial/tutorial_effects.h"
#include "text/hud.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"

namespace play_test {
namespace {

// Runs the tutorial's messages and hint zones inside real levels and watches their effect on the
// hero, time and the HUD. The tests start a level and step one frame before they look up its
// objects. The first two then let the level play on, while a callback records what happens along
// the way, since a message can open and vanish before the run ends. The zone tests use a small
// fixture level instead and call the trigger methods directly with a chosen collider, so they need
// no walk to each zone.
TEST_F(PlayTest, TheSignsMessagePausesPlayAndHandsTheHeroBack) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tutorial/sign.tmj"), "", error)) << error;
    rt().Step();
    EXPECT_TRUE(TUTORIAL::Instance);
    GameManager* gm = GameManager::Instance.get();
    ASSERT_TRUE(gm);
    EXPECT_TRUE(gm->onlyPlaceBlocksOnTimeFreeze);
    // Held as a Ref because the message goes away during the run: the callback tests it before
    // each use, and the end of the test expects it to be empty.
    engine::Ref<GameMessage> message = engine::FindObjectOfType<GameMessage>();
    ASSERT_TRUE(message);
    EXPECT_FALSE(message->readyToDisplay);  // held until the hero reaches the sign

    int openFrames = 0, cheerFrames = 0;
    float heroXWhileOpen = 0;
    bool movedWhileOpen = false, walkedAfter = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            const Player& h = hero();
            const float x = h.transform().position().x;
            if (message && message->messageStarted) {
                // The post-increment makes this true on the first open frame alone, which sets the
                // position that later frames are compared with.
                if (openFrames++ == 0) {
                    heroXWhileOpen = x;
                    EXPECT_EQ(engine::Time::timeScale, 0);
                    EXPECT_TRUE(gm->pause);
                }
                // Latches any change, even if the hero were back in place later. The comparison is
                // exact because a stopped hero must not drift at all.
                movedWhileOpen |= x != heroXWhileOpen;
            } else if (openFrames > 0) {
                if (h.state == "ganbare") ++cheerFrames;
                // Walking counts only once a cheer has been seen, so the walk up to the sign
                // cannot satisfy the check.
                if (cheerFrames > 0 && h.state == "walk") walkedAfter = true;
            }
        },
        4000));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    EXPECT_GT(openFrames, 60) << "the message never opened or closed at once";
    EXPECT_FALSE(movedWhileOpen);
    EXPECT_GT(cheerFrames, 0);
    EXPECT_TRUE(walkedAfter);
    EXPECT_FALSE(message);  // closed and gone
    EXPECT_FALSE(gm->pause);
}

// The tutorial's second sign tells how to slow time with the controls of the device in use, in
// every language the game ships.
TEST_F(PlayTest, TheTutorialSaysHowToSlowTimeOnEveryDevice) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tutorial/sign.tmj"), "", error)) << error;
    rt().Step();
    engine::Ref<GameMessage> slow;
    for (GameMessage* m : rt().world().FindObjectsOfType<GameMessage>(true))
        if (m->textKey == "freeze") slow = m;
    ASSERT_TRUE(slow) << "no slow-time sign";
    EXPECT_TRUE(slow->alternateMessageForMouseMode);
    // Copied before the level runs, because the message may be gone by the time the texts are
    // compared with the English records.
    const std::string pad = slow->message, mouse = slow->mouseModMessage,
                      touch = slow->touchModMessage;
    bool opened = false;
    // The flag stays set once the message has started, so its closing later does not undo the
    // result.
    ASSERT_TRUE(game_level::RunUntil(
        false, [&] { opened = opened || (slow && slow->messageStarted); }, 4000));
    EXPECT_TRUE(opened) << "the hero never reached the slow-time sign";

    for (const char* language :
         {"English", "Chinese", "ChineseSimple", "Japanese", "Korean", "Polish", "Russian"}) {
        const std::string path = std::string(FZ_ASSETS_DIR) + "/text/" + language + "/tutorial.txt";
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const LocalizedTextMap records = LocalizedTextParser::ParseText(text.str(), path);
        // A missing key gives an empty string, so the searches for a required mark fail as they
        // should.
        auto record = [&](const char* key) {
            auto it = records.find(key);
            return it == records.end() ? std::string() : it->second;
        };
        // Pad: the left trigger; mouse and keyboard: Shift or the right button; touch: the clock.
        EXPECT_NE(record("freeze").find("@L"), std::string::npos) << language;
        EXPECT_NE(record("freeze_mouse").find("Shift"), std::string::npos) << language;
        EXPECT_NE(record("freeze_mouse").find("@\xCF\x80"), std::string::npos) << language;
        // Needed beside the next check: an empty text holds no '@' either and would pass that one
        // unnoticed.
        EXPECT_FALSE(record("freeze_touch").empty()) << language;
        EXPECT_EQ(record("freeze_touch").find('@'), std::string::npos) << language;
        // The other languages are checked for their control marks alone; the sign's own texts are
        // compared with the English file.
        if (std::string(language) == "English") {
            EXPECT_EQ(pad, record("freeze"));
            EXPECT_EQ(mouse, record("freeze_mouse"));
            EXPECT_EQ(touch, record("freeze_touch"));
        }
    }
}

// The hint zones of a small fixture, met by the hero's own collider (and by another one, which
// they ignore).
class TutorialZones : public PlayTest {
  protected:
    // A fatal failure in here makes gtest skip the test body, so the tests can use gm,
    // heroCollider and other without checking them again.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game_level::Start(
            std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/tutorial_zones.tmj", "", error))
            << error;
        rt().Step();
        gm = GameManager::Instance.get();
        ASSERT_TRUE(gm);
        heroCollider = hero().GetComponent<engine::Collider2D>();
        ASSERT_TRUE(heroCollider);
        other = rt().world().CreateObject("not the hero")->AddComponent<engine::BoxCollider2D>();
    }
    template <class T>
    T& Zone() {
        // EXPECT is used because ASSERT works only in functions that return void.
        T* t = engine::FindObjectOfType<T>();
        EXPECT_TRUE(t);
        return *t;
    }
    int Messages() { return static_cast<int>(rt().world().FindObjectsOfType<GameMessage>().size()); }
    // Input from the next frame on ("frame 0" is the next frame).
    void Script(const std::string& lines) {
        std::string shifted, error;
        for (size_t at = 0; at < lines.size();) {
            const size_t end = lines.find('\n', at);
            const std::string line = lines.substr(at, end - at);
            at = end + 1;
            const size_t space = line.find(' ', 6);
            shifted += "frame " + std::to_string(std::stoi(line.substr(6, space - 6)) +
                                                 rt().framesRun()) +
                       line.substr(space) + "\n";
        }
        ASSERT_TRUE(rt().GetSystem<engine::InputSystem>().UseScriptText(shifted, "zones", error))
            << error;
    }

    GameManager* gm = nullptr;
    engine::Collider2D* heroCollider = nullptr;
    engine::Collider2D* other = nullptr;
};

TEST_F(TutorialZones, TheFreezeReminderShowsOnceAndOnlyToWhoNeverStoppedTime) {
    auto& reminder = Zone<FreezeTimeReminder>();
    // Ten frames of ordinary play show that time merely running does not count as a freeze.
    for (int i = 0; i < 10; ++i) rt().Step();
    EXPECT_FALSE(reminder.timeHasBeenFrozen);
    const int before = Messages();
    reminder.OnTriggerEnter2D(*heroCollider);
    // The second contact must add nothing, so the count below rises by one for both calls
    // together.
    reminder.OnTriggerEnter2D(*heroCollider);
    EXPECT_EQ(Messages(), before + 1);
}

TEST_F(TutorialZones, APauseIsNoFreezeForTheReminderButHoldingTheSlowKeyIs) {
    auto& reminder = Zone<FreezeTimeReminder>();
    for (int i = 0; i < 10; ++i) rt().Step();
    // The pause menu, opened and closed with the pad.
    Script("frame 0 pad 0 button down Start\nframe 2 pad 0 button up Start\n"
           "frame 30 pad 0 button down Start\nframe 32 pad 0 button up Start\n");
    bool paused = false;
    // Fifty frames cover both presses, at 0 and at 30. The pause is over by the end, so it has to
    // be noted while it lasts.
    for (int i = 0; i < 50; ++i) {
        rt().Step();
        paused = paused || gm->pause;
    }
    ASSERT_TRUE(paused);
    // The game must be running again here, or the slow key below would be tried under a pause.
    EXPECT_FALSE(gm->pause);
    EXPECT_FALSE(reminder.timeHasBeenFrozen) << "a pause counted as stopping time";
    // Holding the slow key with a full meter stops time.
    Script("frame 0 key down LeftShift\nframe 40 key up LeftShift\n");
    bool stopped = false;
    for (int i = 0; i < 50; ++i) {
        rt().Step();
        // A timeScale of 0 alone is not enough, since a pause can stop time too, as the sign's
        // message does in the first test.
        stopped = stopped || (engine::Time::timeScale == 0 && !gm->pause);
    }
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(reminder.timeHasBeenFrozen);
    // Counted after the freeze and just before the contact, so a reminder shown by that contact
    // would be noticed.
    const int before = Messages();
    reminder.OnTriggerEnter2D(*heroCollider);
    EXPECT_EQ(Messages(), before);
}

TEST_F(TutorialZones, ATouchZoneBringsTheTouchControlsAloneIntoView) {
    // Created before the contact so that errors logged during it are counted.
    engine::LogCapture log;
    auto& zone = Zone<WriteTextOnContact>();
    ASSERT_TRUE(zone.showTouch);
    zone.OnTriggerEnter2D(*heroCollider);
    ASSERT_TRUE(HUD::Instance);
    EXPECT_TRUE(HUD::Instance->touchOnly);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TutorialZones, CameraAndBubbleZones) {
    auto& cam = Zone<CameraOffsetChangeOnContact>();
    // The foreign collider has to come first: after the hero's contact, activated could no longer
    // show that this one was ignored.
    cam.OnTriggerEnter2D(*other);
    EXPECT_FALSE(cam.activated);
    cam.OnTriggerEnter2D(*heroCollider);
    ASSERT_TRUE(gm->cameraMan);
    EXPECT_EQ(gm->cameraMan->playerCameraOffset, engine::Vector2(1, 0.5f));

    // Set by hand so that the first zone has something to switch off; the false it leaves is the
    // starting point for BubbleTutorial.
    gm->easyMode = true;
    Zone<TurnOffBubble>().OnTriggerStay2D(*heroCollider);
    EXPECT_FALSE(gm->easyMode);
    auto& on = Zone<BubbleTutorial>();
    on.OnTriggerEnter2D(*heroCollider);
    // Gives the zone a frame to act in before easyMode is read.
    rt().Step();
    EXPECT_TRUE(gm->easyMode);  // switched on again every frame until a bubble shows
    EXPECT_FALSE(on.foundeasyBubble);
}

}  // namespace
}  // namespace play_test
