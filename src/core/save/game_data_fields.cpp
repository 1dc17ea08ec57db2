/*
 * Binds each stored name to a pointer to member, so code that walks the list can reach any field
 * of a record without naming it. The pointer's type picks the variant alternative, and std::visit
 * then selects the matching handling for that kind.
 */
#include "core/save/game_data_fields.h"

namespace {
using G = GameSaveData::GameData;

// Entry order is what the walkers follow, so moving a line changes the file order. &G::deaths
// becomes the int32_t alternative and &G::miniGameScoresA the ten-number array, whereas
// miniGameScoresB is a single int32_t. A member of a new type needs its own alternative in Member
// first.
constexpr GameDataField kFields[] = {
    {"gameStarted", &G::gameStarted},
    {"gameCompletionPercent", &G::gameCompletionPercent},
    {"levelDictionary", &G::levelDictionary},
    {"snesMode", &G::snesMode},
    {"fullscreen", &G::fullscreen},
    {"resolution", &G::resolution},
    {"cursorSpeed", &G::cursorSpeed},
    {"shakeStrength", &G::shakeStrength},
    {"showGrid", &G::showGrid},
    {"showGetReady", &G::showGetReady},
    {"pixelSmoothing", &G::pixelSmoothing},
    {"easyMode", &G::easyMode},
    {"speedModeEnabled", &G::speedModeEnabled},
    {"veryEasyMode", &G::veryEasyMode},
    {"freezeTime", &G::freezeTime},
    {"bmgVolue", &G::bmgVolue},
    {"sfxVolue", &G::sfxVolue},
    {"mouseUpPlace", &G::mouseUpPlace},
    {"gameTime", &G::gameTime},
    {"gameTimeOnPaidLevels", &G::gameTimeOnPaidLevels},
    {"bubbleTutorialShown", &G::bubbleTutorialShown},
    {"scrollSensitivity", &G::scrollSensitivity},
    {"motionSensitivity", &G::motionSensitivity},
    {"crouchTime", &G::crouchTime},
    {"language", &G::language},
    {"motionControlMode", &G::motionControlMode},
    {"spentCarrots", &G::spentCarrots},
    {"gameUnlockedA", &G::gameUnlockedA},
    {"gameUnlockedB", &G::gameUnlockedB},
    {"gameUnlockedC", &G::gameUnlockedC},
    {"gameUnlockedD", &G::gameUnlockedD},
    {"miniGameScoresA", &G::miniGameScoresA},
    {"miniGameScoresB", &G::miniGameScoresB},
    {"miniGameScoresC", &G::miniGameScoresC},
    {"miniGameScoresD", &G::miniGameScoresD},
    {"deaths", &G::deaths},
    {"levelRestarts", &G::levelRestarts},
    {"interstitals", &G::interstitals},
};
}  // namespace

// The span stays valid for the whole run because the table has static storage, and its length
// follows the table.
std::span<const GameDataField> GameDataFields() {
    return kFields;
}
