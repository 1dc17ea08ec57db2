// The title screen played with the mouse, as on a desktop: a first start goes from the language
// choice through the ways-to-play screen to the title; the press-to-start prompt holds the
// first two seconds, a click then slides it away and brings in the save slots, a click on an
// empty slot enters the graphics-style choice, and its OK button enters the map. Also the
// language's own sign on the ways-to-play screen, and the title's notices and movers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/game_cursor.h"
#include "core/manager/game_platform.h"
#include "core/manager_fixture.h"
#include "core/manager/game_manager.h"
#include "core/save/erase_slot.h"
#include "core/save/game_save_data.h"
#include "core/save/save_slot.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "frontend/title/graphics_style.h"
#include "frontend/title/small_components.h"
#include "frontend/title/title_screen.h"
#include "play/scene_play.h"

namespace {

class TitleScreenPlay : public ScenePlay {
  protected:
    // A click in the middle of the window a frame from now.
    void Click() {
        const int f = rt.framesRun();
        Script("frame " + std::to_string(f + 1) + " mouse move 960 540\nframe " +
               std::to_string(f + 2) + " mouse down Left\nframe " + std::to_string(f + 4) +
               " mouse up Left\n");
        rt.Run(5);
    }

    engine::GameObject* Find(const char* name) { return engine::World::Current().Find(name); }

    bool RunUntilScene(const std::string& a, const std::string& b = "") {
        rt.Step();
        return RunUntil([&] { return Scene() == a || (!b.empty() && Scene() == b); }, 599);
    }
};

TEST_F(TitleScreenPlay, ANewGameGoesFromThePromptThroughTheGraphicsChoiceIntoTheMap) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    rt.Run(5);
    auto* prompt = engine::FindObjectOfType<ClickToStart>();
    ASSERT_NE(prompt, nullptr);
    SaveSlot* slotA = nullptr;
    for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>())
        if (s->slotNo == 0) slotA = s;
    ASSERT_NE(slotA, nullptr);
    const float x0 = prompt->transform().position().x;

    // Within the first two seconds a click does nothing.
    ClickOn(prompt->gameObject());
    EXPECT_FLOAT_EQ(prompt->transform().position().x, x0);
    rt.Run(120);
    // The first click after them slides the prompt 13 units left, once; it does not also
    // enter a slot.
    ClickOn(prompt->gameObject());
    EXPECT_FLOAT_EQ(prompt->transform().position().x, x0 - 13);
    EXPECT_FALSE(GameManager::Instance->levelTransitioning);
    ClickOn(slotA->gameObject());
    EXPECT_FLOAT_EQ(prompt->transform().position().x, x0 - 13);
    ASSERT_TRUE(GameManager::Instance->levelTransitioning) << "the click did not enter slot A";
    EXPECT_EQ(GameManager::Instance->gameData->currentSlot, 0);

    ASSERT_TRUE(RunUntilScene("Choose Graphics Scene")) << Scene();
    for (int i = 0; i < 300 && GameManager::Instance->levelTransitioning; ++i) rt.Step();
    ChooseGraphicStyleSmooth* smooth = nullptr;
    for (auto* b : engine::World::Current().FindObjectsOfType<ChooseGraphicStyleSmooth>())
        if (b->smoothing) smooth = b;
    auto* ok = engine::FindObjectOfType<ChooseGraphicStyleButton>();
    ASSERT_TRUE(smooth && ok);
    EXPECT_FALSE(ok->showing) << "the OK button waits two seconds";
    ClickOn(smooth->gameObject());
    EXPECT_TRUE(GameManager::Instance->pixelSmoothing);
    EXPECT_EQ(engine::Preferences::GetInt("pixel smoothing", -1), 1);
    EXPECT_TRUE(ok->showing) << "a choice brings the OK button at once";
    ClickOn(ok->gameObject());
    ClickOn(ok->gameObject());
    // A new game tells its story first (CutsceneFlowPlay follows the intro to the map).
    EXPECT_TRUE(RunUntilScene("Intro")) << Scene();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The press brings in the edition's slots: A to C in the full game, D in the demo, whose panel
