#pragma once
// Base of every body that feels its surroundings with short rays cast from the edges of its own
// box collider. It owns the ray geometry (the skin, the ray counts and spacing, the origins) and
// the record of what the last move touched; it moves nothing itself.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

class RaycastController : public engine::Component {
  public:
    // Rays start this far inside the collider on every side (one pixel).
    static constexpr float skinWidth = 1.0f / 32.0f;

    struct RaycastOrigins {
        engine::Vector2 top, bottom, topLeft, topRight, bottomLeft, bottomRight;
    };

    struct CollisionInfo {
        bool above = false;
        bool below = false;
        bool left = false;
        bool right = false;
        bool climbingSlope = false;
        bool descendingSlope = false;
        bool slidingDownMaxSlope = false;
        bool onSlope = false;
        bool onPlatform = false;
        float slopeAngle = 0;
        float slopeAngleOld = 0;
        engine::Vector2 slopeNormal;
        engine::Vector2 moveAmountOld;
        // The object the last downward hit belonged to.
        engine::Ref<engine::GameObject> standingOn;

        void Reset();
    };

    engine::LayerMask collisionMask;
    float distBetweenRays = 0.1f;
    int horizontalRayCount = 0;
    int verticalRayCount = 0;
    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    engine::Ref<engine::BoxCollider2D> collider2d;
    RaycastOrigins raycastOrigins;
    RaycastOrigins slopeRayOrigins;
    CollisionInfo collisions;

    void Awake() override;
    void Start() override;

    // A platform calls this on every passenger it carries; the base is not carried.
    virtual void Move(engine::Vector2 moveAmount, bool standingOnPlatform);

    void CalculateRaySpacing();
    void NewRayCount(int vert, int hor);
    void UpdateRaycastOrigins();
    void UpdateSlopeRayOrigins();

    // The collider's world bounds shrunk by the skin on every side (min and max corners).
    void ShrunkBox(engine::Vector2& min, engine::Vector2& max) const;

  protected:
    RaycastController() = default;
    RaycastController(const RaycastController&) = default;

  private:
    void SpacingFromCounts(engine::Vector2 size);
};

// Ray counts for a side of `length` units with rays about `spacing` apart: the rounded quotient
// (halves to even), at least 2 so the first and last rays sit on the corners.
int RayCountFor(float length, float spacing);

// Degrees between a surface normal and straight up; 0 for a zero normal.
float SurfaceAngle(engine::Vector2 normal);
