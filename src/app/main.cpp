// The `fuzzle` executable: the game in a window, or headless for tests and level designers.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app_options.h"
#include "app/frame_times.h"
#include "app/open_renderer.h"
#include "app/register_types.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/platform/display.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "player/session/level_session.h"

namespace {

constexpr const char* kFirstScene = "Logos";

bool WriteReport(const std::string& path, engine::Runtime& rt, const app::FrameTimes& times) {
    nlohmann::json r;
    r["frames"] = rt.framesRun();
    r["scene"] = rt.scenes().GetActiveScene().name;
    r["errors"] = engine::Log::ErrorCount();
    r.update(times.Report());
    r.update(HeroReport());  // a level played with --level: how the hero did
    std::ofstream out(path);
    out << r.dump(2) << "\n";
    return static_cast<bool>(out);
}

// "shot.png", 3 -> "shot-0003.png"
std::string NumberedShot(const std::string& path, int n) {
    char num[16];
    std::snprintf(num, sizeof num, "-%04d", n);
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return path + num;
    return path.substr(0, dot) + num + path.substr(dot);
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
    app::ReportUnconnectedLinks();
    // Headless runs are silent and take no devices; a window gets the real ones. A script is
    // read first: its positions are pixels of the window it declares, so the window (or the
    // headless picture) takes that size.
    rt.GetSystem<engine::AudioSystem>();
    auto& input = rt.GetSystem<engine::InputSystem>();
    if (!opts.input.empty() && !input.UseScript(opts.input, error)) {
        std::fprintf(stderr, "fuzzle: %s\n", error.c_str());
        return 2;
    }
    auto& renderer = rt.GetSystem<engine::RenderSystem>();
    std::string renderError;
    if (!app::OpenRenderer(opts.headless, !opts.screenshot.empty(), renderError)) {
        engine::Log::Error("Renderer: " + renderError);
        std::fprintf(stderr, "fuzzle: no window could be opened (%s); running headless\n",
                     renderError.c_str());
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
        // A scene that fails to load has logged its one error line already.
        if (!rt.scenes().LoadSceneNow(scene, error)) return 1;
    }

    int shots = 0;
    app::FrameTimes times;
    while (!rt.quitRequested() && (opts.frames < 0 || rt.framesRun() < opts.frames)) {
        bool last = opts.frames >= 0 && rt.framesRun() + 1 == opts.frames;
        if (!opts.screenshot.empty()) {
            if (opts.screenshotEvery > 0 && (rt.framesRun() + 1) % opts.screenshotEvery == 0)
                renderer.RequestScreenshot(NumberedShot(opts.screenshot, ++shots));
            else if (opts.screenshotEvery == 0 && last)
                renderer.RequestScreenshot(opts.screenshot);
        }
        const int frame = rt.framesRun();
        const std::string scene = rt.scenes().GetActiveScene().name;
        const auto start = std::chrono::steady_clock::now();
        rt.Step();
        times.Add(frame, scene,
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                      .count());
        if (!opts.headless) engine::Display::LimitFrame();
    }
    engine::Preferences::Save();

    if (!opts.report.empty() && !WriteReport(opts.report, rt, times)) {
        std::fprintf(stderr, "fuzzle: cannot write report %s\n", opts.report.c_str());
        return 1;
    }
    engine::HttpClient::ResetShared();
    return 0;
}