// also rises 10 units; the erase button is in view in both.
TEST_F(TitleScreenPlay, ThePressBringsInTheEditionsSlotsAndTheEraseButton) {
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "full game");
        ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
        GameManager::Instance->demo = demo;
        rt.Run(130);
        ClickOn(engine::FindObjectOfType<ClickToStart>()->gameObject());
        rt.Run(2);
        auto inView = [](const engine::GameObject& go) {
            const engine::Vector3 p = go.transform().position();
            return std::abs(p.x) < 4.6f && std::abs(p.y) < 3.0f;
        };
        SaveSlot* demoSlot = nullptr;
        for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>()) {
            SCOPED_TRACE(s->gameObject().name);
            EXPECT_EQ(inView(s->gameObject()), (s->slotNo == 3) == demo);
            if (s->slotNo == 3) demoSlot = s;
        }
        auto* erase = engine::FindObjectOfType<EraseSlot>();
        ASSERT_TRUE(erase && demoSlot);
        EXPECT_TRUE(inView(erase->gameObject()));
        if (!demo) continue;
        ClickOn(demoSlot->gameObject());
        EXPECT_TRUE(GameManager::Instance->levelTransitioning) << "the click did not enter slot D";
        EXPECT_EQ(GameManager::Instance->gameData->currentSlot, 3);
        GameManager::Instance->demo = false;
    }
}

TEST_F(TitleScreenPlay, TheHeroJumpsOntoTheTitleAndTheFlashFades) {
    // The jump's vertical curve overshoots the end height half way and settles on it.
    EXPECT_NEAR(FuzzleJumpEntrance::EaseOutBack(0.5f), 1.0877f, 1e-4f);
    EXPECT_FLOAT_EQ(FuzzleJumpEntrance::EaseOutBack(1), 1);
    EXPECT_FLOAT_EQ(FuzzleJumpEntrance::EaseOutBack(0), 0);

    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    auto* jump = engine::FindObjectOfType<FuzzleJumpEntrance>();
    ASSERT_NE(jump, nullptr);
    const engine::Vector3 start = jump->startPos, end = jump->endPos;
    rt.Run(1);
    EXPECT_FLOAT_EQ(jump->transform().localPosition().y, start.y) << "waits its delay";
    for (int i = 0; i < 180 && jump->enabled(); ++i) rt.Step();
    EXPECT_FALSE(jump->enabled());
    EXPECT_FLOAT_EQ(jump->transform().localPosition().x, end.x);
    EXPECT_NEAR(jump->transform().localPosition().y, end.y, 1e-5f);

    auto* flash = engine::FindObjectOfType<WhiteFlash>(true);
    ASSERT_NE(flash, nullptr);
    flash->Flash();
    rt.Run(10);  // 10 of the 0.33 s at 60 frames a second
    EXPECT_NEAR(flash->sr->color.a, 0.7f * (0.33f - 10 / 60.0f) / 0.33f, 0.01f);
    rt.Run(15);
    EXPECT_FALSE(flash->flashing);
    EXPECT_FALSE(flash->sr->enabled());
}

