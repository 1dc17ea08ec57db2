/*
 * Translates between keys and the names used for them in text. Both directions walk one table,
 * built on first use, whose order decides which name a key is given when it has several. The key
 * values themselves are SDL scancodes, which the assertions check at compile time, so other code
 * can cast between the two without a lookup.
 */
#include "engine/input/key.h"

#include <SDL2/SDL_scancode.h>

#include <vector>

#include "engine/input/name_match.h"

namespace engine {

// The SDL backend hands raw scancodes to the input state as key codes, so the two numberings must
// agree. These checks sample the ends of runs in the enum: an enumerator added or lost in the
// middle of a run shifts those after it and breaks the build instead of silently remapping keys.
static_assert(kKeyCount == SDL_NUM_SCANCODES);
static_assert(static_cast<int>(Key::A) == SDL_SCANCODE_A);
static_assert(static_cast<int>(Key::Z) == SDL_SCANCODE_Z);
// SDL puts 0 after 9 in the digit row, and the table below counts on that order.
static_assert(static_cast<int>(Key::Alpha0) == SDL_SCANCODE_0);
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE);
static_assert(static_cast<int>(Key::Backslash) == SDL_SCANCODE_BACKSLASH);
static_assert(static_cast<int>(Key::CapsLock) == SDL_SCANCODE_CAPSLOCK);
static_assert(static_cast<int>(Key::F12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(Key::PageDown) == SDL_SCANCODE_PAGEDOWN);
static_assert(static_cast<int>(Key::NumLock) == SDL_SCANCODE_NUMLOCKCLEAR);
static_assert(static_cast<int>(Key::KeypadEnter) == SDL_SCANCODE_KP_ENTER);
// The keypad follows the same pattern, with 0 after 9 and the period next.
static_assert(static_cast<int>(Key::Keypad0) == SDL_SCANCODE_KP_0);
static_assert(static_cast<int>(Key::KeypadPeriod) == SDL_SCANCODE_KP_PERIOD);
static_assert(static_cast<int>(Key::LeftShift) == SDL_SCANCODE_LSHIFT);
static_assert(static_cast<int>(Key::RightGui) == SDL_SCANCODE_RGUI);

namespace {

// Holds a view and not a copy, so names must outlive the table; the string literals used here do.
struct Named {
    std::string_view name;
    Key key;
};

// Built once: every named key, in enum order, plus a few aliases after them.
const std::vector<Named>& Names() {
    // A function static is initialized on the first call, once even if several threads arrive
    // together, and is not changed afterwards.
    static const std::vector<Named> names = [] {
        std::vector<Named> n;
        constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        // Relies on the letters being consecutive: i = 2 pairs "C" with Key::A + 2, which is
        // Key::C. The one-letter views point into the literal, so they stay valid after this
        // lambda returns.
        for (int i = 0; i < 26; ++i)
            n.push_back({kLetters.substr(static_cast<size_t>(i), 1),
                         static_cast<Key>(static_cast<int>(Key::A) + i)});
        constexpr std::string_view kAlpha[] = {"Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5",
                                               "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Alpha0"};
        // Starts at Alpha1 and ends at Alpha0, matching the scancode order: i = 9 pairs "Alpha0"
        // with Key::Alpha1 + 9.
        for (int i = 0; i < 10; ++i)
            n.push_back({kAlpha[i], static_cast<Key>(static_cast<int>(Key::Alpha1) + i)});
        const Named rest[] = {
            {"Return", Key::Return},
            {"Escape", Key::Escape},
            {"Backspace", Key::Backspace},
            {"Tab", Key::Tab},
            {"Space", Key::Space},
            {"Minus", Key::Minus},
            {"Equals", Key::Equals},
            {"LeftBracket", Key::LeftBracket},
            {"RightBracket", Key::RightBracket},
            {"Backslash", Key::Backslash},
            {"Semicolon", Key::Semicolon},
            {"Apostrophe", Key::Apostrophe},
            {"Grave", Key::Grave},
            {"Comma", Key::Comma},
            {"Period", Key::Period},
            {"Slash", Key::Slash},
            {"CapsLock", Key::CapsLock},
            {"F1", Key::F1},
            {"F2", Key::F2},
            {"F3", Key::F3},
            {"F4", Key::F4},
            {"F5", Key::F5},
            {"F6", Key::F6},
            {"F7", Key::F7},
            {"F8", Key::F8},
            {"F9", Key::F9},
            {"F10", Key::F10},
            {"F11", Key::F11},
            {"F12", Key::F12},
            {"PrintScreen", Key::PrintScreen},
            {"ScrollLock", Key::ScrollLock},
            {"Pause", Key::Pause},
            {"Insert", Key::Insert},
            {"Home", Key::Home},
            {"PageUp", Key::PageUp},
            {"Delete", Key::Delete},
            {"End", Key::End},
            {"PageDown", Key::PageDown},
            {"Right", Key::Right},
            {"Left", Key::Left},
            {"Down", Key::Down},
            {"Up", Key::Up},
            {"NumLock", Key::NumLock},
            {"KeypadDivide", Key::KeypadDivide},
            {"KeypadMultiply", Key::KeypadMultiply},
            {"KeypadMinus", Key::KeypadMinus},
            {"KeypadPlus", Key::KeypadPlus},
            {"KeypadEnter", Key::KeypadEnter},
            {"Keypad1", Key::Keypad1},
            {"Keypad2", Key::Keypad2},
            {"Keypad3", Key::Keypad3},
            {"Keypad4", Key::Keypad4},
            {"Keypad5", Key::Keypad5},
            {"Keypad6", Key::Keypad6},
            {"Keypad7", Key::Keypad7},
            {"Keypad8", Key::Keypad8},
            {"Keypad9", Key::Keypad9},
            {"Keypad0", Key::Keypad0},
            {"KeypadPeriod", Key::KeypadPeriod},
            {"LeftCtrl", Key::LeftCtrl},
            {"LeftShift", Key::LeftShift},
            {"LeftAlt", Key::LeftAlt},
            {"LeftGui", Key::LeftGui},
            {"RightCtrl", Key::RightCtrl},
            {"RightShift", Key::RightShift},
            {"RightAlt", Key::RightAlt},
            {"RightGui", Key::RightGui},
            // Aliases (read, never written).
            {"Enter", Key::Return},
            {"1", Key::Alpha1},
            {"2", Key::Alpha2},
            {"3", Key::Alpha3},
            {"4", Key::Alpha4},
            {"5", Key::Alpha5},
            {"6", Key::Alpha6},
            {"7", Key::Alpha7},
            {"8", Key::Alpha8},
            {"9", Key::Alpha9},
            {"0", Key::Alpha0},
        };
        // The aliases are at the end of this block and so at the end of the table. KeyName stops
        // at the first match, and therefore gives "Return" and not "Enter", "Alpha1" and not "1".
        // A new alias has to go after the main name of its key.
        n.insert(n.end(), std::begin(rest), std::end(rest));
        return n;
    }();
    return names;
}

}  // namespace

// Compares whole names, ignoring the case of ASCII letters, so "enter" gives Key::Return and "5"
// gives Key::Alpha5. A name that is not in the table, an empty one included, gives nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
    for (const Named& n : Names())
        if (EqualsIgnoringCase(n.name, name)) return n.key;
    return std::nullopt;
}

// For a key with a name, KeyFromName turns the result back into the same key. Scancodes missing
// from the table give an empty view, so callers that print the result need to allow for that.
std::string_view KeyName(Key key) {
    for (const Named& n : Names())
        if (n.key == key) return n.name;
    return {};
}

}  // namespace engine
