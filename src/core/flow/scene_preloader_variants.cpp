/*
 * Decides which scene a preloader fetches, by replacing steps of ScenePreloader. NewGamePreloader
 * acts when there is no cutscene, PostLogoSceneLoad when there is one, and
 * InterstitialLevelPreloader just sets goToScene in Start, which the base's countdown leaves time
 * for.
 */
#include "core/flow/scene_preloader_variants.h"

#include "core/flow/level_results.h"
#include "core/manager/device_performance_utils.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "core/save/save_slot.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

namespace {

// A slot button that is missing counts as showing no saved game.
bool Empty(const engine::Ref<SaveSlot>& slot) {
    return !slot || slot->emptySlot;
}

}  // namespace

void NewGamePreloader::NoCMLoad() {
    bool demo = gm && gm->demo;
    // Outside the demo all three slots must be empty; in the demo demoSlot alone counts.
    bool nothingSaved =
        (Empty(slotA) && Empty(slotB) && Empty(slotC) && !demo) || (demo && Empty(demoSlot));
    if (nothingSaved) {
        if (DevicePerformanceUtils::CurrentPerformanceMode() != PerformanceMode::ULTRA_LOW) {
            engine::Log::Info("No save data found, so preload graphic choose scene");
            PreloadScene(goToScene);
        } else {
            engine::Log::Info("No save data found. Device ulta low levels. Go to intro scene");
            PreloadScene(introScene);
        }
    } else {
        engine::Log::Info("save data found.... dont preload anything");
    }
    SetEnabled(false);
}

// Without level results goToScene keeps the value it already had.
void InterstitialLevelPreloader::Start() {
    if (!gm) gm = GameManager::Instance;
    if (LevelResults* results = gm ? gm->levelResults.get() : nullptr)
        goToScene = results->levelFileName;
}

void PostLogoSceneLoad::PreloadConditions() {
    if (GameManager* g = gm.get())
        g->language = engine::Preferences::GetString("language", "English");
    std::string slotLanguage = "none";
    if (GameSaveData* save = gm ? gm->gameData.get() : nullptr) {
        if (GameSaveData::GameData* record = save->gameData.get()) {
            // An empty language is written back to the save record as "none", not just treated so
            // here.
            if (record->language.empty()) record->language = "none";
            slotLanguage = record->language;
        }
    }
    // Either source is enough to skip the choice: with languageSelect at 0 and a slot language of
    // "French", the title screen is preloaded unless debugLanguage is set.
    bool neverChosen =
        engine::Preferences::GetInt("languageSelect", 0) == 0 && slotLanguage == "none";
    PreloadScene(neverChosen || debugLanguage ? languageSelectScreen : titleScreenScene);
}
