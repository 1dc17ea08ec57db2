#pragma once
// A headless game for menu tests: every type registered and every link connected, the game
// manager, input and touch from their templates, a camera, the real pointer (GameCursor), and
// the picture of a 1920 x 1080 window. Input comes from scripts; `Frames` runs the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/camera/pixel_perfect_renderer.h"
#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/scene/runtime.h"

struct MenuWorld {
    TempDataFolder data;
    engine::Runtime rt;
    engine::LogCapture log;

    MenuWorld() {
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        Input("frame 0 window size 1920 1080\n");
        Load(R"({"objects": [
          {"template": "Prefabs/Game_Manager", "name": "GameManager", "children": [
            {"name": "Input Manager", "components": [{"type": "InputManager"}]},
            {"name": "Touch Manager", "components": [{"type": "MultiTouchManager"}]}]},
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera"}, {"type": "GameCamera"}, {"type": "PixelPerfectRenderer"}]},
          {"name": "Cursor", "components": [
            {"type": "GameCursor", "fields": {"disableMouseOnSwitch": false}}]}]})");
        rt.Run(2);
    }

    GameManager& gm() { return *GameManager::Instance; }
    GameCursor& cursor() { return *GameCursor::Instance; }

    std::vector<engine::GameObject*> Load(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_TRUE(rt.loader().LoadText(json, "test.json", rt.world().activeScene(), roots, error))
            << error;
        rt.world().Wake(roots);
        return roots;
    }

    // Events of `script` count frames from the next one (its "frame 0").
    void Input(const std::string& script) {
        std::string shifted, error;
        size_t at = 0;
        while (at < script.size()) {
            size_t end = script.find('\n', at);
            std::string line = script.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? script.size() : end + 1;
            if (line.rfind("frame ", 0) == 0) {
                size_t space = line.find(' ', 6);
                int f = std::stoi(line.substr(6, space - 6)) + rt.framesRun();
                line = "frame " + std::to_string(f) + line.substr(space);
            }
            shifted += line + "\n";
        }
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(shifted, "test", error))
            << error;
    }

    void Frames(int n) { rt.Run(n); }

    // The window pixel (from the bottom-left) that shows world point `p`.
    std::string ScreenOf(engine::Vector3 p) {
        engine::Vector3 s = PixelPerfectRenderer::Main()->WorldToScreenPoint(p);
        return std::to_string(static_cast<int>(s.x)) + " " + std::to_string(static_cast<int>(s.y));
    }

    // The first live object called `name`, or null.
    static engine::GameObject* Find(const std::string& name) {
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->isTemplate() && !go->destroyRequested() && go->name == name) return go;
        return nullptr;
    }
};
