/*
 * Reads and changes the size, full-screen state and swap interval of a window it does not own, by
 * direct SDL calls. Nothing is cached, so the answers follow what SDL reports at that moment. A
 * failed change is logged as a warning and not returned, so a caller has to read the mode back to
 * learn what took effect.
 */
#include "engine/platform/sdl_display_backend.h"

#include <SDL.h>

#include <string>

#include "engine/platform/log.h"

namespace engine {

namespace {
// Call it right after the failing SDL call: SDL_GetError gives the latest error, which a further
// call may replace.
void Warn(const char* what) {
    Log::Warning(std::string("Display: ") + what + ": " + SDL_GetError());
}
}  // namespace

DisplayMode SdlDisplayBackend::CurrentMode() {
    DisplayMode mode;
    SDL_GetWindowSize(window_, &mode.width, &mode.height);
    SDL_DisplayMode screen;
    int index = SDL_GetWindowDisplayIndex(window_);
    // The rate is that of the display the window is on, or 0 when it cannot be found.
    mode.refreshRate =
        index >= 0 && SDL_GetCurrentDisplayMode(index, &screen) == 0 ? screen.refresh_rate : 0;
    return mode;
}

FullScreenMode SdlDisplayBackend::CurrentFullScreenMode() {
    Uint32 flags = SDL_GetWindowFlags(window_);
    // The desktop flag includes the SDL_WINDOW_FULLSCREEN bit, so it is compared as a whole and
    // tested first; the other order would report it as exclusive.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
        return FullScreenMode::FullScreenWindow;
    if (flags & SDL_WINDOW_FULLSCREEN) return FullScreenMode::ExclusiveFullScreen;
    return FullScreenMode::Windowed;
}

void SdlDisplayBackend::ApplyMode(int width, int height, FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::Windowed:
            if (SDL_SetWindowFullscreen(window_, 0) != 0) Warn("cannot leave full screen");
            SDL_SetWindowSize(window_, width, height);
            break;
        case FullScreenMode::FullScreenWindow:
            // The size is the one the window returns to when it leaves full screen.
            SDL_SetWindowSize(window_, width, height);
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                Warn("cannot enter full screen");
            break;
        case FullScreenMode::ExclusiveFullScreen: {
            int index = SDL_GetWindowDisplayIndex(window_);
            SDL_DisplayMode wanted{};
            wanted.w = width;
            wanted.h = height;
            SDL_DisplayMode closest;
            // The tests run left to right, so closest is read only once SDL has filled it. After a
            // failure the switch below is still tried, with the display mode the window already
            // had.
            if (index < 0 || !SDL_GetClosestDisplayMode(index, &wanted, &closest) ||
                SDL_SetWindowDisplayMode(window_, &closest) != 0)
                Warn("no display mode near the chosen resolution");
            if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
                Warn("cannot enter full screen");
            break;
        }
    }
}

void SdlDisplayBackend::ApplyVSyncCount(int count) {
    // The swap interval belongs to the current GL context; without one there is nothing to set and
    // no warning.
    if (!SDL_GL_GetCurrentContext()) return;
    // Intervals above 1 are an extension; fall back to every blank rather than none.
    if (SDL_GL_SetSwapInterval(count) == 0) return;
    if (count > 1 && SDL_GL_SetSwapInterval(1) == 0) return;
    Warn("cannot set vertical sync");
}

}  // namespace engine
