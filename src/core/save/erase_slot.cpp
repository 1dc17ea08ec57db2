/*
 * Runs the erase button as a small state machine driven by Update: idle, selected under the
 * cursor, and erase mode. Select and DeSelect switch the hover sprites, while EnterEraseMode and
 * ExitEraseMode switch the mode and its own background. Hit tests, input and sprite switching go
 * through the save_screen helpers, all against the one box collider fetched in Start.
 */
#include "core/save/erase_slot.h"

#include "core/cursor/cursor_pointer.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "core/save/save_screen_controls.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

void EraseSlot::Awake() {
    // The first instance keeps the role; a later one destroys its whole object and leaves Instance
    // alone.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void EraseSlot::OnEnable() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void EraseSlot::Start() {
    gm = GameManager::Instance;
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    DeSelect();
    save_screen::Show(selectedBgEraseMode, false);
}

bool EraseSlot::CursorOn() const {
    return save_screen::CursorOn(boxCollider2D.get());
}

bool EraseSlot::PointerTargetReady() const {
    return save_screen::StepReady(boxCollider2D.get());
}

engine::Vector2 EraseSlot::PointerTargetPoint() const {
    return save_screen::StepPoint(boxCollider2D.get());
}

bool EraseSlot::PointerTargetHas(engine::Vector2 pointer) const {
    return save_screen::StepHas(boxCollider2D.get(), pointer);
}

void EraseSlot::Update() {
    if (CursorPointer* cursor = CursorPointer::Current()) cursor->MultiTouchPosition();
    // The frame that sees the release only clears the flag and returns, so a press counts from the
    // next frame at the earliest. This keeps a press begun before the button was ready from
    // toggling the mode.
    if (noInterract) {
        if (save_screen::Release(im, playerInputs)) noInterract = false;
        return;
    }
    if (gm && gm->levelTransitioning) return;

    // After Select the code falls through, so arriving on the button and pressing it can happen in
    // the same frame.
    if (!selected) {
        if (CursorOn()) Select();
        if (!selected) return;
    }
    bool on = CursorOn();
    if (!eraseMode) {
        if (on) {
            if (save_screen::Press(im, playerInputs, TouchPhase::Began)) {
                EnterEraseMode();
                save_screen::Play(enterEraseModeSound);
            }
        } else {
            DeSelect();
        }
        return;
    }
    // In erase mode the button stays selected when the cursor leaves it.
    if (on && save_screen::Press(im, playerInputs, TouchPhase::Began)) {
        ExitEraseMode();
        save_screen::Play(exitEraseModeSound);
    }
}

void EraseSlot::Select() {
    selected = true;
    save_screen::Show(chooser, true);
    save_screen::Show(selectedBg, true);
    save_screen::Play(hoverSound);
}

void EraseSlot::DeSelect() {
    selected = false;
    save_screen::Show(chooser, false);
    save_screen::Show(selectedBg, false);
}

void EraseSlot::EnterEraseMode() {
    eraseMode = true;
    save_screen::Show(selectedBgEraseMode, true);
    // The erase background takes the place of the hover one; selected stays true, and the chooser
    // stays as it was.
    save_screen::Show(selectedBg, false);
}

void EraseSlot::ExitEraseMode() {
    eraseMode = false;
    save_screen::Show(selectedBgEraseMode, false);
}
