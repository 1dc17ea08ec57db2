/*
 * In any switch mode but docked, puts the screen scale back to its starting values and presses the
 * close button; in docked play it leaves the window open.
 */
#include "core/save/save_game_on_disable.h"

#include "core/cursor/button.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "core/save/save_screen_seams.h"
#include "engine/platform/log.h"

void SaveGameOnDisable::Awake() {
    gm = GameManager::Instance;
    // The window's own close button unless the window names another one.
    if (!button) button = GetComponent<Button>();
}

void SaveGameOnDisable::Update() {
    if (!gm || gm->GetSwitchMode() == "docked" || gm->debugSwitchDockedMode) return;
    if (SaveScreenSeams::setScreenScale) SaveScreenSeams::setScreenScale({1, 1});
    gm->screenScaleSet = false;
    gm->screenScale = 0.96f;
    // Cleared before the button is activated, so if that disables this component at once,
    // OnDisable finds the flag already false and skips SaveSettings.
    saveOnDisable = false;
    if (button) button->ButtonActivate();
}

void SaveGameOnDisable::OnDisable() {
    if (!gm) return;
    if (saveOnDisable) {
        engine::Log::Info("saved");
        if (GameSaveData* data = gm->gameData.get()) data->SaveSettings();
    }
    if (gm->pause) gm->GraphicsMenu();
}
