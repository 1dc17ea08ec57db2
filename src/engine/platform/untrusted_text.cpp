/*
 * Two single-pass scans over raw bytes, independent of each other: one escapes and shortens text
 * for a message, the other measures bracket depth in JSON. Neither checks that its input is well
 * formed.
 */
#include "engine/platform/untrusted_text.h"

namespace engine {

std::string MessageText(std::string_view raw, size_t maxBytes) {
    static const char* hex = "0123456789ABCDEF";
    bool cut = raw.size() > maxBytes;
    // The limit counts raw bytes, before escaping. A control byte can grow to four characters, so
    // 80 bytes may give 320 plus the dots.
    if (cut) {
        raw = raw.substr(0, maxBytes);
        // Don't end inside a UTF-8 sequence.
        while (!raw.empty() && (static_cast<unsigned char>(raw.back()) & 0xC0) == 0x80)
            raw.remove_suffix(1);
        // With its continuation bytes gone the lead byte goes too, so a multi-byte character at
        // the cut is dropped whole.
        if (!raw.empty() && static_cast<unsigned char>(raw.back()) >= 0xC0) raw.remove_suffix(1);
    }
    std::string out;
    out.reserve(raw.size() + 3);
    for (char ch : raw) {
        auto c = static_cast<unsigned char>(ch);
        if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else if (ch == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            // High digit first: byte 0x1B is written as \x1B.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    if (cut) out += "...";
    return out;
}

int JsonNesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // For [{"a":"]"}] the depth reaches 2, as the bracket in the string is not counted.
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is ignored; going negative would hide the depth of what
            // follows.
            --depth;
        }
    }
    return deepest;
}

}  // namespace engine
