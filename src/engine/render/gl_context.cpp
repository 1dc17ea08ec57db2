#include "engine/render/gl_context.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstring>

#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl_display_backend.h"

namespace engine {

namespace {
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const RenderSettings& settings, std::string& error) {
    std::unique_ptr<GlContext> c(new GlContext());
    c->es_ = settings.gles;
    c->offscreen_ = settings.offscreen;

    // The driver is picked when video starts; a window already open elsewhere keeps its own.
    const bool pickDriver = settings.offscreen && !SDL_WasInit(SDL_INIT_VIDEO);
    if (pickDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (pickDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "offscreen") == 0) c->offscreen_ = true;

    SDL_GL_ResetAttributes();
    if (c->es_) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth or stencil for the window: the game never tests depth, and passes with masks
    // get a stencil of their own.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Video and the GL library stay loaded for the rest of the process: SDL unloads the
    // driver with the last GL window, and Mesa leaks a little on every unload (and takes a
    // while to load again), which tests that open many windows would pay for.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = std::string("cannot load OpenGL: ") + SDL_GetError();
        return nullptr;
    }

    int w = settings.width > 0 ? settings.width : kDefaultWidth;
    int h = settings.height > 0 ? settings.height : kDefaultHeight;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (settings.resizable && !settings.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen && !settings.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    c->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!c->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    c->context_ = SDL_GL_CreateContext(c->window_);
    if (!c->context_) {
        error = std::string("cannot create an OpenGL ") + (c->es_ ? "ES 3.0" : "3.3 core") +
                " context: " + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(c->window_, c->context_);
    const int needed = c->es_ ? 30 : 33;
    if (epoxy_gl_version() < needed) {
        error = "OpenGL version " + std::to_string(epoxy_gl_version()) + " is too old";
        return nullptr;
    }
    Log::Info(std::string("Renderer: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              (c->offscreen_ ? " (offscreen)" : ""));

    // The display's facts (size, full screen, vsync) now come from this window. An offscreen
    // surface has no vertical blank to wait for.
    Display::SetVSyncCount(settings.vsync && !c->offscreen_ ? 1 : 0);
    c->display_ = std::make_unique<SdlDisplayBackend>(c->window_);
    Display::Attach(c->display_.get());
    return c;
}

GlContext::~GlContext() {
    if (display_ && Display::backend() == display_.get()) Display::Attach(nullptr);
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
}

Vector2Int GlContext::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    return {w > 0 ? w : 1, h > 0 ? h : 1};
}

void GlContext::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