TEST_F(TitleScreenPlay, AFirstStartGoesFromTheLanguageChoiceThroughTheWaysToPlayScreenToTheTitle) {
    TempDataFolder fresh;  // no preferences and no save yet
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Logos", error)) << error;
    ASSERT_TRUE(RunUntilScene("Language Select")) << Scene();
    rt.Run(100);  // the entries wait out the scene change
    engine::GameObject* english = Find("Language English");
    ASSERT_NE(english, nullptr);
    ClickOn(*english);
    ASSERT_TRUE(RunUntilScene("Ways To Play")) << Scene();
    EXPECT_EQ(GameManager::Instance->language, "English");
    // The language entry has stored it already; clear it to see this screen store it too.
    engine::Preferences::SetInt("languageSelect", 0);
    auto* ways = engine::FindObjectOfType<WaysToPlayScreen>();
    ASSERT_NE(ways, nullptr);

    Click();  // within the first two seconds: nothing
    rt.Run(30);
    EXPECT_EQ(Scene(), "Ways To Play");
    EXPECT_FALSE(ways->transitioning);
    rt.Run(100);
    Click();
    EXPECT_TRUE(ways->transitioning);
    ASSERT_TRUE(RunUntilScene("Title Screen")) << Scene();
    EXPECT_EQ(engine::Preferences::GetInt("languageSelect", 0), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TitleScreenPlay, TheWaysToPlaySignIsTheLanguagesOwnElseTheEnglishOne) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Ways To Play", error)) << error;
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    struct Case {
        const char* language;
        const char* board;  // the template's: wide where the word is long
        const char* word;   // the clip's first frame
    };
    for (const Case& c : {Case{"English", "board small", "go English 0"},
                          Case{"Russian", "board wide", "go Russian 0"},
                          Case{"Korean", "board small", "go Korean 0"},
                          Case{"Japanese", "board small", "go English 0"}}) {
        SCOPED_TRACE(c.language);
        gm->language = c.language;
        ASSERT_TRUE(rt.scenes().LoadSceneNow("Ways To Play", error)) << error;
        rt.Run(2);
        engine::GameObject* board = Find("Board");
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->GetComponent<engine::SpriteRenderer>()->sprite->name(), c.board);
        auto* word = engine::FindObjectOfType<GetLocalizedAnimation>();
        ASSERT_TRUE(word && word->anim && word->anim->currentClip());
        EXPECT_TRUE(word->anim->IsPlaying());
        EXPECT_EQ(word->anim->currentClip()->frames.at(0)->name(), c.word);
    }
    EXPECT_TRUE(log.Contains("text/English/ways_go !!!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TitleScreenPlay, TheTitlesNoticesShowByDebugModeBuildEditionAndPointerMode) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    GameManager* gm = GameManager::Instance.get();
    ASSERT_NE(gm, nullptr);
    struct Case {
        const char* name;
        bool debugMode, demo;
        bool notice, buildLabel, demoRibbon;
    };
    for (const Case& c : {Case{"plain", false, false, false, kDevelopmentBuild, false},
                          Case{"debug mode", true, false, true, true, false},
                          Case{"demo edition", false, true, false, kDevelopmentBuild, true}}) {
        SCOPED_TRACE(c.name);
        gm->debugMode = c.debugMode;
        gm->demo = c.demo;
        ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
        rt.Run(2);
        EXPECT_EQ(Find("Debug Mode Notice") != nullptr, c.notice);
        EXPECT_EQ(Find("Build Label") != nullptr, c.buildLabel);
        EXPECT_EQ(Find("Demo Ribbon") != nullptr, c.demoRibbon);
    }
    gm->debugMode = gm->demo = false;

    // The pad hint under the slots is out of view in mouse mode and back in place without it.
    engine::GameObject* hint = Find("Slot Hint");
    ASSERT_NE(hint, nullptr);
    gm->mouseMode = true;
    rt.Run(1);
    EXPECT_FLOAT_EQ(hint->transform().localPosition().y, -3.2f + 10);
    gm->mouseMode = false;
    rt.Run(1);
    EXPECT_FLOAT_EQ(hint->transform().localPosition().y, -3.2f);
    gm->mouseMode = true;
    rt.Run(1);
    EXPECT_FLOAT_EQ(hint->transform().localPosition().y, -3.2f + 10);
}

TEST_F(TitleScreenPlay, TheSunTurnsOnGameTimeAndTheStarPulses) {
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    rt.Run(1);
    engine::GameObject* sun = Find("Sun");
    ASSERT_NE(sun, nullptr);
    auto* turn = sun->GetComponent<Rotate>();
    ASSERT_NE(turn, nullptr);
    const float a0 = turn->roation;
    rt.Run(60);
    EXPECT_NEAR(turn->roation - a0, 5, 1e-3f);  // 5 degrees in a second
    EXPECT_NEAR(sun->transform().localEulerAngles().z, turn->roation, 1e-3f);
    GameManager::Instance->pause = true;
    rt.Run(30);
    EXPECT_NEAR(turn->roation - a0, 5, 1e-3f) << "a paused game holds it";
    GameManager::Instance->pause = false;
    engine::Time::timeScale = 0.5f;
    rt.Run(60);
    engine::Time::timeScale = 1;
    EXPECT_NEAR(turn->roation - a0, 7.5f, 1e-3f) << "half speed on half time";

    // The star swings between its scales about every 1.26 seconds (2 pi / 5).
    auto* star = engine::FindObjectOfType<SinScale>();
    ASSERT_NE(star, nullptr);
    float low = 10, high = 0;
    for (int i = 0; i < 80; ++i) {
        rt.Step();
        const float k = star->transform().localScale().x;
        low = std::min(low, k);
        high = std::max(high, k);
    }
    EXPECT_NEAR(low, star->minScale, 0.01f);
    EXPECT_NEAR(high, star->maxScale, 0.01f);
}

}  // namespace
