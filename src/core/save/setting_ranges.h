#pragma once
// The values a setting or a saved number may take. A value read from the save or the
// preference store outside its range (a hand edit, a damaged disk, NaN) is logged once and
// replaced by its default, so it is never played with nor written back. The ranges are wide:
// they hold every value the menus offer and any the game has written.
#include <cstddef>
#include <string_view>

#include "core/save/game_save_data.h"

struct SettingRange {
    float min;
    float max;
};

namespace setting_ranges {
inline constexpr SettingRange kVolume{0, 1};
inline constexpr SettingRange kCursorSpeed{0, 10};
inline constexpr SettingRange kShakeStrength{0, 4};
inline constexpr SettingRange kFreezeTime{0, 10};
inline constexpr SettingRange kPercent{0, 1};
inline constexpr SettingRange kPlaySeconds{0, 1e9f};  // about thirty years
inline constexpr SettingRange kScrollSensitivity{0, 1};
inline constexpr SettingRange kMotionSensitivity{0, 10};
inline constexpr SettingRange kScreenScale{0.1f, 10};
inline constexpr int kMaxCoins = 100000;  // per level
}  // namespace setting_ranges

// Puts every out-of-range value of a slot back to its default, one warning line each naming
// the slot and the member. `where` names the file.
void CheckSlotRanges(GameSaveData::GameData& slot, int index, std::string_view where);
