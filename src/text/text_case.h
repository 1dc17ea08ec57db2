#pragma once
// Upper case for the scripts the game's texts use: Latin (with Latin-1 and Latin Extended-A, so
// Polish), Greek and Cyrillic. Other characters, kana and Han among them, stay as they are.
#include <string>
#include <string_view>

namespace text_case {

char32_t ToUpper(char32_t c);
std::string ToUpper(std::string_view utf8);

}  // namespace text_case
