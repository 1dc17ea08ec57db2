// Where the game keeps per-user files, and the user's desktop folder.
#include <SDL.h>

#include <cstdlib>
#include <sstream>

#include "engine/platform/files.h"

namespace engine {

namespace {
// An empty path means no override is set.
std::filesystem::path& OverrideFolder() {
    static std::filesystem::path folder;
    return folder;
}

// With HOME unset or empty this gives ".", so paths built on it are relative to the working
// directory.
std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
}

std::filesystem::path DefaultDataFolder() {
    // SDL creates the folder as well and returns its path with a trailing slash, which is stripped
    // below.
    if (char* pref = SDL_GetPrefPath("Fuzzle", "Fuzzle")) {
        std::string text = pref;
        // SDL allocated the string, so it is copied first and then released with SDL_free.
        SDL_free(pref);
        while (text.size() > 1 && text.back() == '/') text.pop_back();
        return text;
    }
    // SDL could not make its folder (no home, read-only home); point at the same place anyway so
    // the failure shows up, with the file name, when something is written there.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    std::filesystem::path base =
        xdg && *xdg == '/' ? std::filesystem::path(xdg) : HomeFolder() / ".local" / "share";
    return base / "Fuzzle" / "Fuzzle";
}

// One "XDG_DESKTOP_DIR=..." line of user-dirs.dirs; its value is "$HOME/..." or an absolute path.
std::filesystem::path DesktopFromUserDirs(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    // A later usable entry replaces an earlier one; empty at the end means none was usable.
    std::filesystem::path found;
    while (std::getline(lines, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string key = "XDG_DESKTOP_DIR=";
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string raw = line.substr(start + key.size());
        while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ')) raw.pop_back();
        if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"')
            raw = raw.substr(1, raw.size() - 2);
        std::string value;
        for (size_t i = 0; i < raw.size(); ++i) {
            // The backslash is dropped and the character after it kept, whatever it is.
            if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
            value += raw[i];
        }
        if (value.rfind("$HOME", 0) == 0) {
            std::string rest = value.substr(5);
            // "$HOMEwork/x" leaves "work/x": that is not a folder under home, so the line is
            // skipped.
            if (!rest.empty() && rest.front() != '/') continue;
            // "$HOME/Desk" leaves "/Desk". The slash is cut because joining an absolute path with
            // operator/ would discard the home folder.
            found = rest.empty() ? HomeFolder() : HomeFolder() / rest.substr(1);
        } else if (!value.empty() && value.front() == '/') {
            found = value;
        }
    }
    return found;
}
}  // namespace

std::filesystem::path Files::DataFolder() {
    if (!OverrideFolder().empty()) return OverrideFolder();
    // Worked out once, on the first call without an override, so later changes to the environment
    // have no effect. The override is looked at on each call and can change at any time.
    static const std::filesystem::path folder = DefaultDataFolder();
    return folder;
}

void Files::SetDataFolder(std::filesystem::path path) {
    OverrideFolder() = std::move(path);
}

std::filesystem::path Files::DesktopFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path configFolder =
        config && *config == '/' ? std::filesystem::path(config) : HomeFolder() / ".config";
    // A file that cannot be read, or that has no usable entry, leads to the Desktop folder under
    // home.
    if (auto text = Read(configFolder / "user-dirs.dirs")) {
        std::filesystem::path desktop = DesktopFromUserDirs(*text);
        if (!desktop.empty()) return desktop;
    }
    return HomeFolder() / "Desktop";
}

}  // namespace engine
