#pragma once
// Display and device facts for the game: resolution, full screen, vertical sync, frame rate,
// graphics memory, platform kind, quit request. Game thread only.
//
// Without a backend (headless, or before the renderer has made its window) these are stored
// values: 1920x1080 at 60 Hz, windowed. A resolution or vsync count chosen before a backend is
// attached is applied when it attaches.
#include "engine/platform/display_backend.h"

namespace engine {

class Display {
  public:
    // The renderer attaches its window here and detaches (nullptr) before destroying it.
    // Not owned.
    static void Attach(DisplayBackend* backend);
    static DisplayBackend* backend();

    static DisplayMode CurrentMode();
    static int Width() { return CurrentMode().width; }
    static int Height() { return CurrentMode().height; }
    static int RefreshRate() { return CurrentMode().refreshRate; }

    static bool IsFullScreen() { return FullScreen() != FullScreenMode::Windowed; }
    static FullScreenMode FullScreen();
    // true keeps a full-screen mode already chosen, else picks a full-screen window.
    static void SetFullScreen(bool fullScreen);
    static void SetFullScreenMode(FullScreenMode mode);
    // Sizes of 0 or less are refused with a log line.
    static void SetResolution(int width, int height, FullScreenMode mode);
    static void SetResolution(int width, int height, bool fullScreen);

    // 0 = off, 1..4 = present every n-th vertical blank.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    // Frames per second the loop is held to while vsync is off; 0 or less = as fast as it runs.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The loop calls this at the end of every frame; it sleeps only when vsync is off and a
    // target frame rate is set.
    static void LimitFrame();

    // What the backend reports, else the setting (2048 unless changed).
    static int GraphicsMemoryMB();
    static void SetGraphicsMemoryMB(int megabytes);

    static bool IsDesktopPlatform();
    // What the backend reports; without one, true (both renderers draw full-screen effects).
    static bool SupportsImageEffects();

    // The frame loop stops after the frame in which quit was requested.
    static void RequestQuit();
    static bool QuitRequested();

    // Back to the stored defaults, no backend, no quit request (tests).
    static void Reset();
};

}  // namespace engine
