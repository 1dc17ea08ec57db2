#pragma once
// UTF-8 text as code points and back, for the text writers and text meshes.
#include <string>
#include <string_view>

namespace engine {

// Broken or overlong sequences become U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
// Whether every sequence is well formed (no overlong forms, surrogates or values past U+10FFFF).
bool IsUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t codePoint);

}  // namespace engine
