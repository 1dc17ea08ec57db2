/*
 * Lets game code steer a body between physics steps. Impulses change the velocity at once, while
 * forces and move targets are left in pending_. Enabling and disabling the component enters it in
 * the physics world and takes it out.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freeze)
        constraints |= RigidbodyConstraints2D::FreezeRotation;
    else
        constraints &= ~RigidbodyConstraints2D::FreezeRotation;
}

Vector2 Rigidbody2D::position() const {
    return transform().position();
}

float Rigidbody2D::rotation() const {
    return transform().eulerAngles().z;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!IsFinite(force) || bodyType != RigidbodyType2D::Dynamic) return;
    // The floor keeps a zero or negative mass from dividing badly; an impulse of 2 on mass 0.5
    // adds 4 to the velocity.
    if (mode == ForceMode2D::Impulse)
        velocity += force / std::max(mass, 1e-4f);
    else
        pending_.force += force;
}

void Rigidbody2D::MovePosition(Vector2 target) {
    if (!IsFinite(target) || bodyType == RigidbodyType2D::Static) return;
    // A second call before the target is used replaces the first.
    pending_.hasMoveTarget = true;
    pending_.moveTarget = target;
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (pending_.world) pending_.world->Unregister(*this);
}

}  // namespace engine
