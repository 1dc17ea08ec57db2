/*
 * Turns the words of the command line into AppOptions, or refuses them with one line of error
 * text. ParseOptions walks the arguments once from left to right, each option taking its own
 * value, and only then checks the clash of --scene with --level, the level file and the output
 * paths. The helpers shorten quoted values, convert numbers and test paths, and they report
 * trouble through their results, so a bad argument comes back as an empty optional.
 */
#include "app/app_options.h"

#include <charconv>
#include <filesystem>

#include "engine/platform/untrusted_text.h"

namespace app {

namespace {
// A value quoted in an error: one short line whatever was typed.
std::string Shown(const std::string& value) {
    return engine::MessageText(value, 60);
}

// Never throws: a name too long for the system is simply no file.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// An output file is refused before the run rather than lost after it: its folder has to exist
// and the name must not be a folder itself.
bool CanWriteTo(const std::string& option, const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    // With an error_code the checks answer false instead of throwing. For the folder that means
    // refusal; for the name itself it means acceptance, which lets a file that doesn't exist yet
    // pass.
    std::error_code ec;
    const fs::path p(path);
    // A bare name such as "out.json" has no parent path, and an empty path is no directory, so the
    // current folder is tested instead.
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    if (!fs::is_directory(folder, ec)) {
        error = option + ": no such folder: " + Shown(folder.string());
        return false;
    }
    if (fs::is_directory(p, ec)) {
        error = option + ": is a folder, not a file: " + Shown(path);
        return false;
    }
    return true;
}

// The whole string has to be used up: "12x" stops at the x and fails, as do "", "+5" and a number
// too big for int. A minus sign is read, so callers check the range themselves.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* Usage() {
    return "usage: fuzzle [--headless] [--scene NAME | --level PATH] [--frames N] [--report FILE]\n"
           "              [--data-dir DIR] [--input FILE] [--screenshot FILE[:N]]";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and steps i past it, so the loop doesn't read it as
        // an option. A missing or empty value, or one starting with "--", is refused; "-5" gets
        // through, and --frames then rejects it by range.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0 || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a later bad option still fails the whole line.
            o.help = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--level") {
            if (!value(o.level)) return std::nullopt;
        } else if (a == "--report") {
            if (!value(o.report)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--input") {
            if (!value(o.input)) return std::nullopt;
            if (!IsFile(o.input)) {
                error = "--input: no such file: " + Shown(o.input);
                return std::nullopt;
            }
        } else if (a == "--frames") {
            std::string v;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number, not \"" + Shown(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
            // FILE:N — digits after the last colon mean "every N frames".
            if (size_t colon = o.screenshot.rfind(':'); colon != std::string::npos) {
                std::string n = o.screenshot.substr(colon + 1);
                // The tail counts as a number only if it is made of digits and signs. "shot.png:5"
                // means shot.png every 5 frames, "shot.png:-3" is an error, and "a:b.png" stays a
                // file name with a colon in it.
                bool number = !n.empty() && n.find_first_not_of("-+0123456789") == std::string::npos;
                if (number && (!ParseInt(n, o.screenshotEvery) || o.screenshotEvery < 1)) {
                    error = "--screenshot FILE:N needs N of 1 or more, not \"" + Shown(n) + "\"";
                    return std::nullopt;
                }
                if (number) o.screenshot.resize(colon);
                // ":5" is a valid number with nothing before the colon, so the name can become
                // empty here.
                if (o.screenshot.empty()) {
                    error = "--screenshot needs a file name";
                    return std::nullopt;
                }
            }
        } else {
            error = "unknown option \"" + Shown(a) + "\"";
            return std::nullopt;
        }
    }
    // Has to wait for the end of the loop, as the two options may come in either order.
    if (!o.scene.empty() && !o.level.empty()) {
        error = "--scene and --level can't be used together";
        return std::nullopt;
    }
    if (!o.level.empty() && !IsFile(o.level)) {
        error = "--level: no such file: " + Shown(o.level);
        return std::nullopt;
    }
    if (!o.report.empty() && !CanWriteTo("--report", o.report, error)) return std::nullopt;
    if (!o.screenshot.empty() && !CanWriteTo("--screenshot", o.screenshot, error))
        return std::nullopt;
    return o;
}

}  // namespace app
