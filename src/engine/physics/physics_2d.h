#pragma once
// Scene queries against the current runtime's collision world. Rays see every enabled
// collider, triggers included, filtered by layer only; overlaps need positive area (shapes that
// only touch don't overlap). Without a runtime every query misses.
#include <vector>

#include "engine/math/mathf.h"
#include "engine/object/layers.h"
#include "engine/physics/contact_filter_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit_2d.h"

namespace engine {

class Collider2D;

class Physics2D {
  public:
    static constexpr float kInfinity = mathf::Infinity;
    // What queries see when no mask is given: every layer but the one named "Ignore Raycast".
    static LayerMask DefaultRaycastLayers();
    // The layers that `layer` meets in the collision matrix, for queries that should see only
    // what a collider on that layer would touch.
    static LayerMask GetLayerCollisionMask(int layer);

    // The first hit (ties go to the collider created first). A ray starting inside a collider
    // hits it at distance 0 with normal -direction. Bad input (non-finite values, a zero
    // direction, a length that is not positive) misses.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                LayerMask layerMask = DefaultRaycastLayers());
    // Every collider along the ray, once each, nearest first (ties in creation order).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = kInfinity,
                                                LayerMask layerMask = DefaultRaycastLayers());
    // The same into `results` (reusing its storage); returns the number of hits.
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, float distance,
                               LayerMask layerMask, std::vector<RaycastHit2D>& results);

    // Overlap queries see triggers too. The single-result forms give the collider created first.
    static Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = DefaultRaycastLayers());
    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     LayerMask layerMask = DefaultRaycastLayers());
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     LayerMask layerMask = DefaultRaycastLayers());
    // The same into `results` (reusing its storage); returns the number found.
    static int OverlapCircleNonAlloc(Vector2 center, float radius, LayerMask layerMask,
                                     std::vector<Collider2D*>& results);
    // A box of `size` centred on `center`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  LayerMask layerMask = DefaultRaycastLayers());
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  LayerMask layerMask = DefaultRaycastLayers());

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // Outlines of every enabled collider, for the renderer's debug view.
    static void DebugOutlines(std::vector<DebugLine>& out);
};

}  // namespace engine
