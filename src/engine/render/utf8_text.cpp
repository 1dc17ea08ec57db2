/*
 * Converts between UTF-8 bytes and code points. SequenceAt holds the decoding rules, and its
 * result drives both readers: DecodeUtf8 replaces what it rejects, while IsUtf8 stops there. The
 * encoders work independently of it.
 */
#include "engine/render/utf8_text.h"

namespace engine {

namespace {
// The length of the well-formed sequence at s[i], with its code point; 0 when it is broken.
size_t SequenceAt(std::string_view s, size_t i, char32_t& cp) {
    // The caller must ensure that i is inside s.
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    // The lead byte's high bits give the number of bytes that follow. A stray continuation byte
    // matches no pattern, leaves extra at 0 and is rejected.
    const int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 0;
    cp = extra == 0 ? 0 : b & (0x3F >> extra);
    bool ok = extra != 0 && i + static_cast<size_t>(extra) < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        ok = (c & 0xC0) == 0x80;
        // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    // kMin catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return static_cast<size_t>(extra) + 1;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp;
        const size_t n = SequenceAt(s, i, cp);
        out.push_back(n == 0 ? 0xFFFD : cp);
        // Moving one byte past a bad one lets decoding pick up again at the next valid lead byte.
        i += n == 0 ? 1 : n;
    }
    return out;
}

bool IsUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        const size_t n = SequenceAt(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) out += EncodeUtf8(c);
    return out;
}

}  // namespace engine
