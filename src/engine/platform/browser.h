#pragma once
// Opens web pages (store, wishlist, social, privacy policy) in the system browser.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Browser {
  public:
    // Hands the link to the system without a shell. Only http and https links are opened;
    // anything else is refused with a log line. False when refused or when the system failed.
    static bool OpenUrl(std::string_view url);

    // "http://" or "https://" (any letter case), something after it, and no spaces or control
    // characters, which no valid link holds and which could confuse the program that opens it.
    static bool IsWebUrl(std::string_view url);

    // Tests replace the system call; an empty function restores it.
    using Opener = std::function<bool(const std::string& url)>;
    static void SetOpener(Opener opener);
};

}  // namespace engine
