// The whole game with the keyboard alone, as a desktop player without a mouse or a pad meets
// it: from a fresh data folder through the language choice, the ways-to-play screen, the title
// and an empty slot, the graphics choice, the map, the first world and into its first level;
// Escape pauses the level, "Leave level" returns to the map and Escape opens the map's menu.
// A second start with the same folder goes straight to the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/game_save_data.h"
#include "core/save/save_slot.h"
#include "engine/object/world.h"
#include "engine/platform/preferences.h"
#include "frontend/menus/menu_item.h"
#include "frontend/menus/pause_entries.h"
#include "frontend/settings/open_entries.h"
#include "frontend/title/graphics_style.h"
#include "frontend/worldmap/level.h"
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

class KeyboardPlay : public ScenePlay {
  protected:
    // A key goes down a frame from now and up `hold` frames later; a few frames run after it.
    void Tap(const std::string& key, int hold = 3) {
        const int f = rt.framesRun();
        Script("frame " + std::to_string(f + 1) + " key down " + key + "\nframe " +
               std::to_string(f + 1 + hold) + " key up " + key + "\n");
        rt.Run(hold + 4);
    }

    bool RunUntilScene(const std::string& name, int frames = 900) {
        return RunUntil(
            [&] {
                return Scene() == name && GameManager::Instance &&
                       !GameManager::Instance->levelTransitioning;
            },
            frames);
    }

    bool Exists(const char* name) { return engine::World::Current().Find(name) != nullptr; }

    SaveSlot* Slot(int number) {
        for (SaveSlot* s : engine::World::Current().FindObjectsOfType<SaveSlot>())
            if (s->slotNo == number) return s;
        return nullptr;
    }

    bool MapAtRest() const {
        const GameManager* gm = GameManager::Instance.get();
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        const WorldMapController* wmc = WorldMapController::Instance.get();
        return Scene() == "World Select" && gm && !gm->levelTransitioning && !gm->pause && u &&
               u->setup && !u->Busy() && !u->saveNotice && !u->armadaCutscene && wmc &&
               !wmc->transitioning;
    }
};

