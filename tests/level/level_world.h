#pragma once
// A headless runtime for level objects: a game manager that only holds settings, the game
// camera and the pointer cursor as plain components the test steers, the input manager with
// the touch-finger service driven by script text, a stand-in placing controller, and the hero
// from his template.
#include <gtest/gtest.h>

#include <string>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/camera/register_core_camera_types.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_data.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/input/register_core_input_types.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "level/register_level_types.h"
#include "player/hero/player.h"
#include "support/hero_helpers.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"

namespace level_test {

using engine::Vector2;
using engine::Vector3;

class LevelWorld : public ::testing::Test {
  protected:
    LevelWorld() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterCoreManagerTypes();
        RegisterCoreInputTypes();
        RegisterCoreCameraTypes();
        RegisterLevelTypes();
    }

    // The services every level object reaches through the game manager.
    void StartServices() {
        gm = test_support::MakeSettingsGameManager("Services");
        engine::GameObject* held = &gm->gameObject();
        gm->platform = "android";
        gm->gameplayLevel = true;
        gm->easyMode = false;
        cam = held->AddComponent<GameCamera>();
        gm->cam = cam;
        cursor = held->AddComponent<GameCursor>();
        GameCursor::Instance = cursor;
        gm->cursor = cursor;

        engine::GameObject* input = engine::GameObject::Create("Input");
        im = input->AddComponent<InputManager>();
        input->AddComponent<MultiTouchManager>();
        gm->playerInputs = im->playerInputs.get();
        cursor->playerInputs = im->playerInputs.get();
    }

    // Plays `text` as the run's input script (frame numbers count from the next step).
    void Script(const std::string& text) {
        std::string error;
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(text, "script", error))
            << error;
    }

    // The level's data with its placing controller, `tool` selected; none of their start-up
    // runs.
    BlockPlaceController* MakePlacer(CursorObject* tool = nullptr) {
        engine::GameObject* go = engine::GameObject::Create("Level Data");
        go->SetActive(false);
        LevelData::Instance = go->AddComponent<LevelData>();
        auto* placer = go->AddComponent<BlockPlaceController>();
        placer->cursorObject = tool;
        return placer;
    }
    // A tool to select, on an object of its own that stays inactive.
    static CursorObject* MakeTool() {
        engine::GameObject* go = engine::GameObject::Create("Tool");
        go->SetActive(false);
        return go->AddComponent<CursorObject>();
    }

    void PointAt(Vector2 p) {
        cursor->cursorPos = p;
        cursor->adjustedPos = p;
    }

    // The hero from his template, started standing at `feet`.
    Player* MakeHero(Vector2 feet, float facing = 1) {
        return test_support::MakeHeroAt(feet, facing);
    }

    // A solid box from its min corner to its max corner.
    static engine::GameObject* Ground(Vector2 min, Vector2 max) {
        return test_support::MakeGround(min, max);
    }

    template <class F>
    bool StepUntil(F&& done, int maxFrames = 600) {
        return test_support::StepUntil(rt, done, maxFrames);
    }

    engine::Runtime rt;
    GameManager* gm = nullptr;
    GameCamera* cam = nullptr;
    GameCursor* cursor = nullptr;
    InputManager* im = nullptr;
};

}  // namespace level_test
