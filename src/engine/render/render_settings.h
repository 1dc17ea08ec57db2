#pragma once
// How the app starts the renderer (RenderSystem::Init).
#include <string>

namespace engine {

struct RenderSettings {
    enum class Backend { Null, GL };
    Backend backend = Backend::Null;
    // GL without a visible window: SDL's offscreen driver (EGL), for tests and screenshots.
    bool offscreen = false;
    // Window (or offscreen screen) size; 0 keeps the default (1280 x 720, or for the Null
    // backend the display's current mode).
    int width = 0;
    int height = 0;
    std::string title = "Fuzzle";
    bool vsync = true;
    bool fullscreen = false;
    bool resizable = true;
    // Ask for an OpenGL ES 3.0 context instead of desktop GL 3.3 core (phones; shader checks).
    bool gles = false;
};

}  // namespace engine
