/*
 * Checks a link, then hands it to one opener: the function set through SetOpener, or SDL when none
 * is set. OpenUrl runs IsWebUrl first, so neither opener receives a link that fails the check.
 */
#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/platform/log.h"

namespace engine {

namespace {
Browser::Opener& CustomOpener() {
    static Browser::Opener opener;
    return opener;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Control bytes become '?', so a refused link cannot split its log line in two.
std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return out;
}

bool SystemOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Could not open link " + url + ": " + SDL_GetError());
    return false;
}
}  // namespace

bool Browser::IsWebUrl(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Browser::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        Log::Warning("Refused to open link (only http and https links are opened): " +
                     Printable(url));
        return false;
    }
    std::string text(url);
    return CustomOpener() ? CustomOpener()(text) : SystemOpen(text);
}

void Browser::SetOpener(Opener opener) {
    CustomOpener() = std::move(opener);
}

}  // namespace engine
