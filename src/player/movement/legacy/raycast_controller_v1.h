#pragma once
// An earlier form of the ray-cast base, kept for scenes that still carry it: a thinner skin, a
// fixed ray distance, no slope column and no collision record. Nothing derives from it.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
}

class RaycastControllerv1 : public engine::Component {
  public:
    static constexpr float skinWidth = 0.015f;
    static constexpr float distBetweenRays = 0.1f;

    struct RaycastOrigins {
        float boxHeight = 0;  // the collider's full height
        engine::Vector2 top, bottom, topLeft, topRight, bottomLeft, bottomRight;
    };

    engine::LayerMask collisionMask;
    int horizontalRayCount = 0;
    int verticalRayCount = 0;
    float horizontalRaySpacing = 0;
    float verticalRaySpacing = 0;
    engine::Ref<engine::BoxCollider2D> col;
    RaycastOrigins raycastOrigins;

    RaycastControllerv1() = default;
    RaycastControllerv1(const RaycastControllerv1&) = default;

    void Awake() override;
    void Start() override;

    void CalculateRaySpacing();
    void UpdateRaycastOrigins();
};
