/*
 * Keeps the display settings in one static state and passes them on to a backend while one is
 * attached. The resolution and vsync setters store the value as well as applying it, so a choice
 * made without a window lasts until Attach. Mode and full-screen getters ask the backend first,
 * because the window may differ from what was chosen, and use the stored values without one.
 */
#include "engine/platform/display.h"

#include <algorithm>
#include <string>

#include "engine/platform/frame_limiter.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
constexpr int kDefaultGraphicsMemoryMB = 2048;

struct DisplayState {
    DisplayBackend* backend = nullptr;
    DisplayMode mode;
    FullScreenMode fullScreen = FullScreenMode::Windowed;
    bool modePending = false;  // chosen while detached, applied on attach
    int vSyncCount = 1;
    int graphicsMemoryMB = kDefaultGraphicsMemoryMB;
    bool quit = false;
    FrameLimiter limiter;
};

DisplayState& State() {
    static DisplayState state;
    return state;
}
}  // namespace

void Display::Attach(DisplayBackend* backend) {
    DisplayState& s = State();
    // The backend must still be alive when it is detached, because its values are read here one
    // last time.
    if (s.backend && !backend) {
        // Keep what the window last showed, so the values stay put after it is gone.
        s.mode = CurrentMode();
        s.fullScreen = s.backend->CurrentFullScreenMode();
    }
    s.backend = backend;
    if (!backend) return;
    // A choice made while detached wins over the new window's own state; without one, the window's
    // state is taken over.
    if (s.modePending) {
        backend->ApplyMode(s.mode.width, s.mode.height, s.fullScreen);
        s.modePending = false;
    } else {
        s.mode = backend->CurrentMode();
        s.fullScreen = backend->CurrentFullScreenMode();
    }
    // Vsync needs no pending flag: the stored count, 1 unless changed, is applied on each attach.
    backend->ApplyVSyncCount(s.vSyncCount);
}

DisplayBackend* Display::backend() {
    return State().backend;
}

DisplayMode Display::CurrentMode() {
    DisplayState& s = State();
    if (!s.backend) return s.mode;
    DisplayMode mode = s.backend->CurrentMode();
    // An unknown rate (0) becomes the default 60, so callers do not get a zero to divide by.
    if (mode.refreshRate <= 0) mode.refreshRate = DisplayMode{}.refreshRate;
    return mode;
}

FullScreenMode Display::FullScreen() {
    DisplayState& s = State();
    return s.backend ? s.backend->CurrentFullScreenMode() : s.fullScreen;
}

void Display::SetFullScreen(bool fullScreen) {
    // Without this check, asking for full screen while in ExclusiveFullScreen would switch to
    // FullScreenWindow.
    if (fullScreen == IsFullScreen()) return;
    SetFullScreenMode(fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

void Display::SetFullScreenMode(FullScreenMode mode) {
    // The size last chosen, not the current one: a full-screen window has the desktop's size,
    // and leaving it should bring back the window the player had.
    DisplayState& s = State();
    SetResolution(s.mode.width, s.mode.height, mode);
}

void Display::SetResolution(int width, int height, FullScreenMode mode) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Display: refused resolution " + std::to_string(width) + "x" +
                     std::to_string(height));
        return;
    }
    DisplayState& s = State();
    // Stored even when a backend applies it, since SetFullScreenMode reads the size back from
    // here.
    s.mode.width = width;
    s.mode.height = height;
    s.fullScreen = mode;
    if (s.backend)
        s.backend->ApplyMode(width, height, mode);
    else
        s.modePending = true;
}

void Display::SetResolution(int width, int height, bool fullScreen) {
    FullScreenMode mode = FullScreenMode::Windowed;
    // An exclusive mode already in use is kept; from a window, true picks FullScreenWindow.
    if (fullScreen) mode = IsFullScreen() ? FullScreen() : FullScreenMode::FullScreenWindow;
    SetResolution(width, height, mode);
}

int Display::VSyncCount() {
    return State().vSyncCount;
}

void Display::SetVSyncCount(int count) {
    DisplayState& s = State();
    // Counts out of range are clamped, not refused: -1 becomes 0 and 9 becomes 4.
    s.vSyncCount = std::clamp(count, 0, 4);
    if (s.backend) s.backend->ApplyVSyncCount(s.vSyncCount);
}

int Display::TargetFrameRate() {
    return State().limiter.targetFrameRate();
}

void Display::SetTargetFrameRate(int framesPerSecond) {
    State().limiter.SetTargetFrameRate(framesPerSecond);
}

void Display::LimitFrame() {
    DisplayState& s = State();
    // With vsync on, presenting already paces the loop, and a second wait could make frames miss
    // their vertical blank.
    if (s.vSyncCount == 0) s.limiter.Wait();
}

int Display::GraphicsMemoryMB() {
    DisplayState& s = State();
    int reported = s.backend ? s.backend->GraphicsMemoryMB() : 0;
    // A backend that reports 0 cannot tell, so the stored setting stands in just as it does
    // without a backend.
    return reported > 0 ? reported : s.graphicsMemoryMB;
}

void Display::SetGraphicsMemoryMB(int megabytes) {
    State().graphicsMemoryMB = megabytes;
}

bool Display::SupportsImageEffects() {
    DisplayState& s = State();
    return s.backend ? s.backend->SupportsImageEffects() : true;
}

bool Display::IsDesktopPlatform() {
#if defined(__ANDROID__)
    return false;
#else
    return true;
#endif
}

void Display::RequestQuit() {
    State().quit = true;
}
bool Display::QuitRequested() {
    return State().quit;
}

void Display::Reset() {
    // The backend pointer is dropped without reading its values or calling it, and the frame
    // limiter loses its target rate too.
    State() = DisplayState{};
}

}  // namespace engine
