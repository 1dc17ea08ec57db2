/*
 * Maps code points to upper case by range arithmetic, and whole UTF-8 strings by decoding, mapping
 * each code point and encoding again. One code point always gives exactly one, so 0xDF, whose full
 * upper case is two letters, comes back unchanged.
 */
#include "text/text_case.h"

#include "engine/render/utf8_text.h"

namespace text_case {

char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;  // micro sign
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x131) return U'I';  // dotless i
        if (c == 0x17F) return U'S';  // long s
        // Pairs start on even code points, except in 0x139..0x148 and 0x179..0x17E.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x138 || c == 0x149) return c;
        // In most pairs the odd code is the small letter: 0x105 gives 0x104. In the shifted ranges
        // it is the even one: 0x142 gives 0x141.
        return oddUpper ? ((c & 1) == 0 ? c - 1 : c) : ((c & 1) == 1 ? c - 1 : c);
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic
    // These sit 80 above their capitals, not 32: 0x451 gives 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) &&
        (c & 1) == 1)
        return c - 1;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 32;  // full-width Latin
    return c;
}

std::string ToUpper(std::string_view utf8) {
    std::u32string chars = engine::DecodeUtf8(utf8);
    for (char32_t& c : chars) c = ToUpper(c);
    return engine::EncodeUtf8(chars);
}

}  // namespace text_case
