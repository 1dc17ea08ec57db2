/*
 * Checks one slot's settings in place and replaces each value outside its range with a fallback,
 * logging a warning that names the slot and the value. CheckSlotRanges lists the fields and their
 * limits, and Checker does the comparing and reporting.
 */
#include "core/save/setting_ranges.h"

#include <cmath>
#include <string>

#include "core/camera/res_list.h"
#include "core/manager/log_text.h"
#include "engine/platform/log.h"
#include "engine/platform/log_value.h"

namespace {

// Serves one slot; the prefix is built once, so "load" and 2 start each message with "load slot 2:
// ".
class Checker {
  public:
    Checker(std::string_view where, int slot)
        : prefix_(std::string(where) + " slot " + std::to_string(slot) + ": ") {}

    // Both limits are allowed values. A value outside is not clamped to the nearer limit but
    // replaced by the fallback, which isn't checked itself.
    void Float(float& value, const char* name, SettingRange range, float fallback,
               const std::string& place = {}) {
        if (value >= range.min && value <= range.max) return;  // false for NaN
        Tell(place, name, FloatText(value), FloatText(range.min), FloatText(range.max),
             FloatText(fallback));
        value = fallback;
    }
    // The same rule for whole numbers: coins of -3 become 0.
    void Int(int32_t& value, const char* name, int min, int max, int fallback,
             const std::string& place = {}) {
        if (value >= min && value <= max) return;
        Tell(place, name, std::to_string(value), std::to_string(min), std::to_string(max),
             std::to_string(fallback));
        value = fallback;
    }

  private:
    // The field name follows place directly, so place must be empty or end in a space.
    void Tell(const std::string& place, const char* name, const std::string& value,
              const std::string& min, const std::string& max, const std::string& fallback) {
        engine::Log::Warning(prefix_ + place + "\"" + name + "\" = " + value + " is outside " +
                             min + " to " + max + "; using " + fallback);
    }

    std::string prefix_;
};

}  // namespace

void CheckSlotRanges(GameSaveData::GameData& g, int index, std::string_view where) {
    using namespace setting_ranges;
    // Taking fallbacks from a fresh record keeps them equal to what a new game starts with.
    const GameSaveData::GameData d;  // the defaults
    Checker c(where, index);
    c.Float(g.gameCompletionPercent, "gameCompletionPercent", kPercent, d.gameCompletionPercent);
    // The value is an index into the size list, so the last valid one is the count less one: with
    // 8 sizes, 7 stays and 8 is replaced.
    c.Int(g.resolution, "resolution", 0, static_cast<int>(ScreenSizes::sizes.size()) - 1,
          d.resolution);
    c.Float(g.cursorSpeed, "cursorSpeed", kCursorSpeed, d.cursorSpeed);
    c.Float(g.shakeStrength, "shakeStrength", kShakeStrength, d.shakeStrength);
    c.Float(g.freezeTime, "freezeTime", kFreezeTime, d.freezeTime);
    c.Float(g.bmgVolue, "bmgVolue", kVolume, d.bmgVolue);
    c.Float(g.sfxVolue, "sfxVolue", kVolume, d.sfxVolue);
    c.Float(g.gameTime, "gameTime", kPlaySeconds, d.gameTime);
    c.Float(g.gameTimeOnPaidLevels, "gameTimeOnPaidLevels", kPlaySeconds, d.gameTimeOnPaidLevels);
    c.Float(g.scrollSensitivity, "scrollSensitivity", kScrollSensitivity, d.scrollSensitivity);
    c.Float(g.motionSensitivity, "motionSensitivity", kMotionSensitivity, d.motionSensitivity);
    // Saved as 1.5 and restored as 1.5 whatever the file says; only kept finite.
    if (!std::isfinite(g.crouchTime)) g.crouchTime = d.crouchTime;
    for (const auto& [key, level] : g.levelDictionary) {
        // An entry may hold an empty pointer. For the others the pointer leads to the stored
        // record, so the corrections reach the save although the loop variable is const.
        if (!level) continue;
        const std::string place = "level \"" + engine::LogValue(key) + "\" ";
        c.Int(level->coins, "coins", 0, kMaxCoins, 0, place);
        c.Int(level->totalCoins, "totalCoins", 0, kMaxCoins, 0, place);
    }
}
