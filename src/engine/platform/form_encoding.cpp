/*
 * Builds form bodies: EncodeForm passes each name and value through FormEncode, so the only bare
 * '&' and '=' are the separators it adds itself.
 */
#include "engine/platform/form_encoding.h"

namespace engine {

std::string FormEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A byte above 0x7F can be negative as char and would index outside the hex table.
        auto c = static_cast<unsigned char>(ch);
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '*' || c == '-' || c == '.' || c == '_';
        if (plain) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first: '&' is 0x26, giving "%26".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string out;
    for (const FormField& field : fields) {
        // Each field adds at least its '=', so out is empty only before the first one.
        if (!out.empty()) out += '&';
        out += FormEncode(field.name);
        out += '=';
        out += FormEncode(field.value);
    }
    return out;
}

}  // namespace engine
