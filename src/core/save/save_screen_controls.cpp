/*
 * Answers the questions the slot buttons ask each frame: was there a press or release, and is the
 * pointer on the box. Touch comes from the InputManager and buttons from PlayerInputs, and either
 * source alone is enough. Pointers passed in may be null; the answer is then false, a zero point
 * or no action.
 */
#include "core/save/save_screen_controls.h"

#include "core/audio/audio_manager.h"
#include "core/cursor/cursor_pointer.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/input/pointer_steps.h"
#include "core/manager/game_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"

namespace save_screen {

bool Press(InputManager* im, PlayerInputs* controls, TouchPhase phase) {
    if (im && im->IsTouch(phase, false)) return true;
    return controls && (controls->Click.WasPressed() || controls->RightTrigger.WasPressed() ||
                        controls->AButton.WasPressed());
}

bool Release(InputManager* im, PlayerInputs* controls) {
    if (im && (im->wasTouchThisFrame || im->IsTouch(TouchPhase::Ended, false))) return true;
    return controls && (controls->Click.WasReleased() || controls->RightTrigger.WasReleased() ||
                        controls->AButton.WasReleased());
}

// With no current cursor the answer is false, so a selected button loses its highlight.
bool CursorOn(const engine::BoxCollider2D* box) {
    CursorPointer* cursor = CursorPointer::Current();
    return cursor && box && box->bounds().Contains2D(cursor->AdjustedPos());
}

// A missing GameManager doesn't block stepping; only a running transition does. The box is tested
// first, since StepPoint would give the origin for a null one.
bool StepReady(const engine::BoxCollider2D* box) {
    const GameManager* gm = GameManager::Instance.get();
    if (!box || !box->enabled() || (gm && gm->levelTransitioning)) return false;
    return pointer_steps::InView(StepPoint(box));
}

engine::Vector2 StepPoint(const engine::BoxCollider2D* box) {
    return box ? engine::Vector2(box->bounds().center) : engine::Vector2{};
}

bool StepHas(const engine::BoxCollider2D* box, engine::Vector2 pointer) {
    return box && box->bounds().Contains2D(pointer);
}

void Show(engine::SpriteRenderer* renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

// Silent when the manager or its audio manager is missing.
void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    GameManager* gm = GameManager::Instance.get();
    if (AudioManager* am = gm ? gm->am.get() : nullptr)
        am->Play(clip, 1, 0, 0, 1, false, -1, false);
}

}  // namespace save_screen
