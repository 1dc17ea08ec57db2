/*
 * Picks size and backend for the current runtime's renderer, starts it when something is to be
 * drawn or a script sets a size, and passes the resulting size to input.
 */
#include "app/open_renderer.h"

#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/runtime.h"

namespace app {

bool OpenRenderer(bool headless, bool picture, std::string& error) {
    engine::Runtime& rt = engine::Runtime::Current();
    auto& input = rt.GetSystem<engine::InputSystem>();
    auto& renderer = rt.GetSystem<engine::RenderSystem>();
    const engine::Vector2Int scripted = input.scriptWindowSize();
    engine::RenderSettings rs;
    // Width and height fall back separately. An input script has to be loaded before this call for
    // its size to count.
    rs.width = scripted.x > 0 ? scripted.x : headless ? 1364 : 1280;
    rs.height = scripted.y > 0 ? scripted.y : headless ? 896 : 720;
    bool opened = true;
    if (!headless || picture) {
        rs.backend = engine::RenderSettings::Backend::GL;
        rs.offscreen = headless;
        opened = renderer.Init(rs, error);
    } else if (scripted.y > 0) {
        // Nothing is drawn, but the game still sees a screen of the script's size.
        std::string ignored;
        rs.backend = engine::RenderSettings::Backend::Null;
        renderer.Init(rs, ignored);
    }
    // Comes after Init, as the size is read back from the renderer.
    input.SetWindowSize(renderer.screenSize());
    return opened;
}

}  // namespace app
