#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/log.h"

int main(int argc, char** argv) {
    // Tests assert on log lines through LogCapture; keep the console to errors only.
    // No test needs a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
