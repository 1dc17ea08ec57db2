// The settings that travel between the current slot, the game manager, the audio manager and
// the preference store.
#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/platform/preferences.h"

using engine::Preferences;

namespace {
// One crouch time serves every slot: loading gives the manager this value whatever the record
// holds, and saving writes it over the record's own, so a slot read with 2.0 is saved with 1.5.
constexpr float kCrouchTime = 1.5f;
int Flag(bool on) {
    return on ? 1 : 0;
}
}  // namespace

// Pushes the current record out to the managers first and the preference store second. The order
// matters because resolution and both volumes are read back from the managers for the preferences.
// Without a game manager there is no audio manager either, and the preferences are filled from the
// record alone.
void GameSaveData::LoadSettings() {
    const GameData& g = *gameData;
    GameManager* gm = GameManager::Instance.get();
    AudioManager* am = gm ? gm->am.get() : nullptr;
    if (gm) {
        gm->speedModeEnabled = g.speedModeEnabled;
        gm->easyMode = g.easyMode;
        gm->motionControlMode = g.motionControlMode;
        gm->veryEasyMode = g.veryEasyMode;
        gm->freezeTime = g.freezeTime;
        gm->cursorSpeed = g.cursorSpeed;
        gm->snesMode = g.snesMode;
        gm->fullScreen = g.fullscreen;
        gm->screenSizeInt = g.resolution;
        gm->showGrid = g.showGrid;
        gm->pixelSmoothing = g.pixelSmoothing;
        gm->shakeStrength = g.shakeStrength;
        gm->gameTime = g.gameTime;
        gm->gameTimeOnPaidLevels_s = g.gameTimeOnPaidLevels;
        gm->bubbleTutorialShown = g.bubbleTutorialShown;
        gm->scrollSensitivity = g.scrollSensitivity;
        gm->motionControlScale = g.motionSensitivity;
        gm->crouchTime = kCrouchTime;
        // A fresh record holds "none", which means no choice yet: the manager keeps the language
        // it already has, and the next SaveSettings copies that language into the record.
        if (!g.language.empty() && g.language != "none") gm->language = g.language;
        gm->gameUnlockedA = g.gameUnlockedA;
        gm->gameUnlockedB = g.gameUnlockedB;
        gm->gameUnlockedC = g.gameUnlockedC;
        gm->gameUnlockedD = g.gameUnlockedD;
    }
    if (am) {
        am->SetBMGVolume(g.bmgVolue);
        am->sfxVolue = g.sfxVolue;
    }

    Preferences::SetFloat("cursor speed", g.cursorSpeed);
    Preferences::SetInt("snes mode", Flag(g.snesMode));
    Preferences::SetInt("fullscreen mode", Flag(g.fullscreen));
    Preferences::SetFloat("shake strength", g.shakeStrength);
    Preferences::SetInt("show grid", Flag(g.showGrid));
    Preferences::SetInt("show get ready", Flag(g.showGetReady));
    Preferences::SetInt("pixel smoothing", Flag(g.pixelSmoothing));
    Preferences::SetInt("easy mode", Flag(g.easyMode));
    Preferences::SetInt("very easy mode", Flag(g.veryEasyMode));
    Preferences::SetInt("motion controls", Flag(g.motionControlMode));
    Preferences::SetInt("resolution", gm ? gm->screenSizeInt : g.resolution);
    Preferences::SetFloat("freeze time", g.freezeTime);
    Preferences::SetFloat("sfx vol", am ? am->sfxVolue : g.sfxVolue);
    // Stores the volume the audio manager holds after SetBMGVolume, falling back to the record's
    // value when there is no audio manager.
    Preferences::SetFloat("music vol", am ? am->bmgVolue : g.bmgVolue);
    Preferences::SetInt("place on mouse up", Flag(g.mouseUpPlace));
}

// Pulls the settings back from the managers into the current record, then writes all slots through
// SaveGame. The preference store is not updated here; LoadSettings does that.
void GameSaveData::SaveSettings() {
    // A record that was never started may be a stale copy: the settings belong in the slot.
    if (!gameData->gameStarted && currentSlot >= 0 &&
        static_cast<size_t>(currentSlot) < saveSlots.size() &&
        saveSlots[static_cast<size_t>(currentSlot)])
        gameData = saveSlots[static_cast<size_t>(currentSlot)];

    // The reference must be taken after the possible switch above, otherwise the settings would
    // land in the record that was just replaced.
    GameData& g = *gameData;
    if (GameManager* gm = GameManager::Instance.get()) {
        g.speedModeEnabled = gm->speedModeEnabled;
        g.easyMode = gm->easyMode;
        g.motionControlMode = gm->motionControlMode;
        g.veryEasyMode = gm->veryEasyMode;
        g.freezeTime = gm->freezeTime;
        g.snesMode = gm->snesMode;
        g.fullscreen = gm->fullScreen;
        g.resolution = gm->screenSizeInt;
        g.cursorSpeed = gm->cursorSpeed;
        g.showGrid = gm->showGrid;
        g.shakeStrength = gm->shakeStrength;
        // With no audio manager the record keeps the volumes it had.
        if (AudioManager* am = gm->am.get()) {
            g.bmgVolue = am->bmgVolue;
            g.sfxVolue = am->sfxVolue;
        }
        g.showGetReady = gm->showGetReady;
        g.pixelSmoothing = gm->pixelSmoothing;
        g.mouseUpPlace = gm->mouseUpPlace;
        g.bubbleTutorialShown = gm->bubbleTutorialShown;
        g.scrollSensitivity = gm->scrollSensitivity;
        g.motionSensitivity = gm->motionControlScale;
        g.language = gm->language;
        g.gameUnlockedA = gm->gameUnlockedA;
        g.gameUnlockedB = gm->gameUnlockedB;
        g.gameUnlockedC = gm->gameUnlockedC;
        g.gameUnlockedD = gm->gameUnlockedD;
    }
    g.crouchTime = kCrouchTime;
    // SaveGame also copies both play times from the manager, which is why they are absent above,
    // and runs the range check over the values just copied before they reach the file. It runs
    // even without a game manager, when only the crouch time has been set here.
    SaveGame();
}
