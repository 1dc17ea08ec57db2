#pragma once
// Scripted play of the small levels under tests/fixtures/levels: the level is built from its
// Tiled map and played headless with the game's own input manager, touch-finger service and
// pointer cursor, so the solution script beside it (same name, ".input") works the level as a
// player's fingers would. A game manager that holds settings only stands beside them (easy mode
// on, as every start sets it).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/cheats.h"
#include "core/game_cursor.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/multi_touch_manager.h"
#include "core/register_core_camera_types.h"
#include "core/register_core_input_types.h"
#include "enemies/register_enemy_types.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "level/register_level_types.h"
#include "player/level_session.h"
#include "player/player.h"

namespace level_play {

inline std::string FixtureLevel(const std::string& name) {
    return std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
}

class LevelPlay : public ::testing::Test {
  protected:
    LevelPlay() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterCoreManagerTypes();
        RegisterCoreInputTypes();
        RegisterCoreCameraTypes();
        RegisterLevelTypes();
        RegisterEnemyTypes();
    }

    // Plays `level` (a .tmj under tests/fixtures/levels) with its solution script.
    void Play(const std::string& level) {
        std::string script = FixtureLevel(level.substr(0, level.size() - 4) + ".input");
        std::string error;
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScript(script, error)) << error;

        engine::GameObject* held = engine::GameObject::Create("Game Manager");
        held->SetActive(false);
        engine::DontDestroyOnLoad(held);
        gm = held->AddComponent<GameManager>();
        gm->cheats = held->AddComponent<Cheats>();
        gm->platform = "android";
        GameManager::Instance = gm;

        engine::GameObject* services = engine::GameObject::Create("Input");
        engine::DontDestroyOnLoad(services);
        InputManager* im = services->AddComponent<InputManager>();
        services->AddComponent<MultiTouchManager>();
        gm->playerInputs = im->playerInputs.get();
        cursor = services->AddComponent<GameCursor>();

        LevelSessionOptions o;
        o.withGameManager = false;
        o.quitOnExit = false;
        ASSERT_TRUE(session().Start(FixtureLevel(level), o, error)) << error;
    }

    // Steps until the hero wins (or, with `orDies`, dies); false on timeout.
    template <class F>
    bool RunUntil(bool orDies, F&& each, int maxFrames = 60 * 60) {
        for (int i = 0; i < maxFrames; ++i) {
            rt.Step();
            each();
            if (session().won() || (orDies && session().died())) return true;
        }
        return false;
    }

    LevelSession& session() { return rt.GetSystem<LevelSession>(); }
    Player& hero() { return *Player::Instance; }

    engine::Runtime rt;
    GameManager* gm = nullptr;
    GameCursor* cursor = nullptr;
};

}  // namespace level_play
