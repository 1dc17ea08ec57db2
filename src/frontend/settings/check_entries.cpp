/*
 * Runs the check-box entries of the settings menu, each tied to a flag on GameManager. A click
 * typically flips the flag, redraws the box and writes the result to Preferences under a fixed
 * key; Start draws the box through the virtual Shown. The full-screen and motion-control entries
 * also redraw in every Update, because their boxes depend on state that can change without a
 * click. The two easy-mode entries click each other to keep their flags consistent. The retro mode
 * also saves the settings and reloads the scene, asking first inside a level.
 */
#include "frontend/settings/check_entries.h"

#include "core/camera/game_camera.h"
#include "core/manager/device_performance_utils.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/platform/display.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "frontend/settings/open_entries.h"
#include "player/hero/player.h"

using engine::Preferences;

namespace {

void Store(const char* key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

}  // namespace

void MenuCheckItem::Start() {
    MenuItem::Start();
    ShowCheck();
}

void MenuCheckItem::ShowCheck() {
    ShowCheck(Shown());
}

// Draws the given state without asking Shown, so the full-screen entry can show the setting just
// chosen; its next Update goes back to what the display reports. Without a checkBox nothing is
// drawn.
void MenuCheckItem::ShowCheck(bool on) {
    if (checkBox) checkBox->sprite = on ? chekedSprite : unchekedSprite;
}

bool MenuItemShowGrid::Shown() const {
    return gm && gm->showGrid;
}

void MenuItemShowGrid::ClickItem() {
    if (!gm) return;
    gm->showGrid = !gm->showGrid;
    ShowCheck();
    Store("show grid", gm->showGrid);
}

bool MenuItemShowGetReady::Shown() const {
    return gm && gm->showGetReady;
}

void MenuItemShowGetReady::ClickItem() {
    if (!gm) return;
    gm->showGetReady = !gm->showGetReady;
    ShowCheck();
    Store("show get ready", gm->showGetReady);
}

void MenuItemPixelSmoothing::Start() {
    MenuCheckItem::Start();
    if (DevicePerformanceUtils::PreferredPerformanceMode() == PerformanceMode::ULTRA_LOW)
        gameObject().SetActive(false);
}

bool MenuItemPixelSmoothing::Shown() const {
    return gm && gm->pixelSmoothing;
}

void MenuItemPixelSmoothing::ClickItem() {
    if (!gm) return;
    gm->pixelSmoothing = !gm->pixelSmoothing;
    ShowCheck();
    Store("pixel smoothing", gm->pixelSmoothing);
}

bool MenuItemSpeedRun::Shown() const {
    return gm && gm->speedModeEnabled;
}

void MenuItemSpeedRun::ClickItem() {
    if (!gm) return;
    gm->speedModeEnabled = !gm->speedModeEnabled;
    ShowCheck();
    Store("speed run", gm->speedModeEnabled);
    if (gm->speedModeEnabled) settings_dialogs::OpenAtCamera("SpeedRunMessage");
}

bool MenuItemFullscreenMode::Shown() const {
    return engine::Display::IsFullScreen();
}

void MenuItemFullscreenMode::Update() {
    MenuItem::Update();
    ShowCheck();
}

void MenuItemFullscreenMode::ClickItem() {
    if (!gm) return;
    gm->fullScreen = !gm->fullScreen;
    engine::Display::SetFullScreen(gm->fullScreen);
    if (gm->fullScreen) engine::Display::SetFullScreenMode(engine::FullScreenMode::FullScreenWindow);
    ShowCheck(gm->fullScreen);
    Store("fullscreen mode", gm->fullScreen);
}

// In handheld mode the box is empty even while motionControlMode is on. The flag itself is kept,
// so the check returns once handheldMode goes off.
bool MenuItemMotionControls::Shown() const {
    return gm && gm->motionControlMode && !gm->handheldMode;
}

void MenuItemMotionControls::Update() {
    MenuItem::Update();
    ShowCheck();
}

// In handheld mode a click only opens the message: no flag changes, and the store writes the value
// that was already set.
void MenuItemMotionControls::ClickItem() {
    if (!gm) return;
    if (gm->handheldMode) {
        settings_dialogs::OpenAtCamera("MotionControlHandheldMessage");
    } else {
        gm->motionControlMode = !gm->motionControlMode;
        if (gm->motionControlMode) settings_dialogs::OpenAtCamera("MotionControlMessage");
    }
    ShowCheck();
    Store("motion controls", gm->motionControlMode);
}

bool MenuItemShowSecondChance::Shown() const {
    if (!gm) return false;
    // While tempEasyMode is on, both entries show a check, whatever their own flags say.
    return (thirdChance ? gm->veryEasyMode : gm->easyMode) || gm->tempEasyMode;
}

// Each branch changes its own flags before it clicks the partner, and the partner's resulting
// branch does not click back, so the calls end after one step. With both modes on, a click on easy
// clears it, then the partner finds very easy on and clears that too. With both off, a click on
// very easy sets it, then the partner sets easy. Switching very easy off leaves easy as it is.
void MenuItemShowSecondChance::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    MenuItemShowSecondChance* partner = otherChanceRef.get();
    if (!thirdChance) {
        if (g->easyMode || g->tempEasyMode) {
            g->easyMode = g->tempEasyMode = false;
            if (g->veryEasyMode && partner) partner->ClickItem();
        } else {
            g->easyMode = true;
        }
        ShowCheck(g->easyMode);
        Store("easy mode", g->easyMode);
        return;
    }
    if (g->veryEasyMode || g->tempEasyMode) {
        g->veryEasyMode = g->tempEasyMode = false;
    } else {
        g->veryEasyMode = true;
        if (!g->easyMode && partner) partner->ClickItem();
        // A hero left with only the third chance has it turned into the second one when very easy
        // mode is switched on, so the flags go from false and true to true and false.
        if (Player* hero = Player::Instance.get(); hero && !hero->seccondChance && hero->thirdChance) {
            hero->seccondChance = true;
            hero->thirdChance = false;
        }
    }
    ShowCheck(g->veryEasyMode);
    Store("very easy mode", g->veryEasyMode);
}

