#pragma once
// Base of every 2D collider. A collider's shape follows its object's world position, rotation
// and scale (negative included) and is rebuilt lazily: the next query after a transform or
// shape change sees the new shape. Colliders take part in queries while enabled on an active
// object.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/physics/contact_filter_2d.h"
#include "engine/physics/polygon_parts.h"
#include "engine/physics/shape_piece.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A collider's shape in its object's local space: convex polygons and circles.
struct LocalShape {
    struct Circle {
        Vector2 center;
        float radius = 0;
    };
    std::vector<ConvexPart> polygons;
    std::vector<Circle> circles;
};

// One broadphase leaf: a world-space piece of a collider.
struct ColliderProxy {
    Collider2D* collider = nullptr;
    ShapePiece piece;
    int32_t treeId = -1;
};

class Collider2D : public Component {
  public:
    // Triggers report contacts and are seen by rays and overlaps, but stop no body.
    bool isTrigger = false;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // World axis-aligned bounds of the rotated, scaled shape; zero-sized at the collider's
    // position when the shape is empty.
    Bounds bounds() const;
    // The nearest enabled Rigidbody2D on this object or one of its parents.
    Rigidbody2D* attachedRigidbody() const;

    // The colliders overlapping this one with positive area (this one excluded), in creation
    // order, at most `cap`. Returns how many were written to `results` (which is cleared).
    int Overlap(const ContactFilter2D& filter, std::vector<Collider2D*>& results, int cap) const;
    bool OverlapPoint(Vector2 point) const;
    // The two shapes overlap with positive area.
    bool IsTouching(const Collider2D& other) const;

    // World-space pieces, current with the transform and the shape.
    const std::vector<ColliderProxy>& worldPieces() const;
    // The outline as world-space segments, for debug drawing.
    virtual void AppendOutline(std::vector<std::pair<Vector2, Vector2>>& segments) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

    // The shape in local space (offset applied); called again after MarkShapeChanged.
    virtual void BuildLocalShape(LocalShape& out) const = 0;
    // Subclasses call this whenever a field that shapes the collider changed.
    void MarkShapeChanged();

  private:
    friend class PhysicsWorld;
    friend void RegisterPhysicsTypes();

    // Puts the collider on its world's list of moved colliders.
    struct MoveWatch final : TransformWatcher {
        Collider2D* collider = nullptr;
        void OnTransformChanged() override;
    };

    // Derived state, never copied by Instantiate.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) = delete;

        bool localValid = false;
        LocalShape local;
        bool worldValid = false;
        uint64_t transformVersion = 0;
        std::vector<ColliderProxy> proxies;
        PhysicsWorld* world = nullptr;  // where the collider is registered
        size_t index = 0;               // its place in the world's lists
        bool queued = false;            // waiting in the world's refresh list
        bool moved = false;             // on the world's list of moved colliders
        MoveWatch watch;
        // attachedRigidbody memo, valid while no body comes or goes and no parent changes.
        uint64_t bodyStamp = 0;
        uint64_t hierarchyStamp = 0;
        bool hadBody = false;  // the memo held a body (which may since have died)
        Ref<Rigidbody2D> body;
    };

    bool NeedsWorldUpdate() const;
    // Rebuilds the world pieces in place; returns true when their number changed (the old
    // broadphase ids are handed back in `oldIds` so the world can drop them).
    bool RebuildWorldPieces(std::vector<int32_t>& oldIds) const;

    Vector2 offset_;
    mutable Cache cache_;
};

}  // namespace engine
