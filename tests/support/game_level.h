#pragma once
// A level played as `fuzzle --level FILE --input SCRIPT` plays it, headless: every type of the
// game registered, the game manager and the level's services (input, touch, game camera and
// output, pointer) from their templates, and the picture the size of the script's window, so a
// solution script that wins here wins in the executable. Tests that include this link fz_app.
#include <string>

#include "app/register_types.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"
#include "player/level_session.h"

namespace game_level {

// Starts `level` (a .tmj path) in the current runtime with `script` (may be empty); false with
// `error` naming the fault.
inline bool Start(const std::string& level, const std::string& script, std::string& error) {
    app::RegisterAllTypes();
    engine::Runtime& rt = engine::Runtime::Current();
    auto& input = rt.GetSystem<engine::InputSystem>();
    if (!script.empty() && !input.UseScript(script, error)) return false;
    auto& renderer = rt.GetSystem<engine::RenderSystem>();
    if (engine::Vector2Int size = input.scriptWindowSize(); size.y > 0) {
        engine::RenderSettings rs;
        rs.backend = engine::RenderSettings::Backend::Null;
        rs.width = size.x;
        rs.height = size.y;
        std::string ignored;
        renderer.Init(rs, ignored);
    }
    input.SetWindowSize(renderer.screenSize());
    LevelSessionOptions options;
    options.quitOnExit = false;
    return rt.GetSystem<LevelSession>().Start(level, options, error);
}

}  // namespace game_level
