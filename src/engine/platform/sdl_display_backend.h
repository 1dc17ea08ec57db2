#pragma once
// DisplayBackend over an SDL window, for a renderer that owns one. Attach it to Display after
// the window (and, for vsync, its GL context) exists; detach before destroying the window.
#include "engine/platform/display_backend.h"

struct SDL_Window;

namespace engine {

class SdlDisplayBackend : public DisplayBackend {
  public:
    explicit SdlDisplayBackend(SDL_Window* window) : window_(window) {}

    DisplayMode CurrentMode() override;
    FullScreenMode CurrentFullScreenMode() override;
    void ApplyMode(int width, int height, FullScreenMode mode) override;
    void ApplyVSyncCount(int count) override;

  private:
    SDL_Window* window_;  // not owned
};

}  // namespace engine
