/*
 * Checks bytes against the UTF-8 rules and replaces what is broken. A first pass only measures the
 * valid prefix, so sound input is copied whole, and the rebuilding pass runs only when the first
 * one stopped early.
 */
#include "engine/nrbf/utf8.h"

#include <cstdint>

namespace engine::nrbf {

namespace {

// Length of the well-formed sequence at s[i], or 0 when it is broken (overlong forms,
// surrogates and values past U+10FFFF included).
size_t SequenceLength(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t b = at(i);
    if (b < 0x80) return 1;
    size_t n;
    uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // E0 followed by a byte under A0 would encode a value below U+0800, and ED followed by one
        // above 9F would encode a surrogate.
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // This must precede the continuation checks, as at() has no bounds check.
    if (i + n > s.size()) return 0;
    if (at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
    return n;
}

}  // namespace

std::string DecodeUtf8(std::string_view bytes) {
    size_t valid = 0;
    while (valid < bytes.size()) {
        if (static_cast<uint8_t>(bytes[valid]) < 0x80) {
            ++valid;
            continue;
        }
        size_t n = SequenceLength(bytes, valid);
        if (n == 0) break;
        valid += n;
    }
    if (valid == bytes.size()) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        size_t n = SequenceLength(bytes, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Only the bad byte is skipped, so C3 41 gives U+FFFD and then "A".
            ++i;
        } else {
            out.append(bytes.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace engine::nrbf
