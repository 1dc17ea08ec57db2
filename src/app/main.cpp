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
#include "engine/platform/log_value.h"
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

// One line on stderr. Messages quote names from the command line and from files: whatever
// they hold is shown escaped and cut, so a typed name can't send escape codes to the terminal.
void Fail(const std::string& message) {
    std::fprintf(stderr, "fuzzle: %s\n", engine::LogValue(message, 400).c_str());
}

// A load that failed: the loaders log most of their faults themselves (as "[error] ..."); only
// an error that no line has shown yet is printed, so each one is seen once.
void ReportLoadFailure(const engine::LogCapture& during, const std::string& error) {
    const std::string shown = engine::LogValue(error, error.size());
    for (const engine::LogCapture::Line& line : during.lines())
        if (line.level == engine::LogLevel::Error && line.text.find(shown) != std::string::npos)
            return;
    Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        Fail(error);
        std::fprintf(stderr, "%s\n", app::Usage());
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
            Fail("--data-dir: " + folderError);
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
        Fail(error);
        return 2;
    }
    auto& renderer = rt.GetSystem<engine::RenderSystem>();
    std::string renderError;
    if (!app::OpenRenderer(opts.headless, !opts.screenshot.empty(), renderError)) {
        engine::Log::Error("Renderer: no window could be opened (" + renderError +
                           "); running headless");
    }

    if (!opts.level.empty()) {
        engine::LogCapture during;
        if (!LoadLevelFile(opts.level, error)) {
            ReportLoadFailure(during, error);
            return 1;
        }
    } else {
        std::string scene = opts.scene.empty() ? kFirstScene : opts.scene;
        if (!rt.scenes().SceneExists(scene)) {
            Fail("no scene named \"" + engine::LogValue(scene) + "\"");
            return 2;
        }
        engine::LogCapture during;
        if (!rt.scenes().LoadSceneNow(scene, error)) {
            ReportLoadFailure(during, error);
            return 1;
        }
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
        Fail("cannot write report " + opts.report);
        return 1;
    }
    engine::HttpClient::ResetShared();
    return 0;
}
