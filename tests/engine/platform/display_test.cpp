/*
 * Tests the Display settings in two situations: headless, where they are plain stored values, and
 * with a backend attached, where the window answers instead. FakeWindow records what Display
 * applies and lets a test change the window behind its back; the last test repeats the main steps
 * on a hidden SDL window. Display is static state, so the fixture resets it around each test, and
 * a test that attaches a backend detaches it before that object goes out of scope. FrameLimiter is
 * tested here too, on made-up times and without sleeping.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/display.h"
#include "engine/platform/frame_limiter.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl_display_backend.h"

namespace engine {
namespace {

class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override { Display::Reset(); }
    void TearDown() override { Display::Reset(); }
};

// Stands in for the renderer's window.
class FakeWindow : public DisplayBackend {
  public:
    DisplayMode CurrentMode() override { return mode; }
    FullScreenMode CurrentFullScreenMode() override { return fullScreen; }
    // Leaves refreshRate alone, so a rate set by a test survives a change of resolution.
    void ApplyMode(int width, int height, FullScreenMode m) override {
        ++modeCalls;
        mode.width = width;
        mode.height = height;
        fullScreen = m;
    }
    void ApplyVSyncCount(int count) override { vSync = count; }
    int GraphicsMemoryMB() override { return memory; }

    // The refresh rate of 0 stands for unknown. The size differs from the headless 1920 x 1080, so
    // a test can tell which of the two Display is reporting.
    DisplayMode mode{1024, 768, 0};
    FullScreenMode fullScreen = FullScreenMode::Windowed;
    int modeCalls = 0;
    // No valid count is negative, so -1 shows that ApplyVSyncCount has not been called, which 0
    // could not.
    int vSync = -1;
    int memory = 0;
};

TEST_F(DisplayTest, HeadlessDefaultsAreStoredValues) {
    EXPECT_EQ(Display::Width(), 1920);
    EXPECT_EQ(Display::Height(), 1080);
    EXPECT_EQ(Display::RefreshRate(), 60);
    EXPECT_FALSE(Display::IsFullScreen());
    EXPECT_EQ(Display::VSyncCount(), 1);
    EXPECT_EQ(Display::TargetFrameRate(), 0);
    EXPECT_EQ(Display::GraphicsMemoryMB(), 2048);
    EXPECT_TRUE(Display::IsDesktopPlatform());
    EXPECT_FALSE(Display::QuitRequested());
    Display::RequestQuit();
    EXPECT_TRUE(Display::QuitRequested());
}

TEST_F(DisplayTest, HeadlessSettingsAreKept) {
    // With true and no full-screen mode chosen so far, the mode becomes FullScreenWindow; the call
    // further down shows that true does not override an exclusive mode already in force.
    Display::SetResolution(1365, 1024, true);
    EXPECT_EQ(Display::Width(), 1365);
    EXPECT_EQ(Display::Height(), 1024);
    EXPECT_EQ(Display::FullScreen(), FullScreenMode::FullScreenWindow);

    Display::SetFullScreenMode(FullScreenMode::ExclusiveFullScreen);
    Display::SetResolution(800, 600, true);  // keeps the full-screen mode already chosen
    EXPECT_EQ(Display::FullScreen(), FullScreenMode::ExclusiveFullScreen);
    Display::SetFullScreen(false);
    EXPECT_EQ(Display::FullScreen(), FullScreenMode::Windowed);
    EXPECT_EQ(Display::Width(), 800);

    LogCapture log;
    // A zero or negative side refuses the whole call with one warning each, so the width stays at
    // the 800 set before.
    Display::SetResolution(0, 600, false);
    Display::SetResolution(800, -1, false);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(Display::Width(), 800);

    // The count is clamped to 0..4: 7 becomes 4 and -1 becomes 0. A negative frame rate below
    // likewise becomes 0, which is also the default.
    Display::SetVSyncCount(7);
    EXPECT_EQ(Display::VSyncCount(), 4);
    Display::SetVSyncCount(-1);
    EXPECT_EQ(Display::VSyncCount(), 0);
    Display::SetTargetFrameRate(45);
    EXPECT_EQ(Display::TargetFrameRate(), 45);
    Display::SetTargetFrameRate(-1);
    EXPECT_EQ(Display::TargetFrameRate(), 0);
    Display::SetGraphicsMemoryMB(1024);
    EXPECT_EQ(Display::GraphicsMemoryMB(), 1024);
}

TEST_F(DisplayTest, BackendGetsWhatWasChosenBeforeItAttached) {
    FakeWindow window;
    // Chosen while headless, so Attach has to pass it on: the fake's vSync goes from -1 to 0.
    Display::SetVSyncCount(0);
    Display::Attach(&window);
    EXPECT_EQ(window.modeCalls, 0);  // nothing chosen yet: the window keeps its size
    EXPECT_EQ(window.vSync, 0);
    EXPECT_EQ(Display::Width(), 1024);
    EXPECT_EQ(Display::RefreshRate(), 60);  // an unknown rate reads as 60
    Display::Attach(nullptr);

    // This resolution is set with nothing attached, so it is only remembered. Attaching the second
    // window then applies it in a single ApplyMode call, size and mode together.
    Display::SetResolution(640, 480, FullScreenMode::FullScreenWindow);
    FakeWindow second;
    Display::Attach(&second);
    EXPECT_EQ(second.modeCalls, 1);
    EXPECT_EQ(second.mode.width, 640);
    EXPECT_EQ(second.fullScreen, FullScreenMode::FullScreenWindow);
    Display::Attach(nullptr);
}

TEST_F(DisplayTest, AttachedBackendIsTheTruth) {
    FakeWindow window;
    window.mode.refreshRate = 144;
    window.memory = 8192;
    // From here the getters ask the window on each call, which is why the direct changes to its
    // fields below show up without Display being told.
    Display::Attach(&window);
    EXPECT_EQ(Display::RefreshRate(), 144);
    EXPECT_EQ(Display::GraphicsMemoryMB(), 8192);

    Display::SetResolution(1280, 720, FullScreenMode::Windowed);
    EXPECT_EQ(window.mode.width, 1280);
    window.mode.width = 1300;  // the user dragged the window edge
    EXPECT_EQ(Display::Width(), 1300);
    window.fullScreen = FullScreenMode::FullScreenWindow;
    EXPECT_TRUE(Display::IsFullScreen());
    Display::SetVSyncCount(2);
    EXPECT_EQ(window.vSync, 2);

    Display::Attach(nullptr);  // the values stay as the window left them
    EXPECT_EQ(Display::Width(), 1300);
    EXPECT_EQ(Display::RefreshRate(), 144);
    EXPECT_TRUE(Display::IsFullScreen());
    // Unlike size, rate and mode, the memory size is not taken over from the window: 8192 gives
    // way to the headless 2048 on detaching.
    EXPECT_EQ(Display::GraphicsMemoryMB(), 2048);
}

TEST(FrameLimiter, SpacesFramesOnePeriodApart) {
    using namespace std::chrono;
    using ms = milliseconds;
    FrameLimiter limiter;
    // Times are offsets from a fixed zero point, so the results do not depend on how fast the
    // machine runs.
    const FrameLimiter::Clock::time_point t0{};
    EXPECT_EQ(limiter.DelayAt(t0), ms(0));  // off by default

    limiter.SetTargetFrameRate(50);  // 20 ms
    struct Step {
        int endOfFrame;  // ms after t0
        int delay;       // ms
    };
    // The steps share one limiter, so their order matters: each delay depends on the schedule the
    // earlier ones left. A frame 10 ms late (70 against 60) keeps the 20 ms grid, but one 100 ms
    // late (200 against 100) restarts it, so no burst of unwaited frames follows to catch up.
    const Step steps[] = {
        {0, 0},    // first frame: starts the schedule, next at 20
        {5, 15},   // a quick frame waits for 20; next at 40
        {26, 14},  // ended at 26, waits until 40; next at 60
        {70, 0},   // 10 ms late: no wait, schedule kept; next at 80
        {75, 5},   // catches up; next at 100
        {200, 0},  // far behind: a new schedule from 200; next at 220
        {210, 10},
    };
    for (const Step& s : steps)
        EXPECT_EQ(duration_cast<ms>(limiter.DelayAt(t0 + ms(s.endOfFrame))), ms(s.delay))
            << "frame ending at " << s.endOfFrame;
}

TEST_F(DisplayTest, SdlWindowBackend) {
    // A machine without a usable video driver skips the test instead of failing it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("display test", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The inner scope ends the backend's life before the window it was given is destroyed.
        SdlDisplayBackend backend(window);
        Display::Attach(&backend);
        EXPECT_EQ(Display::Width(), 640);
        EXPECT_EQ(Display::Height(), 480);
        EXPECT_GT(Display::RefreshRate(), 0);
        Display::SetResolution(800, 600, FullScreenMode::Windowed);
        EXPECT_EQ(Display::Width(), 800);
        EXPECT_EQ(Display::Height(), 600);
        EXPECT_FALSE(Display::IsFullScreen());
        // Coming from windowed, plain true picks FullScreenWindow, not the exclusive mode.
        Display::SetFullScreen(true);
        EXPECT_EQ(Display::FullScreen(), FullScreenMode::FullScreenWindow);
        Display::SetFullScreen(false);
        EXPECT_FALSE(Display::IsFullScreen());
        EXPECT_EQ(Display::Width(), 800);  // the window comes back at the size it had
        EXPECT_EQ(Display::Height(), 600);
        Display::Attach(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
