/*
 * Counts a timer down by scaled frame time and destroys its object below zero.
 */
#include "text/destroy_after_timer.h"

#include "engine/object/world.h"
#include "engine/time/time.h"

void DestroyAfterTimer::Update() {
    destroyTimer -= engine::Time::deltaTime;
    if (destroyTimer < 0) engine::Destroy(&gameObject());
}
