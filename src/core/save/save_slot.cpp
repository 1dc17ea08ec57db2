/*
 * Each frame Update hands control to NormalSelect or EraseModeSelect, which share KeepSelected for
 * the hover state and act on a press through LoadSlot or the Warning routine. Start must run
 * first, as it fetches the manager, the box and the captions. The emptySlot flag links the parts:
 * SaveDataExists clears it, EraseSave sets it, and LoadSlot reads it to choose between a new game
 * and a stored one.
 */
#include "core/save/save_slot.h"

#include <cmath>
#include <cstdio>

#include "core/camera/main_camera_point.h"
#include "core/cursor/cursor_pointer.h"
#include "core/input/input_manager.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "core/save/erase_slot.h"
#include "core/save/game_save_data.h"
#include "core/save/named_members.h"
#include "core/save/save_screen_controls.h"
#include "core/save/save_screen_seams.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"

using engine::Log;

void SaveSlot::OnEnable() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void SaveSlot::Start() {
    erase = EraseSlot::Instance;
    gm = GameManager::Instance;
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    slotName = Text(key);
    noDataName = Text(emptykey);
    if (slotNo < 0 || slotNo >= GameSaveData::kSlotCount)
        Log::Error("only 4 slots, check slot number on Save Slot");
    SetUpSlot();
    DeSelect();
}

// Without a text database the key itself serves as the caption, so "Empty" is shown as "Empty".
std::string SaveSlot::Text(const std::string& textKey) const {
    return textDatabase ? Links::Text().GetText(*textDatabase, textKey) : textKey;
}

// Finds the GameText by its type name, so its class needn't be included here. An object without
// that component is left alone.
void SaveSlot::Show(const engine::Ref<engine::GameObject>& gameText,
                    const std::string& text) const {
    if (!gameText) return;
    if (engine::Component* c = named_members::Find(*gameText, "GameText"))
        named_members::SetString(*c, "text", text);
}

std::string SaveSlot::PercentText(float percent) {
    // Nothing below 0 is shown, -0 included (printf writes it "-0").
    if (!std::isfinite(percent) || percent <= 0) percent = 0;
    // Room enough for any float: the largest has 39 digits before the point, plus the percent sign
    // and the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(percent));
    return text;
}

// SaveDataExists has to run before PercentText, because it also computes the progressPercent that
// is shown.
void SaveSlot::SetUpSlot() {
    Show(slotText, slotName);
    Show(slotPercent, SaveDataExists() ? PercentText(progressPercent) : noDataName);
}

// More than a query: on success it clears emptySlot and stores progressPercent. On failure it
// leaves both as they were, so whoever empties a slot must set emptySlot itself.
bool SaveSlot::SaveDataExists() {
    GameSaveData* data = gm ? gm->gameData.get() : nullptr;
    if (!data || !data->SaveExist(slotNo) || !data->GameStarted(slotNo)) return false;
    emptySlot = false;
    // Rounded down so an unfinished game never shows as complete: 0.999 becomes 99.9 and then 99,
    // where rounding to nearest would give 100.
    progressPercent = std::floor(data->GameCompletePercent(slotNo) * 100.0f);
    if (!std::isfinite(progressPercent) || progressPercent < 0) {
        // A damaged completion must not make a started game look empty: loading it would start
        // a new game over the player's progress.
        Log::Warning("progress is NaN");
        progressPercent = 0;
    }
    return true;
}

void SaveSlot::Select() {
    selected = true;
    save_screen::Show(chooser, true);
    save_screen::Show(selectedBg, true);
    save_screen::Show(selectedBgErase, false);
    save_screen::Play(hoverSound);
}

// Differs from Select only in the background shown. Each turns the other's background off, so the
// two are not lit together.
void SaveSlot::EraseSelect() {
    selected = true;
    save_screen::Show(chooser, true);
    save_screen::Show(selectedBg, false);
    save_screen::Show(selectedBgErase, true);
    save_screen::Play(hoverSound);
}

void SaveSlot::DeSelect() {
    selected = false;
    save_screen::Show(chooser, false);
    save_screen::Show(selectedBg, false);
    save_screen::Show(selectedBgErase, false);
}

bool SaveSlot::CursorOn() const {
    return save_screen::CursorOn(boxCollider2D.get());
}

void SaveSlot::Update() {
    // The flag starts out true, so the release of a press made before this screen appeared only
    // unlocks the button. The same frame returns as well, and selection begins with the next one.
    if (noInterract) {
        if (save_screen::Release(im, playerInputs)) noInterract = false;
        return;
    }
    if (gm && gm->levelTransitioning) return;
    if (CursorPointer* cursor = CursorPointer::Current()) cursor->MultiTouchPosition();
    if (erase && erase->eraseMode)
        EraseModeSelect();
    else
        NormalSelect();
}

bool SaveSlot::PointerTargetReady() const {
    return save_screen::StepReady(boxCollider2D.get());
}

