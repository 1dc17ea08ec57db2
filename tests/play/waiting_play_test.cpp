// How long a player waits between screens, played as a brisk player plays: every click is tried
// again each few frames until the game takes it. The logo scene hands over as soon as its logos
// have shown; a click the screen shows it will take (a highlighted slot, an OK button in view)
// is taken at once; and a scene change is black no longer than its fade and its waits ask, the
// next scene having been loaded while the player was still on the last one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/flow/fader.h"
#include "core/manager/device_performance_utils.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/save_slot.h"
#include "engine/object/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/title/graphics_style.h"
#include "frontend/title/title_screen.h"
#include "play/scene_play.h"

namespace {

// The standard scene change: the fade to black (0.65 s) ends half way through its 1.3 s wait,
// and the screen stays black through the load and the 1 s after it. At 60 frames a second, with
// a frame for a load that was made ahead and one either side for where the fades end.
constexpr int kStandardChangeBlackFrames = 39 + 1 + 60 + 2;

class WaitingPlay : public ScenePlay {
  protected:
    bool Transitioning() {
        return GameManager::Instance && GameManager::Instance->levelTransitioning;
    }

    // The whole picture is under the fade overlay.
    static bool Black() {
        Fader* f = Fader::_instance.get();
        engine::SpriteRenderer* image = f ? f->faderImage.get() : nullptr;
        return image && image->enabled() && image->color.a >= 1;
    }

    // Steps until `done`, at most `frames` frames; counts the black ones.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            rt.Step();
            if (Black()) ++blackFrames;
        }
        return done();
    }

    // Clicks on `at` over and over until `taken`; false when it never is within `frames`.
    bool ClickUntil(const std::function<engine::Vector3()>& at, const std::function<bool()>& taken,
                    int frames) {
        for (int start = rt.framesRun(); rt.framesRun() - start < frames;) {
            ClickAt(at());
            if (taken()) return true;
        }
        return false;
    }

    // The title: the prompt as soon as it takes a press, then slot A at once.
    void LeaveTheTitleBySlotA() {
        auto* prompt = engine::FindObjectOfType<ClickToStart>();
        ASSERT_NE(prompt, nullptr);
        ASSERT_TRUE(ClickUntil([] { return engine::Vector3{0, 0, 0}; },
                               [&] { return !prompt->enabled(); }, 600));
        SaveSlot* slotA = nullptr;
        for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>())
            if (s->slotNo == 0) slotA = s;
        ASSERT_NE(slotA, nullptr);
        ClickOn(*slotA);
        EXPECT_TRUE(Transitioning()) << "the first click on the slots that just came in was dropped";
    }

    int blackFrames = 0;
};

TEST_F(WaitingPlay, AFirstStartHandsTheLogosOverAtOnceAndTakesEachClickAsSoonAsItIsShown) {
    TempDataFolder fresh;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Logos", error)) << error;
    // No fade of the game's own: the language choice takes a click as the logos end.
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Language Select" && !Transitioning(); }, 60 * 8))
        << Scene();
    EXPECT_EQ(blackFrames, 0);
    engine::GameObject* english = engine::World::Current().Find("Language English");
    ASSERT_NE(english, nullptr);
    ClickOn(*english);
    EXPECT_EQ(engine::Preferences::GetInt("languageSelect", 0), 1) << "the language was not taken";

    auto* ways = static_cast<WaysToPlayScreen*>(nullptr);
    ASSERT_TRUE(StepUntil([&] { return (ways = engine::FindObjectOfType<WaysToPlayScreen>()); }, 300));
    ASSERT_TRUE(ClickUntil([] { return engine::Vector3{0, 0, 0}; }, [&] { return ways->transitioning; },
                           600));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Title Screen" && !Transitioning(); }, 300));
    LeaveTheTitleBySlotA();

    // The look: OK is taken the first moment it is in view.
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Choose Graphics Scene"; }, 300));
    auto* ok = engine::FindObjectOfType<ChooseGraphicStyleButton>();
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(StepUntil([&] { return ok->showing; }, 600));
    ClickOn(*ok);
    EXPECT_TRUE(ok->loading) << "OK in view did not take the click";

    // Into the intro: its scene was made while the player chose the look.
    blackFrames = 0;
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Intro" && !Transitioning(); }, 600));
    EXPECT_LE(blackFrames, kStandardChangeBlackFrames);
    EXPECT_GE(blackFrames, kStandardChangeBlackFrames - 4) << "shorter than the fade and waits ask";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(WaitingPlay, ALaterStartReachesTheTitleAtOnceAndTheSlotsTakeTheirFirstClick) {
    TempDataFolder fresh;
    engine::Preferences::SetInt("languageSelect", 1);
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Logos", error)) << error;
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Title Screen" && !Transitioning(); }, 60 * 8))
        << Scene();
    EXPECT_EQ(blackFrames, 0);
    // The title makes the graphics choice ahead, or on the least devices the intro, which the
    // graphics choice then has to wait for.
    const bool least = DevicePerformanceUtils::CurrentPerformanceMode() == PerformanceMode::ULTRA_LOW;
    LeaveTheTitleBySlotA();
    blackFrames = 0;
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Choose Graphics Scene" && !Transitioning(); }, 600));
    if (!least) {
        EXPECT_LE(blackFrames, kStandardChangeBlackFrames);
    }
}

}  // namespace
