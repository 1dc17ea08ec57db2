/*
 * Turns a preference map into text and back. FormatPreferences writes a line for each entry from
 * the type name, the quoted key and the value; ParsePreferences cuts the text into lines and gives
 * those that are neither blank nor comments to a LineParser. The two sides must agree on type
 * names, escapes and number format, so a change to one needs the same change in the other.
 */
#include "engine/platform/preference_file.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

void AppendQuoted(std::string& out, std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    out += '"';
    for (char ch : text) {
        // Without the cast a UTF-8 byte such as 0xC3 could be negative where char is signed, and
        // would be escaped as if it were below 0x20.
        auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    // Always two digits, as Quoted expects: 0x1F gives 1 and 15, written as \x1F.
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

std::string FormatFloat(float value) {
    // Shortest text that reads back as the same float.
    char buffer[64];
    // to_chars does not depend on the locale, so the decimal sign is a point everywhere. A whole
    // number such as 3.0f comes out as "3"; the type word at the start of the line keeps it a
    // float.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const char* TypeName(const PreferenceValue& value) {
    // Indexed by the variant's alternative, so the order must be that of PreferenceValue.
    static const char* names[] = {"int", "float", "string"};
    return names[value.index()];
}

// Reads one line; a fault is reported as text, the caller adds the line number.
class LineParser {
  public:
    explicit LineParser(std::string_view line) : s_(line) {}

    // Walks the line once from left to right, with pos_ as the only state. The steps that fail set
    // fault before they return, so an empty result comes with a text.
    std::optional<std::pair<std::string, PreferenceValue>> Parse(std::string& fault) {
        // Word takes lower-case letters only, so "Int" yields an empty word and the fault
        // "expected a type", while "bool" is reported as unknown.
        std::string_view type = Word();
        if (type != "int" && type != "float" && type != "string") {
            fault = type.empty() ? "expected a type" : "unknown type \"" + std::string(type) + "\"";
            return std::nullopt;
        }
        SkipSpaces();
        std::optional<std::string> key = Quoted(fault);
        if (!key) return std::nullopt;
        SkipSpaces();
        if (!Take('=')) {
            fault = "expected '=' after the key";
            return std::nullopt;
        }
        SkipSpaces();
        std::optional<PreferenceValue> value;
        if (type == "string") {
            if (auto text = Quoted(fault)) value = std::move(*text);
        } else {
            value = Number(type == "int", fault);
        }
        if (!value) return std::nullopt;
        SkipSpaces();
        // Catches leftovers such as the x in: int "a" = 5 x
        if (pos_ != s_.size()) {
            fault = "unexpected text after the value";
            return std::nullopt;
        }
        return std::make_pair(std::move(*key), std::move(*value));
    }

  private:
    void SkipSpaces() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    bool Take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::string_view Word() {
        size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] >= 'a' && s_[pos_] <= 'z') ++pos_;
        return s_.substr(start, pos_ - start);
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Expects pos_ at the opening quote and leaves it just after the closing one. Escaped quotes
    // are consumed together with their backslash, so they cannot end the text.
    std::optional<std::string> Quoted(std::string& fault) {
        if (!Take('"')) {
            fault = "expected a quoted text";
            return std::nullopt;
        }
        std::string out;
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as unterminated.
            if (pos_ >= s_.size()) break;
            char e = s_[pos_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'x': {
                    // Both digits must lie inside the line, and a bad first digit makes lo
                    // negative too, so one test covers every case. For \x41 hi is 4 and lo is 1,
                    // giving 65, the letter A.
                    int hi = pos_ + 1 < s_.size() ? HexDigit(s_[pos_]) : -1;
                    int lo = hi >= 0 ? HexDigit(s_[pos_ + 1]) : -1;
                    if (lo < 0) {
                        fault = "bad \\x escape";
                        return std::nullopt;
                    }
                    out += static_cast<char>(hi * 16 + lo);
                    pos_ += 2;
                    break;
                }
                default:
                    fault = std::string("unknown escape \\") + e;
                    return std::nullopt;
            }
        }
        fault = "unterminated quoted text";
        return std::nullopt;
    }

    // The token runs to the next space or tab and must be used up whole: as an int, "12abc" and
    // "1.5" stop early and are refused, and 3000000000 fails as out of range.
    std::optional<PreferenceValue> Number(bool integer, std::string& fault) {
        size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] != ' ' && s_[pos_] != '\t') ++pos_;
        std::string_view token = s_.substr(start, pos_ - start);
        const char* first = token.data();
        const char* last = token.data() + token.size();
        if (integer) {
            int v = 0;
            auto r = std::from_chars(first, last, v);
            // The type of v picks the variant's alternative, so an int line stores an int and a
            // float line a float.
            if (r.ec == std::errc() && r.ptr == last && !token.empty()) return v;
        } else {
            float v = 0;
            auto r = std::from_chars(first, last, v);
            if (r.ec == std::errc() && r.ptr == last && !token.empty()) return v;
        }
        fault = std::string("bad ") + (integer ? "int" : "float") + " value \"" +
                std::string(token) + "\"";
        return std::nullopt;
    }

    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

std::string FormatPreferences(const PreferenceMap& values) {
    std::string out = "# Fuzzle preferences\n";
    for (const auto& [key, value] : values) {
        out += TypeName(value);
        out += ' ';
        AppendQuoted(out, key);
        out += " = ";
        // Just one of the three get_if calls finds its type, so a line gets a single value.
        if (auto* i = std::get_if<int>(&value)) out += std::to_string(*i);
        if (auto* f = std::get_if<float>(&value)) out += FormatFloat(*f);
        if (auto* s = std::get_if<std::string>(&value)) AppendQuoted(out, *s);
        out += '\n';
    }
    return out;
}

bool ParsePreferences(std::string_view text, PreferenceMap& out, std::string* error) {
    // Filled apart from out, which is replaced only after the last line has been read without a
    // fault.
    PreferenceMap values;
    int lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in the error is the one an editor
        // shows.
        ++lineNumber;
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line break leaves nothing to read, which ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on Windows

        size_t first = line.find_first_not_of(" \t");
        // The npos test has to come first, because it is no valid index into line.
        if (first == std::string_view::npos || line[first] == '#') continue;
        std::string fault;
        auto entry = LineParser(line.substr(first)).Parse(fault);
        if (!entry) {
            if (error) *error = "line " + std::to_string(lineNumber) + ": " + fault;
            return false;
        }
        values[std::move(entry->first)] = std::move(entry->second);
    }
    out = std::move(values);
    return true;
}

}  // namespace engine
