#pragma once
// A level played as `fuzzle --level FILE --input SCRIPT` plays it, headless: every type of the
// game registered, the game manager and the level's services (input, touch, game camera and
// output, pointer) from their templates, and the picture the size of the script's window, so a
// solution script that wins here wins in the executable. Tests that include this link fz_app.
#include <string>
#include <utility>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "engine/input/input_system.h"
#include "engine/scene/runtime.h"
#include "player/session/level_session.h"

namespace game_level {

// Everything but the level itself: the types, `script` (may be empty) and the picture its
// window asks for.
inline bool Prepare(const std::string& script, std::string& error) {
    app::RegisterAllTypes();
    if (app::ReportUnconnectedLinks() > 0) {
        error = "the game left a link of the core unconnected (see the log)";
        return false;
    }
    engine::Runtime& rt = engine::Runtime::Current();
    auto& input = rt.GetSystem<engine::InputSystem>();
    if (!script.empty() && !input.UseScript(script, error)) return false;
    std::string ignored;
    app::OpenRenderer(true, false, ignored);
    return true;
}

inline LevelSessionOptions Options() {
    LevelSessionOptions options;
    options.quitOnExit = false;
    return options;
}

// Starts `level` (a .tmj path) in the current runtime with `script` (may be empty); false with
// `error` naming the fault.
inline bool Start(const std::string& level, const std::string& script, std::string& error) {
    return Prepare(script, error) &&
           engine::Runtime::Current().GetSystem<LevelSession>().Start(level, Options(), error);
}

// The same for a map already read and changed by the test; `mapDir` is its folder under assets/.
inline bool StartMap(engine::TiledMap map, const std::string& mapDir, const std::string& script,
                     std::string& error) {
    return Prepare(script, error) && engine::Runtime::Current().GetSystem<LevelSession>().StartMap(
                                         std::move(map), mapDir, Options(), error);
}

// Steps the current runtime until the level is won or, with `orDies`, lost, calling `each` after
// every frame; false when `maxFrames` run out first.
template <class F>
bool RunUntil(bool orDies, F&& each, int maxFrames) {
    engine::Runtime& rt = engine::Runtime::Current();
    const LevelSession& session = rt.GetSystem<LevelSession>();
    for (int i = 0; i < maxFrames; ++i) {
        rt.Step();
        each();
        if (session.won() || (orDies && session.died())) return true;
    }
    return false;
}

}  // namespace game_level
