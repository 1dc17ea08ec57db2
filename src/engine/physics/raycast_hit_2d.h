#pragma once
// The result of a ray cast. A miss has no collider, distance 0 and tests false. Hits are
// answers for the current frame: the collider stays alive at least until the frame's end
// (destroys are deferred), but keep a Ref, not the hit, across frames.
#include <string>

#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // distance / the ray's length
    Collider2D* collider = nullptr;

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
    // The tag of the object hit; "" for a miss.
    const std::string& tag() const;
};

}  // namespace engine
