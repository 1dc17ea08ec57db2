/*
 * Builds the path by walking the text of relative one slash-separated component at a time and
 * appending to base. Checks on the whole text run first, then each component is tested in the
 * loop. A refusal leaves through Refuse, which fills the optional message and returns nullopt.
 */
#include "engine/platform/safe_path.h"

namespace engine {

namespace {
std::optional<std::filesystem::path> Refuse(std::string* error, std::string_view relative,
                                            const char* reason) {
    if (error) {
        *error = "refused path \"";
        // The name may hold a NUL; keep the message printable.
        for (char c : relative) *error += c == '\0' ? '?' : c;
        *error += "\": ";
        *error += reason;
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::filesystem::path> JoinUnder(const std::filesystem::path& base,
                                               std::string_view relative, std::string* error) {
    if (relative.empty()) return Refuse(error, relative, "empty name");
    if (relative.find('\0') != std::string_view::npos) return Refuse(error, relative, "NUL byte");
    // A backslash is a separator on Windows; refusing it keeps the rule the same everywhere.
    if (relative.find('\\') != std::string_view::npos) return Refuse(error, relative, "backslash");
    if (relative.front() == '/') return Refuse(error, relative, "absolute path");

    std::filesystem::path result = base;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        // Only a component that is exactly ".." is refused; a name such as "a..b" passes.
        if (part == "..") return Refuse(error, relative, "\"..\" component");
        // Empty and "." components add nothing, so "a//./b" gives base/a/b.
        if (!part.empty() && part != ".") result /= std::filesystem::path(std::string(part));
        start = end + 1;
    }
    // Reached by text such as "." or "./", where each component was skipped.
    if (result == base) return Refuse(error, relative, "names no file or folder");
    return result;
}

}  // namespace engine
