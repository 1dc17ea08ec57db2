#pragma once
// The whole game headless with small slide-show and credits scenes of a test's own beside the
// shipped assets, scripted input counted from the next frame, and a fixed 1/60 s frame.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "support/asset_override.h"

namespace cutscene_test {

constexpr float kFrame = 1.0f / 60.0f;
using Files = std::map<std::string, std::string>;

// The objects a slide show needs around it: the game manager with its services, the camera.
inline std::string FrameObjects(const std::string& managerExtra = "") {
    return R"({"id": 1, "name": "GameManager", "components": [{"type": "GameManager"},
        {"type": "AudioManager"}, {"type": "LevelResults"}, {"type": "LevelTransitions"})" +
           managerExtra + R"(], "children": [
        {"name": "Input Manager", "components": [{"type": "InputManager"}]},
        {"name": "Touch Manager", "components": [{"type": "MultiTouchManager"}]}]},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera"}, {"type": "PixelPerfectRenderer"}]})";
}

// A slide show of `count` slides (ids 11, 12, ...) of `frameTime` each, with a writer (id 4)
// and a stage (id 3); `manager` adds fields of the CutsceneManager (id 2), `slideParts` the
// children of slide 0 and `slideFields` fields of its CutsceneSlide, `more` components of the
// manager's object.
inline std::string SlideShow(int count, const std::string& manager, float frameTime = 1,
                             const std::string& slideParts = "", const std::string& more = "",
                             const std::string& slideFields = "") {
    std::string s = R"({"objects": [)" + FrameObjects(R"(, {"type": "GameDataEmail"})") + R"(,
      {"id": 3, "name": "Stage", "position": [0, 1, 0]},
      {"id": 4, "name": "Writer", "position": [0, -2, 0], "components": [{"type": "CutsceneText",
        "fields": {"letterWidth": 8, "lineHeight": 12, "letterTime": 0.05, "preWritePause": 0,
                   "useUnscaledTime": true}}]})";
    std::string slides, texts;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(11 + i);
        s += R"(, {"id": )" + id + R"(, "name": "Slide )" + std::to_string(i) +
             R"(", "position": [)" + std::to_string(30 + 10 * i) +
             R"(, 0, 0], "components": [{"type": "CutsceneSlide", "fields": {"frameTime": )" +
             std::to_string(frameTime) + (i == 0 && !slideFields.empty() ? ", " + slideFields : "") +
             "}}]" +
             (i == 0 && !slideParts.empty() ? R"(, "children": [)" + slideParts + "]" : "") + "}";
        slides += (i ? ", " : "") + std::string(R"({"ref": )") + id + "}";
        texts += (i ? ", " : "") + std::string("\"slide text number ") + std::to_string(i) + "\"";
    }
    s += R"(, {"id": 2, "name": "Show", "components": [{"type": "CutsceneManager", "fields": {
        "textKey": "", "text": [)" + texts + R"(], "slides": [)" + slides + R"(],
        "cutsceneText": {"ref": 4}, "slide": {"ref": 3}, "postCutsceneScene": "Fixture End",
        "fadeWhitePixel": "sprites/cutscenes/slides#pixel")" +
         (manager.empty() ? "" : ", " + manager) + "}}" + more + "]}]}";
    return s;
}

// Where a show goes: a scene with only the game manager and the camera.
inline std::string EndScene() { return R"({"objects": [)" + FrameObjects() + "]}"; }

struct CutsceneWorld {
    std::unique_ptr<test_support::AssetOverride> assets;
    TempDataFolder data;
    engine::Runtime rt;
    engine::LogCapture log;
    std::string error;

    // `files`: asset paths and contents beside the shipped ones; "Fixture End" and "Fixture
    // Demo End" are always there.
    explicit CutsceneWorld(std::map<std::string, std::string> files = {}) {
        engine::HttpClient::ResetShared();
        files.emplace("scenes/Fixture End.json", EndScene());
        files.emplace("scenes/Fixture Demo End.json", EndScene());
        assets = std::make_unique<test_support::AssetOverride>(files);
        app::RegisterAllTypes();
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        Input("frame 0 window size 1920 1080\n");
        rt.Run(1);
    }
    ~CutsceneWorld() { engine::HttpClient::ResetShared(); }

    bool Load(const std::string& scene) { return rt.scenes().LoadSceneNow(scene, error); }

    // Events of `script` count frames from the next one (its "frame 0").
    void Input(const std::string& script) {
        std::string shifted;
        size_t at = 0;
        while (at < script.size()) {
            size_t end = script.find('\n', at);
            std::string line = script.substr(at, end == std::string::npos ? std::string::npos : end - at);
            at = end == std::string::npos ? script.size() : end + 1;
            if (line.rfind("frame ", 0) == 0) {
                size_t space = line.find(' ', 6);
                line = "frame " + std::to_string(std::stoi(line.substr(6, space - 6)) + rt.framesRun()) +
                       line.substr(space);
            }
            shifted += line + "\n";
        }
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(shifted, "test", error)) << error;
    }
    // A pad Start press in the next frame.
    void Press() { Input("frame 0 pad 0 button down Start\nframe 1 pad 0 button up Start\n"); }

    void Frames(int n) { rt.Run(n); }
    void Seconds(float s) { rt.Run(static_cast<int>(s / kFrame + 0.5f)); }
    template <class F>
    int FramesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            rt.Step();
        }
        return done() ? limit : -1;
    }

    std::string Scene() const { return engine::SceneManager::Current().GetActiveScene().name; }
    GameManager& gm() { return *GameManager::Instance; }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.lines()) n += line.text == text;
        return n;
    }
    int Errors() const { return log.Count(engine::LogLevel::Error); }
    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }
    static engine::GameObject* Find(const std::string& name) {
        for (engine::GameObject* go : engine::World::Current().objects())
            if (!go->isTemplate() && !go->destroyRequested() && go->name == name) return go;
        return nullptr;
    }
};

}  // namespace cutscene_test
