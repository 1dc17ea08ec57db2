// The title screen played with the mouse, as on a desktop: the press-to-start prompt holds the
// first two seconds, a click then slides it away and brings in the save slots, a click on an
// empty slot enters the graphics-style choice, and its OK button enters the map.
#include <gtest/gtest.h>

#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "core/save/save_slot.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "frontend/title/graphics_style.h"
#include "frontend/title/title_screen.h"

namespace {

class TitleScreenPlay : public ::testing::Test {
  protected:
    engine::Runtime rt;
    engine::LogCapture log;
    std::string error;

    void SetUp() override {
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        Script("frame 0 window size 1920 1080\n");
        rt.Run(1);
    }

    void Script(const std::string& text) {
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(text, "title", error))
            << error;
    }

    // A click (move, press, release) on `go` a frame from now.
    void ClickOn(const engine::GameObject& go) {
        engine::Vector3 at =
            PixelPerfectRenderer::Main()->WorldToScreenPoint(go.transform().position());
        const std::string pos = std::to_string(static_cast<int>(at.x)) + " " +
                                std::to_string(static_cast<int>(at.y));
        const int f = rt.framesRun();
        Script("frame " + std::to_string(f + 1) + " mouse move " + pos + "\nframe " +
               std::to_string(f + 3) + " mouse down Left\nframe " + std::to_string(f + 6) +
               " mouse up Left\n");
        rt.Run(7);
    }

    std::string Scene() { return rt.scenes().GetActiveScene().name; }

    bool RunUntilScene(const std::string& a, const std::string& b = "") {
        for (int i = 0; i < 600; ++i) {
            rt.Step();
            if (Scene() == a || (!b.empty() && Scene() == b)) return true;
        }
        return false;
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
    EXPECT_TRUE(RunUntilScene("World Select")) << Scene();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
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

}  // namespace
