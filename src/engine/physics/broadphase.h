#pragma once
// The broadphase: Box2D's dynamic AABB tree with one leaf per collider piece. Only the tree is
// taken from Box2D; what counts as a hit is decided by the callers.
#include <cstdint>
#include <limits>

#include <box2d/b2_dynamic_tree.h>

#include "engine/math/vector.h"
#include "engine/physics/collider_2d.h"

namespace engine {

class Broadphase {
  public:
    int32_t Add(const ShapePiece& piece, ColliderProxy* proxy) {
        return tree_.CreateProxy(Box(piece.lower, piece.upper), proxy);
    }
    void Move(int32_t id, const ShapePiece& piece) {
        tree_.MoveProxy(id, Box(piece.lower, piece.upper), b2Vec2(0, 0));
    }
    void Remove(int32_t id) { tree_.DestroyProxy(id); }

    // f(ColliderProxy&) for every leaf whose box touches [lo, hi]; return false to stop.
    template <class F>
    void Query(Vector2 lo, Vector2 hi, F&& f) const {
        Visitor<F> v{f, tree_};
        tree_.Query(&v, Box(lo, hi));
    }

    // f(ColliderProxy&) for every leaf the segment from `from` to `to` touches; it returns the
    // fraction of the segment still worth searching (1 at first, never more than before).
    template <class F>
    void RayCast(Vector2 from, Vector2 to, F&& f) const {
        b2RayCastInput input;
        input.p1 = {from.x, from.y};
        input.p2 = {to.x, to.y};
        input.maxFraction = 1;
        RayVisitor<F> v{f, tree_};
        tree_.RayCast(&v, input);
    }

  private:
    static b2AABB Box(Vector2 lo, Vector2 hi) {
        b2AABB box;
        box.lowerBound = {lo.x, lo.y};
        box.upperBound = {hi.x, hi.y};
        return box;
    }
    template <class F>
    struct Visitor {
        F& f;
        const b2DynamicTree& tree;
        bool QueryCallback(int32 id) {
            return f(*static_cast<ColliderProxy*>(tree.GetUserData(id)));
        }
    };
    template <class F>
    struct RayVisitor {
        F& f;
        const b2DynamicTree& tree;
        float RayCastCallback(const b2RayCastInput&, int32 id) {
            float keep = f(*static_cast<ColliderProxy*>(tree.GetUserData(id)));
            // The tree stops on 0; a hit at the ray's start still lets equally near leaves in.
            return keep > 0 ? keep : std::numeric_limits<float>::min();
        }
    };

    b2DynamicTree tree_;
};

}  // namespace engine
