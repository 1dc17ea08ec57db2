// The title screen played with the mouse, as on a desktop: the pointer follows the mouse and a
// click on a save slot enters it.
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
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace {

TEST(TitleScreenPlay, TheMousePointsAtSlotAAndAClickEntersIt) {
    engine::Runtime rt;
    engine::LogCapture log;
    app::RegisterAllTypes();
    std::string error;
    std::string ignored;
    app::OpenRenderer(true, false, ignored);
    auto& input = rt.GetSystem<engine::InputSystem>();
    ASSERT_TRUE(input.UseScriptText("frame 0 window size 1920 1080\n", "window", error)) << error;
    rt.Run(1);
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    rt.Run(5);
    SaveSlot* slotA = nullptr;
    for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>())
        if (s->slotNo == 0) slotA = s;
    ASSERT_NE(slotA, nullptr);
    PixelPerfectRenderer* out = PixelPerfectRenderer::Main();
    ASSERT_NE(out, nullptr);
    engine::Vector3 at = out->WorldToScreenPoint(slotA->transform().position());
    // Input scripts count pixels from the window's bottom-left, as the screen points do.
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    const int f = rt.framesRun();
    std::string script = "frame " + std::to_string(f + 1) + " mouse move " + std::to_string(x) +
                         " " + std::to_string(y) + "\n";
    // The slots take no input until a first release (the press that brought the player here);
    // the click after it enters the slot.
    for (int click = 0; click < 2; ++click) {
        int down = f + 10 + 20 * click;
        script += "frame " + std::to_string(down) + " mouse down Left\n";
        script += "frame " + std::to_string(down + 3) + " mouse up Left\n";
    }
    ASSERT_TRUE(input.UseScriptText(script, "clicks", error)) << error;
    bool highlighted = false;
    for (int i = 0; i < 25; ++i) {
        rt.Step();
        highlighted = highlighted || slotA->selected;
    }
    EXPECT_TRUE(highlighted) << "the pointer never reached slot A";
    GameCursor* cursor = GameCursor::Instance.get();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->mouseMode);
    rt.Run(30);
    EXPECT_TRUE(GameManager::Instance->levelTransitioning) << "the click did not enter slot A";
    EXPECT_EQ(GameManager::Instance->gameData->currentSlot, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
