/*
 * Builds a running engine for a test, steps it by whole frames and gives short access to the state
 * the minigame tests check. The constructor sizes the window, runs a frame and then loads the
 * named scene; with an empty name the test adds its objects through Load. Input numbers its events
 * from the next frame, so they take effect as Frames runs the engine. The record, save and music
 * helpers go through GameManager::Instance, while Find, First and Scene ask whichever world or
 * scene manager is current.
 */
#pragma once
// A shipped minigame scene played headless: every type registered and every link connected, the
// picture of a 1920 x 1080 window, its own data folder, and input from scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/game_save_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"

struct MinigameWorld {
    // Members are destroyed in reverse order, so the folder is there before the runtime starts and
    // until after it has gone.
    TempDataFolder data;
    engine::Runtime rt;
    engine::LogCapture log;

    // `scene` empty: nothing loaded yet (Load a fixture).
    explicit MinigameWorld(const std::string& scene) {
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        Input("frame 0 window size 1920 1080\n");
        rt.Run(1);
        if (scene.empty()) return;
        std::string error;
        EXPECT_TRUE(rt.scenes().LoadSceneNow(scene, error)) << error;
        rt.Run(2);
    }

    std::vector<engine::GameObject*> Load(const std::string& json) {
        std::vector<engine::GameObject*> roots;
        std::string error;
        // A failed load is recorded but does not stop the test: roots is still woken and returned,
        // so a caller that indexes it relies on the load having worked.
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
            std::string line =
                script.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? script.size() : end + 1;
            if (line.rfind("frame ", 0) == 0) {
                size_t space = line.find(' ', 6);
                int f = std::stoi(line.substr(6, space - 6)) + rt.framesRun();
                // After 40 frames, "frame 2 mouse up Left" becomes "frame 42 mouse up Left". Other
                // lines pass unchanged. A frame line needs a number and then a space, or stoi or
                // substr throws.
                line = "frame " + std::to_string(f) + line.substr(space);
            }
            shifted += line + "\n";
        }
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(shifted, "test", error))
            << error;
    }

    void Frames(int n) { rt.Run(n); }

    // Needs a scene that has made a GameManager; a world begun with an empty name has none at
    // first, and this dereferences the instance unchecked.
    GameManager& gm() { return *GameManager::Instance; }
    GameSaveData::GameData& record() { return *gm().gameData->gameData; }
    bool SaveWritten() { return std::filesystem::exists(gm().gameData->SavePath()); }
    // The music the audio manager plays (null: none).
    const engine::AudioClip* Music() {
        AudioManager* am = gm().am.get();
        engine::AudioSource* bmg = am ? am->bmg.get() : nullptr;
        return bmg && bmg->isPlaying() ? bmg->clip().get() : nullptr;
    }
    std::string Scene() const { return engine::SceneManager::Current().GetActiveScene().name; }

    // The first live object called `name`, or null.
    static engine::GameObject* Find(const std::string& name) {
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->isTemplate() && !go->destroyRequested() && go->name == name) return go;
        return nullptr;
    }
    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }
    // Error lines the run logged.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }
};
