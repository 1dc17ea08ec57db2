/*
 * Turns the linked fan and keeps its wind, the click box and the clips in step with it. Start and
 * Press both call OrientFanWind, which reads the fan's rotation, so Press has to rotate the fan
 * first. `anim` is set to the fan's own animator after the base's Start.
 */
#include "level/buttons/fan_button.h"

#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "level/fans/fan.h"

using engine::Vector2;
using engine::Vector3;

void FanButton::Start() {
    ControllerButton::Start();
    if (Fan* f = fan.get()) anim = f->GetComponent<engine::Animator>();
    OrientFanWind();
}

void FanButton::OrientFanWind() {
    Fan* f = fan.get();
    if (!f) return;
    const Vector3 up = f->transform().up();
    // Rounding clears float residue such as 0.99999 or -0.00000004, so the wind lies exactly on an
    // axis and the `y == 0` test below holds for a sideways fan.
    f->windDirection = {std::nearbyint(up.x), std::nearbyint(up.y)};
    if (engine::BoxCollider2D* box = boxCollider2D.get())
        box->SetSize(f->windDirection.y == 0 ? Vector2(0.5f, 1) : Vector2(1, 0.5f));
}

void FanButton::Press() {
    if (placeCooldown > 0) return;
    ControllerButton::Press();
    if (Fan* f = fan.get()) {
        engine::Transform& t = f->transform();
        t.SetEulerAngles(t.eulerAngles() + Vector3(0, 0, -90));
    }
    OrientFanWind();
    if (engine::Animator* a = anim.get(); a && turningFan) a->Play(turningFan);
}

void FanButton::LateUpdate() {
    if (engine::Animator* a = anim.get()) {
        const auto& current = a->currentClip();
        const bool playingOne = a->IsPlaying() && current &&
                             (current == turningFan || current == normalFan);
        if (!playingOne && normalFan) a->Play(normalFan);
    }
    // Unscaled time lets this run out while the game is slowed; Press doesn't start it again.
    placeCooldown -= engine::Time::unscaledDeltaTime;
}
