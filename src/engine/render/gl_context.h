#pragma once
// The SDL window and its OpenGL 3.3 core (or ES 3.0) context. Offscreen contexts use SDL's
// offscreen video driver (EGL) and need no X server.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/render_settings.h"

struct SDL_Window;

namespace engine {

class SdlDisplayBackend;

class GlContext {
  public:
    // Null with `error` set when no window or context can be made.
    static std::unique_ptr<GlContext> Create(const RenderSettings& settings, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    bool es() const { return es_; }
    bool offscreen() const { return offscreen_; }
    // Window size in pixels (drawable size where it differs, e.g. high-DPI screens).
    Vector2Int drawableSize() const;
    void Swap();

  private:
    GlContext() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
    bool offscreen_ = false;
    std::unique_ptr<SdlDisplayBackend> display_;
};

}  // namespace engine
