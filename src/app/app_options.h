#pragma once
// Command line of the `fuzzle` executable.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    bool headless = false;
    std::string scene;           // --scene NAME
    std::string level;           // --level PATH
    int frames = -1;             // --frames N (-1: until quit)
    std::string report;          // --report FILE
    std::string dataDir;         // --data-dir DIR
    std::string input;           // --input FILE
    std::string screenshot;      // --screenshot FILE[:N]
    int screenshotEvery = 0;     // N of --screenshot FILE:N (0: last frame only)
    bool help = false;
};

// Parses argv; on a bad command line returns nothing and sets `error` to one line.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
