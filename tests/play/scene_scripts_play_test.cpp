// Every scene script under assets/scenes/ ("<scene>.input") played headless from its scene as
// `fuzzle --headless --scene NAME --input FILE` plays it: the run ends in the scene its
// "# ends in:" line names, and logs no error line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/manager_fixture.h"
#include "engine/input/input_system.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"

namespace {

namespace fs = std::filesystem;

// A script runs this long, or to 300 frames past its last event when that is later.
constexpr int kFrames = 1800;
// The seed the game's random starts each run from (engine/math/random.cpp).
constexpr int kRunSeed = 0x5EED;

struct SceneScript {
    std::string scene;
    fs::path file;
    std::string endsIn;
    // A "# frames: N" line lets a longer script run longer than kFrames.
    int frames = kFrames;
    int lastFrame = 0;  // of the script's events
};

std::vector<SceneScript> ShippedSceneScripts() {
    std::vector<SceneScript> out;
    for (const auto& entry : fs::directory_iterator("assets/scenes")) {
        if (entry.path().extension() != ".input") continue;
        SceneScript s{entry.path().stem().string(), entry.path(), "", kFrames};
        std::ifstream in(entry.path());
        const std::string tag = "# ends in:";
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("frame ", 0) == 0)
                s.lastFrame = std::max(s.lastFrame, std::atoi(line.c_str() + 6));
            if (line.rfind(tag, 0) == 0) {
                s.endsIn = line.substr(tag.size());
                s.endsIn.erase(0, s.endsIn.find_first_not_of(' '));
                s.endsIn.erase(s.endsIn.find_last_not_of(" \r") + 1);
            } else if (line.rfind("# frames:", 0) == 0) {
                s.frames = std::stoi(line.substr(9));
            }
        }
        out.push_back(s);
    }
    std::sort(out.begin(), out.end(),
              [](const SceneScript& a, const SceneScript& b) { return a.scene < b.scene; });
    return out;
}

TEST(SceneScripts, EachEndsInTheSceneItNamesWithoutAnErrorLine) {
    const std::vector<SceneScript> scripts = ShippedSceneScripts();
    ASSERT_FALSE(scripts.empty());
    for (const SceneScript& s : scripts) {
        SCOPED_TRACE(s.file.string());
        ASSERT_FALSE(s.endsIn.empty()) << "no \"# ends in:\" line";
        TempDataFolder data;
        engine::Runtime rt;
        engine::LogCapture log;
        app::RegisterAllTypes();
        std::string error;
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScript(s.file.string(), error)) << error;
        std::string ignored;
        app::OpenRenderer(true, false, ignored);
        ASSERT_TRUE(rt.scenes().SceneExists(s.scene));
        // As a fresh run of the game: the same deals and draws as `fuzzle` gives.
        engine::Random::InitState(kRunSeed);
        ASSERT_TRUE(rt.scenes().LoadSceneNow(s.scene, error)) << error;
        // A script that plays a whole round runs past its last event by the time it ends in.
        rt.Run(std::max(s.frames, s.lastFrame + 300));
        EXPECT_EQ(rt.scenes().GetActiveScene().name, s.endsIn);
        for (const auto& line : log.lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
