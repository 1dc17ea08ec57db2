/*
 * Looks up the objects behind a hit or collision through its collider, giving null when there is
 * none, so a missed ray can be asked without a check.
 */
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {

GameObject* RaycastHit2D::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

const std::string& RaycastHit2D::tag() const {
    // The function returns a reference, so the empty tag needs a string that outlives the call.
    static const std::string none;
    return collider ? collider->gameObject().tag : none;
}

GameObject* Collision2D::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

}  // namespace engine
