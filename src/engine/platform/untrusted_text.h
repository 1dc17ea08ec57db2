#pragma once
// Helpers for text that comes from files or the command line.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Such text made fit for a one-line message: control bytes are written as \n, \t or \xHH, and
// text longer than maxBytes is cut with "..." (a 10 MB word must not become a 10 MB log line).
std::string MessageText(std::string_view raw, size_t maxBytes = 80);

// The deepest nesting of lists and objects in JSON text (strings skipped), counted without
// parsing, so a reader can refuse a file before recursive work on it runs out of stack.
int JsonNesting(std::string_view text);
// Deeper JSON than this is refused by every reader of game files.
inline constexpr int kMaxJsonNesting = 1024;

}  // namespace engine
