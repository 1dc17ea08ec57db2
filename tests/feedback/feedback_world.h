/*
 * Builds a running game around one scene and gives tests short calls to act on it and look into
 * it. The settings override, the types, the renderer and the window size are all in place before
 * the scene loads, and that order has to stay. After that a test plays input, runs frames and
 * queries objects or captured log lines. Object lookups go through the current world, not through
 * the runtime held here.
 */
#pragma once
// A shipped scene played headless with every type registered, the settings file pointing at a
// loopback form script (or shipped as it is), its own data folder and scripted input.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "support/asset_override.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"

// The first literal ends inside an open JSON quote and the second closes it. The endpoint goes in
// as it is, so it must not hold quotes or backslashes.
inline std::string FeedbackSettingsFile(const std::string& endpoint) {
    return R"({"endpoint": ")" + endpoint + R"(", "recipient": "inbox@example.com",
        "defaultSender": "default@example.com", "startSender": "start@example.com",
        "levelSender": "level@example.com", "quitSender": "quit@example.com",
        "frustrationSender": "frustration@example.com"})";
}

// Members are destroyed in reverse order, so the data folder and the override outlast the runtime.
// The log starts after the runtime, so lines from the runtime's own construction are not in it.
struct FeedbackWorld {
    std::unique_ptr<test_support::AssetOverride> assets;
    TempDataFolder data;
    engine::Runtime rt;
    engine::LogCapture log;

    // `endpoint` empty: the shipped settings file.
    FeedbackWorld(const std::string& scene, const std::string& endpoint) {
        engine::HttpClient::ResetShared();
        if (!endpoint.empty())
            assets = std::make_unique<test_support::AssetOverride>("settings/feedback.json",
                                                                   FeedbackSettingsFile(endpoint));
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        // The next frame plays the resize before the scene loads, so the scene starts at the size
        // the click pixels were measured for.
        Input("frame 0 window size 1920 1080\n");
        rt.Run(1);
        std::string error;
        // EXPECT, because ASSERT needs a function returning void and cannot stand in a
        // constructor.
        EXPECT_TRUE(rt.scenes().LoadSceneNow(scene, error)) << error;
        rt.Run(2);
    }
    // Runs before any member is destroyed, so the client is reset while the runtime still exists.
    ~FeedbackWorld() { engine::HttpClient::ResetShared(); }

    std::vector<engine::GameObject*> Load(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_TRUE(rt.loader().LoadText(json, "test.json", rt.world().activeScene(), roots, error))
            << error;
        rt.world().Wake(roots);
        return roots;
    }
    engine::GameObject* Spawn(const std::string& templ) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(templ, error);
        EXPECT_TRUE(t) << error;
        return t ? engine::Instantiate(*t) : nullptr;
    }

    // Events of `script` count frames from the next one (its "frame 0").
    void Input(const std::string& script) {
        std::string shifted, error;
        size_t at = 0;
        while (at < script.size()) {
            size_t end = script.find('\n', at);
            std::string line =
                script.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? script.size() : end + 1;
            if (line.rfind("frame ", 0) == 0) {
                // The number starts at index 6, after "frame ". With 40 frames run, "frame 2 mouse
                // down Left" becomes "frame 42 mouse down Left". Lines of another form pass
                // unchanged. A frame line needs an event after its number, or substr throws.
                size_t space = line.find(' ', 6);
                int f = std::stoi(line.substr(6, space - 6)) + rt.framesRun();
                line = "frame " + std::to_string(f) + line.substr(space);
            }
            shifted += line + "\n";
        }
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(shifted, "test", error))
            << error;
    }
    // A left click at window pixels (x, y), bottom-left origin, starting at the next frame.
    void Click(int x, int y) {
        // The pointer rests on the spot for two frames before the press, and the button stays down
        // for two. Eight frames play it all with three to spare.
        Input("frame 0 mouse move " + std::to_string(x) + " " + std::to_string(y) +
              "\nframe 2 mouse down Left\nframe 4 mouse up Left\n");
        Frames(8);
    }

    void Frames(int n) { rt.Run(n); }
    // Frames, with real time passing, until `done` or 10 s.
    bool FramesUntil(const std::function<bool()>& done) {
        // Frames do not wait for real time, so waiting on the network takes the short sleep and a
        // wall-clock limit. The condition is asked first: if it already holds, no frame runs.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            rt.Run(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    GameManager& gm() { return *GameManager::Instance; }
    std::string Scene() const { return engine::SceneManager::Current().GetActiveScene().name; }
    // Skips templates and objects already marked for destruction, but not inactive ones; whether
    // an object shows needs activeInHierarchy as well.
    static engine::GameObject* Find(const std::string& name) {
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->isTemplate() && !go->destroyRequested() && go->name == name) return go;
        return nullptr;
    }
    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }
    // Log lines starting with `prefix`, in order.
    std::vector<std::string> Lines(const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.text.rfind(prefix, 0) == 0) out.push_back(line.text);
        return out;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }
};