engine::Vector2 SaveSlot::PointerTargetPoint() const {
    return save_screen::StepPoint(boxCollider2D.get());
}

bool SaveSlot::PointerTargetHas(engine::Vector2 pointer) const {
    return save_screen::StepHas(boxCollider2D.get(), pointer);
}

// The mode passes in its own highlight method. It sets selected, so a cursor that has just arrived
// falls through to the second test, and a press in that same frame already counts. When the cursor
// leaves, the button is deselected and false is returned.
bool SaveSlot::KeepSelected(void (SaveSlot::*select)()) {
    if (!selected) {
        if (CursorOn()) (this->*select)();
        if (!selected) return false;
    }
    if (!CursorOn()) {
        DeSelect();
        return false;
    }
    return true;
}

void SaveSlot::NormalSelect() {
    if (!KeepSelected(&SaveSlot::Select)) return;
    // A touch counts when the finger lifts (Ended), while the click, trigger and A button count
    // when they go down.
    if (save_screen::Press(im, playerInputs, TouchPhase::Ended)) {
        save_screen::Play(loadSound);
        if (whiteFlash) engine::SendMessage(*whiteFlash, "Flash");
        LoadSlot();
    }
}

void SaveSlot::EraseModeSelect() {
    if (!KeepSelected(&SaveSlot::EraseSelect)) return;
    // Update keeps running while the question is open, so inWarning stops a further press from
    // starting a second routine.
    if (!inWarning && save_screen::Press(im, playerInputs, TouchPhase::Ended))
        StartRoutine(Warning());
}

// Opens the confirmation window and polls it once a frame until it is answered. Each way out must
// clear inWarning, or the button would take no more erase presses.
engine::Routine SaveSlot::Warning() {
    inWarning = true;
    save_screen::Play(eraseSaveWarningSound);
    std::string error;
    if (engine::GameObject* window =
            engine::Runtime::Current().loader().Template("EraseSaveWarning", error))
        engine::Instantiate(*window, MainCameraPoint());
    else
        Log::Error(error);
    co_await engine::WaitForSecondsRealtime(0.01f);

    engine::Component* warning = named_members::FindInScene("Warning");
    if (!warning) {
        // Without its window the question can never be answered: leave erase mode unharmed.
        Log::Error("EraseSaveWarning: no Warning in the scene; the slot is not erased");
        CancelErase();
        inWarning = false;
        co_return;
    }
    engine::Ref<engine::Component> answer = warning;
    while (true) {
        // Checked on every pass, so a window that has gone away without an answer counts as a no
        // and is not dereferenced.
        if (!answer) {
            CancelErase();
            break;
        }
        // A field that can't be read counts as not yet set. "yes" is tested first, so it wins if
        // both are set.
        if (named_members::GetBool(*answer, "yes").value_or(false)) {
            co_await engine::WaitForSecondsRealtime(0.5f);
            EraseSave();
            break;
        }
        if (named_members::GetBool(*answer, "no").value_or(false)) {
            CancelErase();
            break;
        }
        co_await engine::NextFrame();
    }
    inWarning = false;
}

void SaveSlot::EraseSave() {
    DeSelect();
    Log::Info("ERASED SLOT " + std::to_string(slotNo));
    // Set by hand because SetUpSlot, through SaveDataExists, can only clear it. Otherwise a press
    // after erasing would try to load the erased game instead of starting a new one.
    emptySlot = true;
    if (GameSaveData* data = gm ? gm->gameData.get() : nullptr) data->EraseGame(slotNo);
    SetUpSlot();
    if (erase) erase->ExitEraseMode();
    save_screen::Play(eraseSound);
}

void SaveSlot::CancelErase() {
    DeSelect();
    if (erase) erase->ExitEraseMode();
}

// An empty slot is given a new game first, and then both cases share the same loading steps.
void SaveSlot::LoadSlot() {
    GameSaveData* data = gm ? gm->gameData.get() : nullptr;
    if (!data) return;
    if (emptySlot) {
        // The presentation chosen before starting carries into the new game.
        bool snesMode = gm->snesMode;
        bool pixelSmoothing = gm->pixelSmoothing;
        data->NewGame(slotNo);
        data->gameData->snesMode = snesMode;
        data->gameData->pixelSmoothing = pixelSmoothing;
    }
    data->LoadSlot(slotNo);
    data->currentSlot = slotNo;
    data->SaveSettings();
    if (SaveScreenSeams::setSnesMode) SaveScreenSeams::setSnesMode();
    // The empty slot is tested first, so a new game goes to the graphics choice even in the demo.
    // emptySlot still holds its value from before NewGame here.
    std::string scene = emptySlot  ? "Choose Graphics Scene"
                        : gm->demo ? "Demo World"
                                   : "World Select";
    // By this point the slot is loaded and the settings saved; without a registered scene flow
    // only the scene change is missing.
    if (SaveScreenSeams::enterLevel)
        SaveScreenSeams::enterLevel(scene);
    else
        Log::Warning("no scene flow to enter \"" + scene + "\"");
}
