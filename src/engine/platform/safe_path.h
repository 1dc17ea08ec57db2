#pragma once
// Joins a trusted base folder with a name that came from outside (a level file, a command line,
// a setting) so the result cannot point anywhere but inside that folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// base / relative, or nothing when relative is empty, absolute, contains a NUL or a backslash,
// or has a ".." component. The check is on the text only: links inside base are trusted.
// When refused and error is given, it receives the reason.
std::optional<std::filesystem::path> JoinUnder(const std::filesystem::path& base,
                                               std::string_view relative,
                                               std::string* error = nullptr);

}  // namespace engine
