/*
 * Lets a carrier object fall under gravity with a small collision box, for as long as it has a
 * child to carry.
 */
#include "bosses/first/falling_bubble_pickup.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"

void FallingBubblePickup::Start() {
    Controller2D::Start();
    if (engine::BoxCollider2D* box = collider2d.get()) {
        box->SetSize({0.25f, 0.1f});
        box->SetOffset({0, -0.5f});
        // The rays follow the small box, not the one the body was made with.
        CalculateRaySpacing();
    }
}

void FallingBubblePickup::Update() {
    if (transform().childCount() == 0) {
        engine::Destroy(&gameObject());
        return;
    }
    // Cleared before gravity is added, so speed does not build up while resting or pressed against
    // a ceiling; the fall is then capped at maxFallSpeed.
    if (collisions.above || collisions.below) velocity.y = 0;
    velocity.y = std::max(velocity.y + gravity * engine::Time::deltaTime, -maxFallSpeed);
    Move(velocity * engine::Time::deltaTime, false);
}
