#pragma once
// Strings in the stream are UTF-8. Broken sequences become U+FFFD, as the runtime's decoder
// does, so a damaged string never reaches the game as invalid text.
#include <string>
#include <string_view>

namespace engine::nrbf {

std::string DecodeUtf8(std::string_view bytes);

}  // namespace engine::nrbf
