#pragma once
// The text form of the preference store, one key a line:
//
//   # Fuzzle preferences
//   float "music vol" = 0.5
//   int "show grid" = 1
//   string "language" = "English"
//
// Keys and string values are quoted; a backslash escapes '"' and '\', and writes line breaks,
// tabs and other control bytes as \n, \r, \t and \xHH. Other bytes (UTF-8 text) are kept as they
// are, so the file stays readable and editable by hand. Blank lines and lines starting with '#'
// are ignored; when a key appears twice the later line wins.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

std::string FormatPreferences(const PreferenceMap& values);

// Fills out and returns true, or returns false with error = "line N: <fault>" and out untouched.
bool ParsePreferences(std::string_view text, PreferenceMap& out, std::string* error = nullptr);

}  // namespace engine
