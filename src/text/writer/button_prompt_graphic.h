#pragma once
// The animated glyphs of button prompts ("@" and a code character in a text): the clip for a
// code, for the current platform ("android" in mouse mode or without a gamepad, else "xbox"
// or "ps" by the pads' names), language and button.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationClip;
}

class ButtonPrompGraphic {
  public:
    // The clip name of a code character ("S" -> "START"); any other code names itself.
    static std::string ClipName(std::string_view code);
    // "buttons/<language>/<platform>_<clip name>", or the same under "buttons/English/" when
    // the language has none.
    static std::shared_ptr<engine::AnimationClip> GetButtonArt(const std::string& key);
    static std::string ClipPath(const std::string& language, const std::string& key);
    // "android", "xbox" or "ps" for the game manager's mouse mode and the connected devices.
    static std::string GetPlatform();
    static std::string GetPlatform(bool mouseMode, const std::vector<std::string>& deviceNames);
};
