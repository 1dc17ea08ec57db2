/*
 * Starts a game without a window in a data folder of its own, then writes a small world map as
 * JSON text, loads it and steps it frame by frame. The constructor leaves a running game manager
 * in gm. Saved and Won then fill its save data and level results, and OpenMap turns a list of
 * FixtureWorld into worlds, nodes and icons tied together by numeric ids. The lookups go through
 * LevelList::Instance, so they find nothing until a map is open. The data folder and the
 * preferences are shared by the whole process, which is why the destructor puts them back.
 */
#pragma once
// A headless runtime with every type of the game, the game manager from its template, and a
// small world map: the shipped map machinery ("Prefabs/WorldMap/World_Map") with worlds of the
// test's own, whose nodes are copies of the shipped node template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/runtime.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/map_mouse.h"
#include "support/hero_helpers.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_map_controller.h"

namespace world_map_test {

// threshold becomes the world's unlockLevelCount. Each string in levels serves as object name,
// levelFileName and levelName at once, so it should be unique across the worlds: the lookups go by
// it.
struct FixtureWorld {
    std::string name;
    int threshold = 0;
    std::vector<std::string> levels;  // scene names
};

// Two worlds of three levels (thresholds 0 and 2) and the final world.
inline std::vector<FixtureWorld> TwoWorlds() {
    return {{"Grassy Zone", 0, {"a1", "a2", "a3"}},
            {"Beach Zone", 2, {"b1", "b2", "b3"}},
            {"Space Zone", 999, {"s1"}}};
}

class MapWorld {
  public:
    MapWorld() {
        // The counter lives as long as the process, so each fixture gets its own folder: map-1,
        // map-2 and so on. A folder of the same name left by an earlier run is deleted first.
        static int counter = 0;
        folder_ = engine::Files::DataFolder();
        data_ = folder_ / ("map-" + std::to_string(++counter));
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        // Files and preferences are redirected before the game manager is loaded, so what it reads
        // and writes lies in the fixture's folder.
        engine::Files::SetDataFolder(data_);
        engine::Preferences::UseFolder(data_);
        app::RegisterAllTypes();
        std::string error;
        // A window as on a desktop; the clicks of later scripts count frames from here.
        EXPECT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(
            "frame 0 window size 1920 1080\n", "window", error))
            << error;
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        rt.Run(1);
        Load(R"({"objects": [{"template": "Prefabs/Game_Manager", "name": "GameManager"}]})");
        gm = GameManager::Instance.get();
    }
    ~MapWorld() {
        engine::Preferences::Reset();
        engine::Files::SetDataFolder(folder_);
        // With an error_code remove_all reports a failure instead of throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    // Creates the objects first and wakes the new roots together afterwards. A failed load is
    // reported but does not stop the test, and the caller gets whatever roots were filled in.
    std::vector<engine::GameObject*> Load(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_TRUE(rt.loader().LoadText(json, "map.json", rt.world().activeScene(), roots, error))
            << error;
        rt.world().Wake(roots);
        return roots;
    }

    // The slot's record of a level, made as the map would have saved it.
    void Saved(const std::string& file, bool completed, int coins = 0, int total = 0,
               bool carrot = false) {
        auto lp = std::make_shared<LevelProgress>();
        lp->fileName = file;
        lp->levelName = file;
        lp->completed = completed;
        // Set whatever completed says, so a record with completed false is a level that is open
        // but not yet won.
        lp->unlocked = true;
        lp->coins = coins;
        lp->totalCoins = total;
        lp->bigCoin = carrot;
        gm->gameData->UpdateSavedLevelData(lp);
    }

    // A level just won, as the level hands it over when it leaves for the map.
    void Won(const std::string& file, int coins, int total, bool carrot) {
        gm->levelResults->levelFileName = file;
        // The order of the arguments changes here: Won takes the found coins first,
        // LevelCompleteData takes the total first.
        gm->levelResults->LevelCompleteData(total, coins, carrot);
    }

    // The map: the shipped machinery, then one object per world with a node per level.
    void OpenMap(const std::vector<FixtureWorld>& worlds) {
        // The fixed objects open the list, and each object added below brings its own leading
        // comma, so this text must end without one.
        std::string objects =
            R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [)"
            R"({"type": "Camera"}, {"type": "GameCamera"}, {"type": "PixelPerfectRenderer"}, {"type": "CameraShake"}]},)"
            R"({"name": "Input Manager", "components": [{"type": "InputManager"}]},)"
            R"({"name": "Cursor", "components": [{"type": "GameCursor", "fields": {"disableMouseOnSwitch": false}}]},)"
            R"({"template": "Prefabs/WorldMap/World_Map", "name": "World Map"})";
        std::string icons;
        // One counter numbers nodes, worlds and icons, so a ref cannot hit the wrong object. With
        // TwoWorlds the first world has nodes 101 to 103, is itself 104 and has icon 105; the
        // second starts at 106.
        int id = 100;
        for (size_t w = 0; w < worlds.size(); ++w) {
            const FixtureWorld& fw = worlds[w];
            std::string nodes, refs;
            int first = id + 1;
            for (size_t i = 0; i < fw.levels.size(); ++i) {
                int nid = ++id;
                if (i) {
                    nodes += ", ";
                    refs += ", ";
                }
                // Nodes stand 2 units apart from x = -2: -2, 0, 2. The walking tests rely on these
                // places and distances.
                nodes += R"({"id": )" + std::to_string(nid) + R"(, "name": ")" + fw.levels[i] +
                         R"(", "template": "Prefabs/WorldMap/Level_Node", "position": [)" +
                         std::to_string(static_cast<int>(i) * 2 - 2) +
                         R"(, 0, 0], "overrides": {"Level": {"levelFileName": ")" + fw.levels[i] +
                         R"(", "levelName": ")" + fw.levels[i] + R"("}}})";
                refs += R"({"ref": )" + std::to_string(nid) + "}";
            }
            (void)first;
            // The world refers to its nodes by id and also holds them as children, so they move
            // along with it. It starts at x = 14, away from the centre.
            int wid = ++id;
            int iconId = ++id;
            objects += R"(, {"id": )" + std::to_string(wid) + R"(, "name": ")" + fw.name +
                       R"(", "position": [14, 0, 0], "components": [{"type": "World", "fields": {"worldName": ")" +
                       fw.name + R"(", "unlockLevelCount": )" + std::to_string(fw.threshold) +
                       R"(, "levels": [)" + refs + R"(]}}], "children": [)" + nodes + "]}";
            objects += R"(, {"id": )" + std::to_string(iconId) + R"(, "name": "Icon )" + fw.name +
                       R"(", "position": [)" + std::to_string(static_cast<int>(w) - 1) +
                       R"(, 1, 0], "components": [{"type": "SpriteRenderer"}, {"type": "Animator"}, {"type": "WorldIcon", "fields": {"world": {"ref": )" +
                       std::to_string(wid) + "}}}]}";
            icons += std::string(icons.empty() ? "" : ", ") + R"({"ref": )" + std::to_string(iconId) + "}";
        }
        // Icons are listed in the order of the worlds, so index 1 of the placer belongs to the
        // second world.
        objects += R"(, {"name": "World Icons", "components": [{"type": "WorldIconPlacer", "fields": {"worldIcons": [)" +
                   icons + "]}}]}";
        roots = Load(R"({"objects": [)" + objects + "]}");
        rt.Step();
    }

    // Steps until `done` holds or `frames` run out; true when it held.
    template <class F>
    bool StepUntil(F done, int frames) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        return done() || test_support::StepUntil(rt, done, frames);
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
    // product just under a whole number does not lose one: 0.05 s gives 3 frames.
    void Seconds(float s) { rt.Run(static_cast<int>(s * 60 + 0.5f)); }

    Level* Node(const std::string& file) const {
        return LevelList::Instance ? LevelList::Instance->GetLevel(file) : nullptr;
    }
    World* WorldNamed(const std::string& name) const {
        return LevelList::Instance ? LevelList::Instance->GetWorldByName(name) : nullptr;
    }
    // Counts saves by an exact log line, so rewording that message changes the result.
    int SaveWrites() const { return log.CountEqual("save game attempt began"); }
    // Also true while the save notice or the armada scene is up, which u->Busy() alone is not
    // relied on to cover. Without an unlocker it is false.
    bool Busy() const {
        const LevelUnlocker* u = LevelUnlocker::Instance.get();
        return u && (u->Busy() || u->saveNotice || u->armadaCutscene);
    }

    std::filesystem::path folder_, data_;
    engine::Runtime rt;
    engine::LogCapture log;
    GameManager* gm = nullptr;
    std::vector<engine::GameObject*> roots;
};

}  // namespace world_map_test
