#pragma once
// A headless runtime with a settings-only game manager, the input manager driven by script text,
// a main camera, and one-line builders for the placing controller, the stock, solid shapes and
// the tool templates. The cursor's position is a stand-in the test moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/register_core_camera_types.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/input/register_core_input_types.h"
#include "core/manager/game_manager.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/input_system.h"
#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "support/hero_helpers.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"
#include "tools/placing/tool_links.h"
#include "tools/register_tool_types.h"
#include "tools/stock/tile_inventory.h"
#include "level/register_level_types.h"

namespace tools_test {

using engine::Vector2;
using engine::Vector3;

// Everything a placing controller has placed so far.
inline int PlacedCount(const BlockPlaceController* bpc) {
    return bpc && bpc->blockContainer
               ? static_cast<int>(bpc->blockContainer->transform().children().size())
               : 0;
}

class ToolsTest : public ::testing::Test {
  protected:
    ToolsTest() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterPlayerTypes();
        RegisterCoreInputTypes();
        RegisterCoreCameraTypes();
        RegisterToolTypes();
        RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
        MakeGameManager();
        engine::GameObject* input = engine::GameObject::Create("Input");
        input->AddComponent<InputManager>();
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>()->orthographicSize = 3.5f;
        cam->transform().SetPosition({0, 0, -10});
        ToolCursor::standIn = [this] { return cursor; };
    }
    ~ToolsTest() override { ResetToolLinks(); }

    // Settings only: the manager's object stays inactive, so none of its start-up runs.
    void MakeGameManager() {
        gm = test_support::MakeSettingsGameManager("GameManager");
        gm->touchMode = false;
        gm->platform = "android";  // what the game presents itself as: touch works
    }

    BlockPlaceController* MakeController() {
        engine::GameObject* go = engine::GameObject::Create("LevelData");
        bpc = go->AddComponent<BlockPlaceController>();
        return bpc;
    }

    // The tool bar from its template, registered as the game manager's stock.
    TileInventory* MakeStock() {
        stock =
            engine::Instantiate(*Template("Prefabs/Tools/Tool_Bar"))->GetComponent<TileInventory>();
        return stock;
    }

    // Controller and stock, started, with `count` units of the tool template `tool`.
    void StartWith(const std::string& tool, int count) {
        MakeController();
        MakeStock();
        rt.Step();
        stock->GetTile(Template("Prefabs/Tools/" + tool), nullptr, count);
    }

    engine::GameObject* Template(const std::string& path) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(path, error);
        EXPECT_NE(t, nullptr) << error;
        return t;
    }

    // A box from its min corner to its max corner on `layer`.
    static engine::GameObject* Box(const std::string& name, Vector2 min, Vector2 max,
                                   const char* layer = "Collide", bool trigger = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(engine::Layers::NameToLayer(layer));
        go->transform().SetPosition((min + max) * 0.5f);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(max - min);
        box->isTrigger = trigger;
        return go;
    }

    // Script lines; "+N" frames count from the next frame to run.
    void Input(const std::vector<std::pair<int, std::string>>& lines) {
        std::string text;
        for (const auto& [offset, event] : lines)
            text += "frame " + std::to_string(rt.framesRun() + offset) + " " + event + "\n";
        std::string error;
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(text, "test", error))
            << error;
    }
    // A left click: down in the next frame, up in the one after.
    void Click() { Input({{0, "mouse down Left"}, {1, "mouse up Left"}}); }

    int Placed() const { return PlacedCount(bpc); }

    engine::Runtime rt;
    engine::LogCapture log;
    GameManager* gm = nullptr;
    BlockPlaceController* bpc = nullptr;
    TileInventory* stock = nullptr;
    Vector2 cursor{100, 100};
};

}  // namespace tools_test
