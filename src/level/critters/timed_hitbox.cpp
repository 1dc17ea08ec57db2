/*
 * Counts `time` down by the frame time and, once it is negative, disables the collider that Start
 * looked up.
 */
#include "level/critters/timed_hitbox.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"

void TimedHitbox::Start() {
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
}

void TimedHitbox::Update() {
    time -= engine::Time::deltaTime;
    if (time < 0)
        if (engine::BoxCollider2D* box = boxCollider2D.get(); box && box->enabled())
            box->SetEnabled(false);
}
