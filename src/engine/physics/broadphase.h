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
    // Trees up to this many leaves are searched as a flat list of their leaves, in the order
    // the tree's own walk meets them: the walk's bookkeeping costs more than a few box tests.
    static constexpr int kFlatLeaves = 12;

    // A leaf's id holds its layer, so it moves and goes without being told the layer again.
    int32_t Add(const ShapePiece& piece, ColliderProxy* proxy, int layer) {
        layer &= 31;
        Layer& l = layers_[static_cast<size_t>(layer)];
        if (!l.tree) l.tree = std::make_unique<b2DynamicTree>();
        if (l.count++ == 0) used_ |= 1u << layer;
        l.flatStale = true;
        return l.tree->CreateProxy(Box(piece.lower, piece.upper), proxy) * 32 + layer;
    }
    void Move(int32_t id, const ShapePiece& piece) {
        Layer& l = layers_[static_cast<size_t>(LayerOf(id))];
        if (l.tree->MoveProxy(id / 32, Box(piece.lower, piece.upper), b2Vec2(0, 0)))
            l.flatStale = true;
    }
    void Remove(int32_t id) {
        const int layer = LayerOf(id);
        Layer& l = layers_[static_cast<size_t>(layer)];
        l.tree->DestroyProxy(id / 32);
        l.flatStale = true;
        if (--l.count == 0) used_ &= ~(1u << layer);
    }
    static int LayerOf(int32_t id) { return id & 31; }

    // f(ColliderProxy&) for every leaf on `layers` whose box touches [lo, hi], layer by layer;
    // return false to stop.
    template <class F>
    void Query(Vector2 lo, Vector2 hi, F&& f, uint32_t layers = kAllLayers) const {
        Visitor<F> v{f, nullptr};
        const b2AABB box = Box(lo, hi);
        for (uint32_t bits = used_ & layers; bits && !v.stopped; bits &= bits - 1) {
            const Layer& l = layers_[static_cast<size_t>(std::countr_zero(bits))];
            if (const std::vector<Leaf>* flat = Flat(l)) {
                for (const Leaf& leaf : *flat)
                    if (b2TestOverlap(leaf.box, box) && !f(*leaf.proxy)) return;
                continue;
            }
            v.tree = l.tree.get();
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
        SegmentAxis axis;
        for (uint32_t bits = used_ & layers; bits && v.fraction > 0; bits &= bits - 1) {
            input.maxFraction = v.fraction;
            const Layer& l = layers_[static_cast<size_t>(std::countr_zero(bits))];
            if (const std::vector<Leaf>* flat = Flat(l)) {
                if (!axis.ready) axis = SegmentAxis(input.p1, input.p2);
                FlatRayCast(*flat, input, axis, v);
                continue;
            }
            v.tree = l.tree.get();
            v.tree->RayCast(&v, input);
        }
    }

  private:
    struct Leaf {
        b2AABB box;  // the tree's fattened box
        b2Vec2 center, extents;
        ColliderProxy* proxy;
    };
    struct Layer {
        std::unique_ptr<b2DynamicTree> tree;
        int32_t count = 0;
        // The leaves in walk order, remade on first use after the tree changed shape.
        mutable std::vector<Leaf> flat;
        mutable bool flatStale = true;
        mutable bool flatWhole = false;
    };

    // The layer's leaves as a flat list, or null when the tree is too big for one.
    static const std::vector<Leaf>* Flat(const Layer& l) {
        if (l.count > kFlatLeaves) return nullptr;
        if (l.flatStale) {
            // The tree's query walks its nodes in the same order as its ray cast.
            struct All {
                const b2DynamicTree* tree;
                std::vector<Leaf>* out;
                bool QueryCallback(int32 id) {
                    const b2AABB& box = tree->GetFatAABB(id);
                    out->push_back({box, box.GetCenter(), box.GetExtents(),
                                    static_cast<ColliderProxy*>(tree->GetUserData(id))});
                    return true;
                }
            };
            l.flat.clear();
            All all{l.tree.get(), &l.flat};
            constexpr float kBig = std::numeric_limits<float>::max();
            b2AABB everything;
            everything.lowerBound = {-kBig, -kBig};
            everything.upperBound = {kBig, kBig};
            l.tree->Query(&all, everything);
            l.flatStale = false;
            // A leaf the query can't reach (a box that isn't a number) leaves it to the tree.
            l.flatWhole = l.flat.size() == static_cast<size_t>(l.count);
        }
        return l.flatWhole ? &l.flat : nullptr;
    }

    // The tree's ray walk over a flat list: the same tests on each leaf, in the same order, so
    // the callback meets the same leaves with the same fractions.
    // The segment's normal, worked out as the tree's walk does, once for all layers.
    struct SegmentAxis {
        b2Vec2 n = b2Vec2(0, 0), absN = b2Vec2(0, 0);
        bool ready = false;
        SegmentAxis() = default;
        SegmentAxis(b2Vec2 p1, b2Vec2 p2) : ready(true) {
            b2Vec2 r = p2 - p1;
            r.Normalize();
            n = b2Cross(1.0f, r);
            absN = b2Abs(n);
        }
    };

    template <class V>
    static void FlatRayCast(const std::vector<Leaf>& leaves, const b2RayCastInput& input,
                            const SegmentAxis& axis, V& v) {
        const b2Vec2 p1 = input.p1, p2 = input.p2;
        const b2Vec2 n = axis.n, absN = axis.absN;
        float maxFraction = input.maxFraction;
        b2AABB segment;
        {
            b2Vec2 t = p1 + maxFraction * (p2 - p1);
            segment.lowerBound = b2Min(p1, t);
            segment.upperBound = b2Max(p1, t);
        }
        for (const Leaf& leaf : leaves) {
            if (!b2TestOverlap(leaf.box, segment)) continue;
            if (b2Abs(b2Dot(n, p1 - leaf.center)) - b2Dot(absN, leaf.extents) > 0.0f) continue;
            const float value = v.Hit(*leaf.proxy);
            if (value == 0.0f) return;
            if (value > 0.0f) {
                maxFraction = value;
                b2Vec2 t = p1 + maxFraction * (p2 - p1);
                segment.lowerBound = b2Min(p1, t);
                segment.upperBound = b2Max(p1, t);
            }
        }
    }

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
            return Hit(*static_cast<ColliderProxy*>(tree->GetUserData(id)));
        }
        float Hit(ColliderProxy& proxy) {
            float keep = f(proxy);
            // The tree stops on 0; a hit at the ray's start still lets equally near leaves in.
            keep = keep > 0 ? keep : std::numeric_limits<float>::min();
            if (keep < fraction) fraction = keep;
            return keep;
        }
    };

    std::array<Layer, 32> layers_;
    uint32_t used_ = 0;  // layers with leaves
};

}  // namespace engine
