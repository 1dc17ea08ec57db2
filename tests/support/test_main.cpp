#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/files.h"
#include "engine/platform/hook.h"
#include "engine/platform/log.h"

namespace {

// A hook a test filled must not reach the next test, whichever hook it was.
class ResetHooksAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::HookBase::ResetAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests assert on log lines through LogCapture; keep the console to errors only.
    // No test needs a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Saves and preferences of tests never touch the user's real data folder.
    auto data = std::filesystem::temp_directory_path() / ("fuzzle-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    engine::Files::SetDataFolder(data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetHooksAfterEachTest);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return rc;
}