TEST_F(KeyboardPlay, TheKeyboardAloneTakesANewPlayerFromTheFirstStartIntoALevelAndBack) {
    TempDataFolder fresh;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Logos", error)) << error;
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Language Select"; }, 900)) << Scene();
    rt.Run(100);  // the entries wait out the scene change

    // The first entry is highlighted, so Return at once chooses it.
    auto* english = engine::World::Current().Find("Language English");
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(english->GetComponent<MenuItem>()->selected)
        << "the first entry is not highlighted";
    for (MenuItem* entry : engine::World::Current().FindObjectsOfType<MenuItem>()) {
        if (entry != english->GetComponent<MenuItem>()) {
            EXPECT_FALSE(entry->selected) << entry->gameObject().name;
        }
    }
    Tap("Return");
    ASSERT_TRUE(RunUntilScene("Ways To Play")) << Scene();
    EXPECT_EQ(GameManager::Instance->language, "English");
    rt.Run(130);  // the screen takes no press in its first two seconds
    Tap("Return");
    ASSERT_TRUE(RunUntilScene("Title Screen")) << Scene();

    // The press brings the slots in with the pointer on slot A; the arrows step between slots
    // and the hint names the keys.
    rt.Run(130);
    Tap("Return");
    SaveSlot* slotA = Slot(0);
    SaveSlot* slotB = Slot(1);
    ASSERT_TRUE(slotA && slotB);
    EXPECT_TRUE(slotA->selected) << "the slots came in without the pointer on slot A";
    Tap("Down");
    EXPECT_TRUE(slotB->selected);
    EXPECT_FALSE(slotA->selected);
    Tap("Up");
    EXPECT_TRUE(slotA->selected);
    auto* hint = engine::World::Current().Find("Slot Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponent<GameText>()->key, "slot_hint_keys");
    Tap("Return");
    ASSERT_TRUE(RunUntilScene("Choose Graphics Scene")) << Scene();

    // Left chooses the smooth style and takes the pointer there; Down reaches OK.
    auto* ok = engine::FindObjectOfType<ChooseGraphicStyleButton>();
    ASSERT_NE(ok, nullptr);
    Tap("Left");
    EXPECT_TRUE(GameManager::Instance->pixelSmoothing);
    Tap("Down");
    EXPECT_TRUE(ok->over) << "Down did not take the pointer to OK";
    Tap("Return");
    // The intro: Return held for three seconds skips it.
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == "Intro" && GameManager::Instance && !GameManager::Instance->levelTransitioning;
    }, 60 * 10)) << Scene();
    Tap("Return", 200);
    ASSERT_TRUE(RunUntil([&] { return MapAtRest(); }, 60 * 40)) << Scene();

    // An arrow takes the pointer to the open world's icon, Return enters the world, and Return
    // again enters the level the figure stands on.
    World* grassy = LevelList::Instance->GetWorldByName("Grassy Zone");
    ASSERT_TRUE(grassy && grassy->worldIcon);
    ASSERT_TRUE(RunUntil([&] { return grassy->worldIcon->unlocked; }, 60 * 6));
    Tap("Right");
    EXPECT_TRUE(grassy->worldIcon->selected) << "the arrow did not reach the world's icon";
    Tap("Return");
    ASSERT_TRUE(
        RunUntil([&] { return WorldMapController::Instance->inWorld && MapAtRest(); }, 300));
    EXPECT_EQ(MapMouse::Instance->currentLevel, 0);
    rt.Run(10);
    Tap("Return");
    // A new slot's first entry passes through the world's scene on the way in.
    ASSERT_TRUE(RunUntilScene("Grass Zone")) << Scene();
    ASSERT_TRUE(RunUntil([&] {
        return Scene() == "first_steps" && !GameManager::Instance->levelTransitioning &&
               Player::Instance && Player::Instance->state == "walk";
    }, 60 * 30)) << Scene();
    rt.Run(30);

    // Escape pauses; letting go of it, however late, leaves the menu open.
    Tap("Escape", 30);
    ASSERT_TRUE(Exists("Pause_Menu(Clone)"))
        << "no pause menu after Escape (or letting go of it closed the menu)";
    EXPECT_TRUE(GameManager::Instance->pause);
    rt.Run(10);
    EXPECT_TRUE(Exists("Pause_Menu(Clone)"));
    auto* leave = engine::FindObjectOfType<MenuItemExitCourse>();
    ASSERT_NE(leave, nullptr);
    for (int i = 0; i < 8 && !leave->selected; ++i) Tap("Down");
    ASSERT_TRUE(leave->selected) << "Down never reached \"Leave level\"";
    Tap("Return");
    ASSERT_TRUE(RunUntil([&] { return MapAtRest(); }, 60 * 20)) << Scene();

    // Back in the level's world, Escape leaves the world as the pad's B does; outside it,
    // Escape opens the map's menu.
    ASSERT_TRUE(WorldMapController::Instance->inWorld);
    Tap("Escape");
    ASSERT_TRUE(
        RunUntil([&] { return !WorldMapController::Instance->inWorld && MapAtRest(); }, 300))
        << "Escape did not leave the world";
    EXPECT_FALSE(Exists("Pause_Menu_World_Map(Clone)"));
    Tap("Escape");
    EXPECT_TRUE(Exists("Pause_Menu_World_Map(Clone)")) << "Escape did not open the map's menu";
    // In the menu Escape is the back button: it closes the menu, and an arrow finds the icon.
    rt.Run(15);
    Tap("Escape");
    rt.Run(2);
    EXPECT_FALSE(Exists("Pause_Menu_World_Map(Clone)"));
    EXPECT_FALSE(GameManager::Instance->pause);
    World* again = LevelList::Instance->GetWorldByName("Grassy Zone");
    ASSERT_TRUE(again && again->worldIcon);
    Tap("Left");
    EXPECT_TRUE(again->worldIcon->selected);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // A second start with the same folder: the language is known, the title comes at once.
    engine::Preferences::Save();
    const std::string report = (fresh.path / "second.json").string();
    const std::string cmd = std::string("\"") + FUZZLE_EXE +
                            "\" --headless --frames 900 --data-dir \"" + fresh.path.string() +
                            "\" --report \"" + report + "\" >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
    std::ifstream in(report);
    const nlohmann::json second = nlohmann::json::parse(in);
    EXPECT_EQ(second["scene"], "Title Screen");
}

}  // namespace
