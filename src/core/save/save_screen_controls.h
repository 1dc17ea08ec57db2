#pragma once
// The presses and releases the save-slot screen's buttons answer, and the little things they
// share: showing a highlight and playing a sound.
#include <memory>

#include "core/touch/touch_input.h"
#include "engine/math/vector.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class InputManager;
class PlayerInputs;

namespace save_screen {

// The prime finger's touch in `phase`, or Click, RightTrigger or AButton pressed this frame.
bool Press(InputManager* im, PlayerInputs* controls, TouchPhase phase);
// A touch began this frame, the prime finger's touch ended, or Click, RightTrigger or AButton
// released this frame.
bool Release(InputManager* im, PlayerInputs* controls);

// The current pointer lies inside the button's box.
bool CursorOn(const engine::BoxCollider2D* box);
// A slot or erase button the D-pad can step onto: in view and no scene change running.
bool StepReady(const engine::BoxCollider2D* box);
engine::Vector2 StepPoint(const engine::BoxCollider2D* box);
bool StepHas(const engine::BoxCollider2D* box, engine::Vector2 pointer);

void Show(engine::SpriteRenderer* renderer, bool shown);
// Through the audio manager at volume 1 on any free channel; nothing when clip is empty.
void Play(const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace save_screen
