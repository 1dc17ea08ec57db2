/*
 * Ties the slow motion to one run of the fire clip: Squish raises `firing` and starts the clip,
 * LateUpdate holds the slow scale until the clip ends, and StopFiring restores a scale of 1, also
 * when the cannon is disabled or destroyed midway.
 */
#include "level/cannons/button_cannon.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"

using engine::Time;
using engine::Vector3;

void ButtonCannon::Start() {
    Enemy::Start();
    PlayAnim(idle, true);
}

void ButtonCannon::Squish(engine::Transform* t) {
    (void)t;
    // A stomp during a shot does not restart the clip.
    if (firing) return;
    firing = true;
    PlayAnim(fire, true);
}

void ButtonCannon::Shoot() {
    engine::GameObject* tmpl = cannonBall.get();
    if (!tmpl) return;
    const Vector3 p = transform().position();
    engine::Instantiate(*tmpl, Vector3(p.x + shootPoint.x, p.y + shootPoint.y, 0));
}

void ButtonCannon::LateUpdate() {
    if (!firing) return;
    // Written again each frame while firing, so the slow motion comes back after a pause.
    if (Time::timeScale != 0) Time::timeScale = kSlowScale;
    engine::Animator* a = anim.get();
    if (a && a->currentClip() == fire && a->IsPlaying()) return;
    PlayAnim(idle, true);
    StopFiring();
}

void ButtonCannon::StopFiring() {
    firing = false;
    if (Time::timeScale != 0) Time::timeScale = 1;
}

void ButtonCannon::OnDisable() {
    if (firing) StopFiring();
    Enemy::OnDisable();
}

void ButtonCannon::OnDestroy() {
    if (firing) StopFiring();
    Enemy::OnDestroy();
}
