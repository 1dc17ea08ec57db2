#pragma once
// A value that came from outside (a file, the command line, a setting), made fit to be quoted in
// one log line: control bytes escaped, and cut with "..." past maxBytes so a megabyte of text
// never becomes a megabyte of log.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/untrusted_text.h"

namespace engine {

inline constexpr size_t kLogValueBytes = 80;

inline std::string LogValue(std::string_view value, size_t maxBytes = kLogValueBytes) {
    return MessageText(value, maxBytes);
}

}  // namespace engine
