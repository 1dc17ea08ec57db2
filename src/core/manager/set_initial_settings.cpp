/*
 * Awake does everything in one pass: it finds the game manager, copies stored preferences into it,
 * and passes screen mode and size to the camera when there is one. The player tag, the forced
 * flags and the language follow. The jump to the title scene comes last, once the manager is
 * filled in.
 */
#include "core/manager/set_initial_settings.h"

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/camera/res_list.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/manager/game_platform.h"
#include "core/save/game_save_data.h"
#include "core/save/setting_ranges.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

using engine::Preferences;

void SetInitialSettings::Awake() {
    if (inactive) return;
    gm = GameManager::Instance.get();
    if (!gm) {
        engine::Log::Error("SetInitialSettings on \"" + gameObject().name +
                           "\": no GameManager to set up");
        return;
    }
    gm->pixelSmoothing = Preferences::GetInt("pixel smoothing", 0) == 1;
    // A value outside what the menus can set (NaN, 1e38) is told and gives the default.
    using namespace setting_ranges;
    // Without an audio manager both volumes are skipped and the rest still loads.
    if (gm->am) {
        gm->am->sfxVolue = Preferences::GetFloatIn("sfx vol", 1, kVolume.min, kVolume.max);
        gm->am->bmgVolue = Preferences::GetFloatIn("music vol", 1, kVolume.min, kVolume.max);
    }
    gm->cursorSpeed =
        Preferences::GetFloatIn("cursor speed", 0, kCursorSpeed.min, kCursorSpeed.max);
    // 0 doubles as the mark for no stored speed, so a missing value and a stored 0 both become 1.
    if (gm->cursorSpeed == 0) gm->cursorSpeed = 1;
    gm->snesMode = Preferences::GetInt("snes mode", 0) != 0;
    if (gm->cam) gm->cam->SetSnesMode();
    gm->shakeStrength =
        Preferences::GetFloatIn("shake strength", 0, kShakeStrength.min, kShakeStrength.max);
    gm->veryEasyMode = Preferences::GetInt("very easy mode", 0) != 0;
    gm->motionControlMode = Preferences::GetInt("motion controls", 0) != 0;
    // The current size is the default, so a start without the key keeps it.
    const int resolution = Preferences::GetInt("resolution", gm->screenSizeInt);
    // A damaged store must not pick a window height outside the table.
    if (resolution >= 0 && resolution < static_cast<int>(ScreenSizes::sizes.size()))
        gm->screenSizeInt = resolution;
    else
        engine::Log::Warning("SetInitialSettings: stored \"resolution\" " +
                             std::to_string(resolution) + " is not a window size; keeping " +
                             std::to_string(gm->screenSizeInt));
    // Tested again because the kept size was not checked against the table above, and here it is
    // used as an index.
    if (gm->cam && gm->screenSizeInt >= 0 &&
        gm->screenSizeInt < static_cast<int>(ScreenSizes::sizes.size()))
        gm->cam->GameResolution(ScreenSizes::sizes[static_cast<size_t>(gm->screenSizeInt)]);
    gm->speedModeEnabled = Preferences::GetInt("speed run", 0) != 0;

    // In the editor the tag is never empty, so none is made, saved or reported there.
    gm->gameTag = kRunningInEditor ? std::string("developer") : Preferences::GetString("gametag");
    if (gm->gameTag.empty()) {
        // Must run before the save below, which stores whatever the manager's tag field holds by
        // then.
        gm->GetGameTag();
        Preferences::SetString("gametag", gm->gameTag);
        Links::Feedback().SendReport("Start", startReportSender);
    }

    // Every start begins with these, whatever the store holds.
    gm->easyMode = true;
    gm->showGetReady = true;
    gm->showGrid = true;
    gm->mouseUpPlace = false;

    gm->language = Preferences::GetString("language", "English");

    if (languageScreen && gm->gameData) {
        std::string& slotLanguage = gm->gameData->gameData->language;
        // The reference writes "none" into the slot data itself. With languageSelect at 0 that
        // counts as not chosen, and the language scene stays.
        if (slotLanguage.empty()) slotLanguage = "none";
        bool chosen = Preferences::GetInt("languageSelect", 0) != 0 || slotLanguage != "none";
        if (chosen && !debugLanguage) gm->LoadSceneNoEffects("Title Screen", false);
    }
}
