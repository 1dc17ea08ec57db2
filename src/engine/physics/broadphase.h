#pragma once
// The broadphase: Box2D's dynamic AABB tree with one leaf per collider piece, one tree per
// layer, so a query for a few layers never walks the leaves of the others (the ground's rays
// skip every enemy and trigger). Only the tree is taken from Box2D; what counts as a hit is
// decided by the callers.
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>

#include <box2d/b2_dynamic_tree.h>

#include "engine/math/vector.h"
#include "engine/physics/collider_2d.h"

namespace engine {

class Broadphase {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    // A leaf's id holds its layer, so it moves and goes without being told the layer again.
    int32_t Add(const ShapePiece& piece, ColliderProxy* proxy, int layer) {
        layer &= 31;
        auto& tree = trees_[static_cast<size_t>(layer)];
        if (!tree) tree = std::make_unique<b2DynamicTree>();
        if (counts_[static_cast<size_t>(layer)]++ == 0) used_ |= 1u << layer;
        return tree->CreateProxy(Box(piece.lower, piece.upper), proxy) * 32 + layer;
    }
    void Move(int32_t id, const ShapePiece& piece) {
        trees_[static_cast<size_t>(LayerOf(id))]->MoveProxy(id / 32, Box(piece.lower, piece.upper),
                                                            b2Vec2(0, 0));
    }
    void Remove(int32_t id) {
        const int layer = LayerOf(id);
        trees_[static_cast<size_t>(layer)]->DestroyProxy(id / 32);
        if (--counts_[static_cast<size_t>(layer)] == 0) used_ &= ~(1u << layer);
    }
    static int LayerOf(int32_t id) { return id & 31; }

    // f(ColliderProxy&) for every leaf on `layers` whose box touches [lo, hi], layer by layer;
    // return false to stop.
    template <class F>
    void Query(Vector2 lo, Vector2 hi, F&& f, uint32_t layers = kAllLayers) const {
        Visitor<F> v{f, nullptr};
        const b2AABB box = Box(lo, hi);
        for (uint32_t bits = used_ & layers; bits && !v.stopped; bits &= bits - 1) {
            v.tree = trees_[static_cast<size_t>(std::countr_zero(bits))].get();
            v.tree->Query(&v, box);
        }
    }

    // f(ColliderProxy&) for every leaf on `layers` the segment from `from` to `to` touches; it
    // returns the fraction of the segment still worth searching (1 at first, never more than
    // before), and the next layers' trees are searched only that far.
    template <class F>
    void RayCast(Vector2 from, Vector2 to, F&& f, uint32_t layers = kAllLayers) const {
        b2RayCastInput input;
        input.p1 = {from.x, from.y};
        input.p2 = {to.x, to.y};
        RayVisitor<F> v{f, nullptr, 1};
        for (uint32_t bits = used_ & layers; bits && v.fraction > 0; bits &= bits - 1) {
            input.maxFraction = v.fraction;
            v.tree = trees_[static_cast<size_t>(std::countr_zero(bits))].get();
            v.tree->RayCast(&v, input);
        }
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
        const b2DynamicTree* tree;
        bool stopped = false;
        bool QueryCallback(int32 id) {
            stopped = !f(*static_cast<ColliderProxy*>(tree->GetUserData(id)));
            return !stopped;
        }
    };
    template <class F>
    struct RayVisitor {
        F& f;
        const b2DynamicTree* tree;
        float fraction;
        float RayCastCallback(const b2RayCastInput&, int32 id) {
            float keep = f(*static_cast<ColliderProxy*>(tree->GetUserData(id)));
            // The tree stops on 0; a hit at the ray's start still lets equally near leaves in.
            keep = keep > 0 ? keep : std::numeric_limits<float>::min();
            if (keep < fraction) fraction = keep;
            return keep;
        }
    };

    std::array<std::unique_ptr<b2DynamicTree>, 32> trees_;
    std::array<int32_t, 32> counts_{};
    uint32_t used_ = 0;  // layers with leaves
};

}  // namespace engine
