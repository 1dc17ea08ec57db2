// The world map played as a player meets it: a new save slot on the title screen, the graphics
// choice, the armada intro, a click on the first world's icon, a click on its first level, the
// level won by the hero, and the map again with the next level opened and both records saved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "core/save/save_file.h"
#include "core/save/save_slot.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "frontend/title/graphics_style.h"
#include "frontend/worldmap/armada_ship.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_mouse.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_icon.h"
#include "frontend/worldmap/world_map_controller.h"
#include "play/scene_play.h"
#include "player/hero/player.h"
#include "text/game_text.h"

namespace {

class WorldMapPlay : public ScenePlay {
  protected:
    bool MapAtRest() const {
        const GameManager* gm = GameManager::Instance.get();
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        return Scene() == "World Select" && gm && !gm->levelTransitioning && !gm->pause && u &&
               u->setup && !u->Busy() && !u->saveNotice && !u->armadaCutscene;
    }
};

TEST_F(WorldMapPlay, ANewSlotReachesTheMapAndItsFirstLevelAndComesBackWithTheNextOpen) {
    std::string error;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    rt.Run(5);
    SaveSlot* slotA = nullptr;
    for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>())
        if (s->slotNo == 0) slotA = s;
    ASSERT_NE(slotA, nullptr);
    ASSERT_TRUE(slotA->emptySlot);
    slotA->LoadSlot();
    // A new game's graphics choice first: a style, then OK.
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == "Choose Graphics Scene" && !GameManager::Instance->levelTransitioning;
    }, 600)) << Scene();
    auto* style = engine::FindObjectOfType<ChooseGraphicStyleSmooth>();
    auto* ok = engine::FindObjectOfType<ChooseGraphicStyleButton>();
    ASSERT_TRUE(style && ok);
    ClickAt(style->transform().position());
    ClickAt(ok->transform().position());
    ClickAt(ok->transform().position());
    // The intro, skipped by holding Return for three seconds.
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == "Intro" && !GameManager::Instance->levelTransitioning;
    }, 600)) << Scene();
    const int held = rt.framesRun();
    Script("frame " + std::to_string(held + 1) + " key down Return\nframe " +
           std::to_string(held + 200) + " key up Return\n");

    bool armadaSeen = false;
    ASSERT_TRUE(RunUntil([&] {
        armadaSeen = armadaSeen || !engine::World::Current().FindObjectsOfType<ArmadaShip>().empty();
        return armadaSeen && MapAtRest();
    }, 60 * 40)) << "scene " << Scene();
    World* grassy = LevelList::Instance->GetWorldByName("Grassy Zone");
    ASSERT_NE(grassy, nullptr);
    EXPECT_FALSE(grassy->locked) << "the first world opens after the armada";
    ASSERT_TRUE(grassy->worldIcon);
    ASSERT_TRUE(RunUntil([&] { return grassy->worldIcon->unlocked; }, 60 * 5));

    ClickAt(grassy->worldIcon->transform().position());
    ASSERT_TRUE(RunUntil([&] {
        const WorldMapController* wmc = WorldMapController::Instance.get();
        return wmc->inWorld && !wmc->transitioning;
    }, 120)) << "the click on the icon did not enter the world";

    Level* first = grassy->levels[0].get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->levelFileName, "first_steps");
    EXPECT_EQ(MapMouse::Instance->currentLevel, 0);
    int levelLoads = 0;
    const int listener = rt.scenes().AddSceneLoadedListener(
        [&](const engine::Scene& scene) { levelLoads += scene.name == "first_steps"; });
    ClickAt(first->transform().position());
    // The first entry in a new slot shows the world's scene, which hands over to the level once.
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Grass Zone"; }, 600)) << Scene();
    rt.Run(2);
    EXPECT_TRUE(GameManager::Instance->gameData->gameData->interstitals.Contains("Grass Zone"))
        << "the scene is noted as played as soon as it loads";
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == "first_steps" && !GameManager::Instance->levelTransitioning &&
               Player::Instance && Player::Instance->state == "walk";
    }, 60 * 30)) << "the level was not entered";
    rt.scenes().RemoveSceneLoadedListener(listener);
    EXPECT_EQ(levelLoads, 2) << "entered, left for the scene, and entered again once";
    // Entered from the map, a level has what a player needs to place tools: the game camera and
    // its rig, the input manager and the cursor.
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr) << "the level has no camera";
    EXPECT_NE(cam->gameObject().GetComponent<GameCamera>(), nullptr);
    EXPECT_NE(PixelPerfectRenderer::Main(), nullptr);
    EXPECT_FALSE(engine::World::Current().FindObjectsOfType<CameraMan>().empty());
    EXPECT_TRUE(InputManager::Instance);
    EXPECT_FALSE(engine::World::Current().FindObjectsOfType<GameCursor>().empty());
    ASSERT_TRUE(RunUntil([&] { return Scene() == "World Select"; }, 60 * 60)) << "the level was not won";
    ASSERT_TRUE(RunUntil([&] { return MapAtRest(); }, 60 * 20));

    Level* second = LevelList::Instance->GetLevel("slope_and_turn");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->unlocked);
    EXPECT_TRUE(LevelList::Instance->GetLevel("first_steps")->completed);
    EXPECT_TRUE(WorldMapController::Instance->inWorld) << "back in the world the level belongs to";
    EXPECT_TRUE(RunUntil([] { return MapMouse::Instance->currentLevel == 1; }, 120))
        << "the figure walks to the opened level";
    EXPECT_EQ(LevelInfoBar::Instance->worldName->text, "GRASSY ZONE")
        << "the bar keeps the world's name on the way back";
    World* grassyAgain = LevelList::Instance->GetWorldByName("Grassy Zone");
    ASSERT_NE(grassyAgain, nullptr);
    EXPECT_GT(grassyAgain->percentComplete, 0);
    // The game's figure is the mean over the worlds that have levels.
    float sum = 0;
    int withLevels = 0;
    for (const engine::Ref<World>& w : LevelList::Instance->worlds)
        if (w && !w->levels.empty()) {
            sum += w->percentComplete;
            ++withLevels;
        }
    ASSERT_GT(withLevels, 0);
    // One level of many worlds may still round down to 0 %.
    const int mapPercent = static_cast<int>(std::floor(sum / withLevels * 100));
    // The arrow key that points back along the road walks the figure back to the first node.
    ASSERT_TRUE(RunUntil([&] { return MapAtRest() && !MapMouse::Instance->walking; }, 300));
    const engine::Vector3 back =
        LevelList::Instance->GetLevel("first_steps")->transform().position() -
        second->transform().position();
    const char* key = std::abs(back.x) >= std::abs(back.y) ? (back.x < 0 ? "Left" : "Right")
                                                           : (back.y < 0 ? "Down" : "Up");
    const int f = rt.framesRun();
    Script("frame " + std::to_string(f + 1) + " key down " + key + "\nframe " +
           std::to_string(f + 4) + " key up " + key + "\n");
    EXPECT_TRUE(RunUntil([] { return MapMouse::Instance->currentLevel == 0; }, 300))
        << "the " << key << " arrow did not walk the figure back";

    GameSaveData::SaveSlots disk;
    ASSERT_TRUE(SaveFile::ReadFile(GameManager::Instance->gameData->SavePath(), disk, error)) << error;
    ASSERT_TRUE(disk.slots[0]);
    auto won = disk.slots[0]->levelDictionary.Find("first_steps");
    auto opened = disk.slots[0]->levelDictionary.Find("slope_and_turn");
    ASSERT_TRUE(won && opened);
    EXPECT_TRUE(won->completed);
    EXPECT_TRUE(opened->unlocked);
    EXPECT_FALSE(opened->completed);
    EXPECT_GT(disk.slots[0]->gameCompletionPercent, 0);
    EXPECT_TRUE(disk.slots[0]->interstitals.Contains("Grass Zone"));

    // The title's slot says what the map says.
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    rt.Run(3);
    slotA = nullptr;
    for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>())
        if (s->slotNo == 0) slotA = s;
    ASSERT_TRUE(slotA && slotA->slotPercent);
    // The game's figure is the mean over the worlds that have levels, as the map keeps it.
    EXPECT_EQ(slotA->slotPercent->GetComponent<GameText>()->text,
              std::to_string(mapPercent) + "%");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
