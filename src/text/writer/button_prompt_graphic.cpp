/*
 * Turns a prompt's code into an animation clip: the connected devices give a platform, a fixed
 * table gives a clip name, and both join the language in a resource path. GetButtonArt ties these
 * steps together and turns to English when the current language has no such file. The platform is
 * worked out anew for each path, so a change of device or mouse mode counts from the next call.
 */
#include "text/writer/button_prompt_graphic.h"

#include <array>
#include <utility>

#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "text/language_list.h"
#include "text/text_case.h"

namespace {

// Keys are UTF-8 strings, as several codes take two or three bytes; a lookup must pass the whole
// character, not its first byte.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kClips{{
    {"S", "START"},
    {"R", "RT"},
    {"L", "LT"},
    {"\xC2\xAE", "RB"},          // ®
    {"\xC2\xAC", "LB"},          // ¬
    {"\xE2\x80\xA1", "SPACE"},   // ‡
    {"\xE2\x82\xAC", "DELETE"},  // €
    {"\xE2\x80\xB0", "RETURN"},  // ‰
    {"\xEF\xAC\x82", "AKEY"},    // ﬂ
    {"D", "DKEY"},
    {"<", "LEFT"},
    {">", "RIGHT"},
    {"C", "CKEY"},
    {"P", "PKEY"},
    {"E", "ESC"},
    {"\xE2\x89\x88", "LEAVE"},       // ≈
    {"\xCF\x80", "RIGHTCLICK"},      // π
    {"\xC3\x9F", "SCROLL"},          // ß
    {"\xC2\xA5", "LEFTCLICK"},       // ¥
    {"\xC3\xB8", "SELECT"},          // ø
}};

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != s.npos; }

}  // namespace

std::string ButtonPrompGraphic::ClipName(std::string_view code) {
    for (const auto& [c, name] : kClips)
        if (c == code) return std::string(name);
    return std::string(code);
}

std::string ButtonPrompGraphic::ClipPath(const std::string& language, const std::string& key) {
    return "buttons/" + language + "/" + GetPlatform() + "_" + ClipName(key);
}

std::shared_ptr<engine::AnimationClip> ButtonPrompGraphic::GetButtonArt(const std::string& key) {
    std::string path = ClipPath(LanguageList::CurrentLanguage(), key);
    // The test needs the extension, the load goes without it. For key "S" on xbox in French,
    // buttons/French/xbox_START.json is looked for; if it is absent, buttons/English/xbox_START is
    // loaded with no further test.
    if (!engine::Resources::FileExists(path + ".json")) path = ClipPath("English", key);
    return engine::Resources::Load<engine::AnimationClip>(path);
}

std::string ButtonPrompGraphic::GetPlatform() {
    const GameManager* gm = GameManager::Instance.get();
    std::vector<std::string> names;
    for (const engine::InputDevice& d : engine::Input::devices()) names.push_back(d.name);
    // Without a game manager, mouse mode counts as off and the devices decide.
    return GetPlatform(gm && gm->mouseMode, names);
}

std::string ButtonPrompGraphic::GetPlatform(bool mouseMode,
                                            const std::vector<std::string>& deviceNames) {
    if (mouseMode) return "android";
    bool pad = false;
    // Any device named neither Mouse nor Keyboard counts as a pad. This test is case-sensitive,
    // unlike the one for the pad's make below.
    for (const std::string& name : deviceNames)
        if (!Contains(name, "Mouse") && !Contains(name, "Keyboard")) pad = true;
    if (!pad) return "android";
    std::string platform = "xbox";
    for (const std::string& name : deviceNames) {
        // Later matches overwrite earlier ones, so with two pads the last recognised name decides.
        // A name with neither word changes nothing, which leaves an unknown pad on its own as
        // xbox.
        const std::string upper = text_case::ToUpper(name);
        if (Contains(upper, "DUALSHOCK")) platform = "ps";
        if (Contains(upper, "XBOX")) platform = "xbox";
    }
    return platform;
}
