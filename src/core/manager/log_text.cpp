/*
 * Writes a float with std::to_chars, which adds no terminating zero.
 */
#include "core/manager/log_text.h"

#include <charconv>

std::string FloatText(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
