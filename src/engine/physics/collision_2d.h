#pragma once
// What OnCollisionEnter2D receives: the contact seen from the receiving object's side.
#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // points from the other collider towards this one
    float separation = 0;
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other side's collider
    Collider2D* otherCollider = nullptr;  // the receiving side's collider
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, if any
    Rigidbody2D* otherRigidbody = nullptr;
    Vector2 relativeVelocity;  // the other side's velocity minus this side's, at first contact
    int contactCount = 0;
    ContactPoint2D contacts[2];

    GameObject* gameObject() const;  // the other side's object
    Transform* transform() const;
};

}  // namespace engine
