// The `fuzzle` executable: the game in a window, or headless for tests and level designers.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_options.h"
#include "app/register_types.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/runtime.h"
#include "player/level_session.h"

namespace {

constexpr const char* kFirstScene = "Logos";

bool WriteReport(const std::string& path, engine::Runtime& rt) {
    nlohmann::json r;
    r["frames"] = rt.framesRun();
    r["scene"] = rt.scenes().GetActiveScene().name;
    r["errors"] = engine::Log::ErrorCount();
    r.update(HeroReport());  // a level played with --level: how the hero did
    std::ofstream out(path);
    out << r.dump(2) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "fuzzle: %s\n%s\n", error.c_str(), app::Usage());
        return 2;
    }
    const app::AppOptions& opts = *parsed;
    if (opts.help) {
        std::puts(app::Usage());
        return 0;
    }

    if (!opts.dataDir.empty()) {
        std::string folderError;
        if (!engine::Files::CreateFolder(opts.dataDir, &folderError)) {
            std::fprintf(stderr, "fuzzle: --data-dir: %s\n", folderError.c_str());
            return 2;
        }
        engine::Files::SetDataFolder(opts.dataDir);
    }

    engine::RuntimeOptions ro;
    ro.headless = opts.headless;
    ro.fixedFrameTime = opts.headless ? 1.0f / 60.0f : 0.0f;
    engine::Runtime rt(ro);
    app::RegisterAllTypes();
    // Headless runs are silent and take no devices; a window gets the real ones.
    rt.GetSystem<engine::AudioSystem>();
    auto& input = rt.GetSystem<engine::InputSystem>();
    if (!opts.input.empty() && !input.UseScript(opts.input, error)) {
        std::fprintf(stderr, "fuzzle: %s\n", error.c_str());
        return 2;
    }

    if (!opts.level.empty()) {
        if (!LoadLevelFile(opts.level, error)) {
            std::fprintf(stderr, "fuzzle: %s\n", error.c_str());
            return 1;
        }
    } else {
        std::string scene = opts.scene.empty() ? kFirstScene : opts.scene;
        if (!rt.scenes().SceneExists(scene)) {
            std::fprintf(stderr, "fuzzle: no scene named \"%s\"\n", scene.c_str());
            return 2;
        }
        if (!rt.scenes().LoadSceneNow(scene, error)) {
            std::fprintf(stderr, "fuzzle: %s\n", error.c_str());
            return 1;
        }
    }

    while (!rt.quitRequested() && (opts.frames < 0 || rt.framesRun() < opts.frames)) {
        rt.Step();
        if (!opts.headless) engine::Display::LimitFrame();
    }
    engine::Preferences::Save();

    if (!opts.report.empty() && !WriteReport(opts.report, rt)) {
        std::fprintf(stderr, "fuzzle: cannot write report %s\n", opts.report.c_str());
        return 1;
    }
    engine::HttpClient::ResetShared();
    return 0;
}
