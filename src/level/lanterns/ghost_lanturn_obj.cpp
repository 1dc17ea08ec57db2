/*
 * Turns the handle's state into one move a frame. UpdatePosition settles velocity from the goal or
 * from gravity, hands it to Move, then swings the picture by it. Start has to run first: it finds
 * the handle, scales the gravity and readies the picture for the chosen sway.
 */
#include "level/lanterns/ghost_lanturn_obj.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/time.h"
#include "level/lanterns/ghost_lanturn.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;

void GhostLanturnObj::Start() {
    Controller2D::Start();
    lanturn = GetComponent<GhostLanturn>();
    if (Player* hero = Player::Instance.get()) gravity = hero->gravity * gravMod;
    engine::GameObject* picture = lanturnObj.get();
    if (!picture) return;
    lRigibody = picture->GetComponent<engine::Rigidbody2D>();
    if (useJointSway) {
        // The hinge carries the picture from here on.
        picture->transform().SetParent(nullptr, true);
    } else {
        // Without the joint the code turns the picture itself, so physics must not move it.
        if (engine::Rigidbody2D* rb = lRigibody.get()) rb->bodyType = engine::RigidbodyType2D::Static;
        if (auto* joint = picture->GetComponent<engine::HingeJoint2D>()) joint->SetEnabled(false);
    }
}

bool GhostLanturnObj::InsideWall() const {
    const engine::Collider2D* box = collider2d.get();
    if (!box) return false;
    const engine::Bounds b = box->bounds();
    const Vector2 origin{b.center.x, b.min().y + 0.35f};
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(origin, Vector2::down(), 0.05f, collisionMask);
    // Distance 0 means the ray began inside a collider; ground just below the origin gives a
    // larger one and doesn't count.
    return hit && &hit.collider->gameObject() != &gameObject() && hit.distance == 0;
}

void GhostLanturnObj::UpdatePosition() {
    GhostLanturn* handle = lanturn.get();
    const bool held = handle && handle->held;
    // velocity is a step per frame, not a speed per second, so a frame in which no time passes has
    // to clear it or the lantern would go on falling.
    if (collisions.above || collisions.below || held || Time::deltaTime == 0) velocity.y = 0;
    velocity.y += gravity * Time::deltaTime * 0.1f;

    if (held) {
        if (doesntCollideWhenHeld) noCollisions = true;
        velocity = handle->goalPos - Vector2(transform().position());
    } else {
        noCollisions = false;
        // Asked again each released frame, so collisions come back as soon as the lantern is out
        // of the wall.
        if (doesntCollideWhenHeld && InsideWall()) noCollisions = true;
        swayVelocity = 0;
        swayAngle = 0;
        velocity.x = 0;
        SetPictureAngle(0);
        if (engine::Rigidbody2D* rb = lRigibody.get();
            rb && rb->bodyType != engine::RigidbodyType2D::Static)
            rb->velocity = {};
    }

    Move(velocity, false);

    if (!useJointSway) {
        if (held) SwayPicture();
    } else if (held) {
        if (engine::Rigidbody2D* rb = lRigibody.get()) rb->AddForce(velocity);
    }
}

void GhostLanturnObj::SwayPicture() {
    if ((collisions.right && velocity.x > 0) || (collisions.left && velocity.x < 0)) velocity.x = 0;
    // The sway takes over a faster move at once and otherwise dies away; cv carries SmoothDamp's
    // own speed between frames.
    if (std::fabs(swayVelocity) < std::fabs(velocity.x)) swayVelocity = velocity.x;
    const float dt = Time::unscaledDeltaTime;
    swayVelocity =
        engine::mathf::SmoothDamp(swayVelocity, 0.0f, cv, 0.1f, engine::mathf::Infinity, dt);
    if (std::fabs(swayVelocity) > 0.1f)
        swayVelocity = engine::mathf::Sign(swayVelocity) * std::fabs(swayVelocity) * (1 - 0.5f * dt);
    // A sway of 0.1 to the right leans the picture to -20 degrees.
    SetPictureAngle(swayVelocity * -200);
}

void GhostLanturnObj::SetPictureAngle(float degrees) {
    if (engine::GameObject* picture = lanturnObj.get())
        picture->transform().SetEulerAngles({0, 0, degrees});
}