void MenuItemPlaceOnMouseUp::Start() {
    MenuCheckItem::Start();
    if (hideSettings) {
        engine::Vector3 p = transform().localPosition();
        // Moves the entry 15 units to the right in its parent's space, so an x of 2 becomes 17.
        // This shifts the current position, so it must run only once.
        transform().SetLocalPosition({p.x + 15, p.y, p.z});
    }
}

bool MenuItemPlaceOnMouseUp::Shown() const {
    return gm && gm->mouseUpPlace;
}

void MenuItemPlaceOnMouseUp::ClickItem() {
    if (!gm) return;
    // The setting the placing gates read to choose press or release; the save slot keeps it as
    // its own place-on-release field, which it mirrors under the same key.
    gm->mouseUpPlace = !gm->mouseUpPlace;
    ShowCheck();
    Store("place on mouse up", gm->mouseUpPlace);
}

bool MenuItemSnesMode::Shown() const {
    return gm && gm->snesMode;
}

// Inside a level the routine gets inWarning by reference and holds it true until the question is
// over, so further clicks cannot open a second one. Apply runs only after a yes.
void MenuItemSnesMode::ClickItem() {
    if (!gm) return;
    if (!gm->gameplayLevel) {
        Apply();
    } else if (!inWarning) {
        StartRoutine(
            settings_dialogs::ConfirmLevelRestart(*this, inWarning, 1, [this] { Apply(); }));
    }
}

void MenuItemSnesMode::Apply() {
    GameManager* g = gm.get();
    if (!g) return;
    g->snesMode = !g->snesMode;
    // The camera has the last word (a 4:3 screen stays retro), so the box and the store show
    // what the picture does.
    if (GameCamera* cam = g->cam.get()) cam->SetSnesMode();
    ShowCheck();
    Store("snes mode", g->snesMode);
    // The settings are saved before the retry or reload below is requested, so the save is made
    // with the new mode already in place.
    if (GameSaveData* data = g->gameData.get()) data->SaveSettings();
    if (g->gameplayLevel)
        g->RetryLevel(false);
    else
        g->LoadLevel(engine::Runtime::Current().scenes().GetActiveScene().name, false, false, 0.2f,
                     true, 0.35f);
    g->ResumeGame();
}

