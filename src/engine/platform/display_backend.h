#pragma once
// What Display needs from whoever owns the window (the renderer). Display works without one:
// until a backend is attached, every value is a plain stored setting.
namespace engine {

enum class FullScreenMode {
    ExclusiveFullScreen,  // the monitor switches to the chosen resolution
    FullScreenWindow,     // a borderless window covering the desktop
    Windowed,
};

struct DisplayMode {
    int width = 1920;
    int height = 1080;
    int refreshRate = 60;  // Hz
};

class DisplayBackend {
  public:
    virtual ~DisplayBackend() = default;

    // The window's size in pixels and the refresh rate of the monitor it is on (0: unknown).
    virtual DisplayMode CurrentMode() = 0;
    virtual FullScreenMode CurrentFullScreenMode() = 0;
    virtual void ApplyMode(int width, int height, FullScreenMode mode) = 0;
    // Swap interval: 0 off, n = present every n-th vertical blank.
    virtual void ApplyVSyncCount(int count) = 0;
    // Graphics memory in MB, or 0 when the backend cannot tell.
    virtual int GraphicsMemoryMB() { return 0; }
    // Whether full-screen image effects (drawing the picture again through a material) work.
    virtual bool SupportsImageEffects() { return true; }
};

}  // namespace engine
