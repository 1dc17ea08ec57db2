#pragma once
// A runtime with the game manager's object made from its template, as the first scene makes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/audio/audio_manager.h"
#include "core/input/register_core_input_types.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/save/register_core_save_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "fake_display.h"
#include "feedback/feedback_link.h"
#include "feedback/register_feedback_types.h"
#include "frontend/register_frontend_types.h"
#include "frontend/world_map_link.h"
#include "minigames/register_minigame_types.h"
#include "text/register_text_types.h"
#include "text/text_link.h"

// A data folder of its own, so saves and preferences of one case never reach another.
struct TempDataFolder {
    TempDataFolder() : previous(engine::Files::DataFolder()) {
        static int counter = 0;
        path = previous / ("manager-" + std::to_string(++counter));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        engine::Files::SetDataFolder(path);
        engine::Preferences::UseFolder(path);
    }
    ~TempDataFolder() {
        engine::Preferences::Reset();
        engine::Files::SetDataFolder(previous);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    std::filesystem::path previous;
    std::filesystem::path path;
};

// Its own data folder, the fake display and a runtime; one per test, or one
// per case where a case needs a fresh run.
struct ManagerWorld {
    ManagerWorld() {
        engine::RegisterAudioTypes();
        // The shipped menus the game manager opens are sprites with box colliders.
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        RegisterCoreManagerTypes();
        RegisterCoreSaveTypes();  // the sprite button the menus' buttons derive from
        RegisterTextTypes();
        RegisterFrontendTypes();
        RegisterMinigameTypes();  // the end entry of the minigame pause menu
        RegisterFeedbackTypes();
        Links::text = &GameTextLink();
        Links::worldMap = &FrontendWorldMapLink();
        Links::feedback = &ReportFeedbackLink();
        // The cheats on the game manager's object are registered with the input types.
        RegisterCoreInputTypes();
        engine::Display::Attach(&display);
    }
    ~ManagerWorld() {
        engine::Display::Attach(nullptr);
        Links::Reset();
    }
    ManagerWorld(const ManagerWorld&) = delete;
    ManagerWorld& operator=(const ManagerWorld&) = delete;

    // Loads scene text into the active scene and wakes it; fails the test on a bad file.
    std::vector<engine::GameObject*> Load(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_TRUE(rt.loader().LoadText(json, "test.json", rt.world().activeScene(), roots, error))
            << error;
        rt.world().Wake(roots);
        return roots;
    }

    // The game manager's object from its template, then any further objects of the scene.
    GameManager* StartGame(const std::string& moreObjects = "") {
        Load(R"({"objects": [{"template": "Prefabs/Game_Manager", "name": "GameManager"})" +
             (moreObjects.empty() ? std::string() : ", " + moreObjects) + "]}");
        return GameManager::Instance.get();
    }

    TempDataFolder data;
    FakeDisplay display;
    engine::Runtime rt;
    engine::LogCapture log;
};

class ManagerTest : public ::testing::Test, public ManagerWorld {};
