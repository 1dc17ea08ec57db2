#pragma once
// The broadphase: Box2D's dynamic AABB tree with one leaf per collider piece, one tree per
// layer, so a query for a few layers never walks the leaves of the others (the ground's rays
// skip every enemy and trigger). Only the tree is taken from Box2D; what counts as a hit is
// decided by the callers. Rays on a big layer walk a tree of its own built for them (see
// ray_tree.h), once enough rays have been asked of the layer to pay for building it.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>

#include <box2d/b2_dynamic_tree.h>

#include "engine/math/vector.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/ray_tree.h"

namespace engine {

class Broadphase {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Trees up to this many leaves are searched as a flat list of their leaves, in the order
    // the tree's own walk meets them: the walk's bookkeeping costs more than a few box tests.
    static constexpr int kFlatLeaves = 12;
    // Leaves that changed since the layer's ray tree was built are tested one by one; past
    // this many the ray tree is dropped until it is rebuilt.
    static constexpr size_t kMaxPending = 32;

    // A leaf's id holds its layer, so it moves and goes without being told the layer again.
    int32_t Add(const ShapePiece& piece, ColliderProxy* proxy, int layer) {
        layer &= 31;
        Layer& l = layers_[static_cast<size_t>(layer)];
        if (!l.tree) l.tree = std::make_unique<b2DynamicTree>();
        if (l.count++ == 0) used_ |= 1u << layer;
        l.flatStale = true;
        const int32_t leaf = l.tree->CreateProxy(Box(piece.lower, piece.upper), proxy);
        if (l.raysBuilt) Pend(l, leaf);
        return leaf * 32 + layer;
    }
    void Move(int32_t id, const ShapePiece& piece) {
        Layer& l = layers_[static_cast<size_t>(LayerOf(id))];
        if (l.tree->MoveProxy(id / 32, Box(piece.lower, piece.upper), b2Vec2(0, 0))) {
            l.flatStale = true;
            if (l.raysBuilt) {
                l.rays.Forget(id / 32);
                Pend(l, id / 32);
            }
        }
    }
    void Remove(int32_t id) {
        const int layer = LayerOf(id);
        Layer& l = layers_[static_cast<size_t>(layer)];
        l.tree->DestroyProxy(id / 32);
        l.flatStale = true;
        if (l.raysBuilt) {
            l.rays.Forget(id / 32);
            std::erase(l.pending, id / 32);
        }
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
            if (const std::vector<RayLeaf>* flat = Flat(l)) {
                for (const RayLeaf& leaf : *flat)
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
        RaySegment s(input.p1, input.p2, 1);
        for (uint32_t bits = used_ & layers; bits && v.fraction > 0; bits &= bits - 1) {
            input.maxFraction = v.fraction;
            if (s.fraction != v.fraction) s.Cut(v.fraction);
            const Layer& l = layers_[static_cast<size_t>(std::countr_zero(bits))];
            auto hit = [&v](ColliderProxy& p) { return v.Hit(p); };
            if (const std::vector<RayLeaf>* flat = Flat(l)) {
                // The tree's walk over the list: the same tests on each leaf, in the same order,
                // so the callback meets the same leaves with the same fractions.
                for (const RayLeaf& leaf : *flat)
                    if (!s.Offer(leaf, hit)) return;
                continue;
            }
            v.tree = l.tree.get();
            if (const RayTree* rays = Rays(l)) {
                if (!rays->RayCast(s, hit)) return;
                for (const int32_t leaf : l.pending)
                    if (!s.Offer(RayLeaf::Of(*v.tree, leaf), hit)) return;
                continue;
            }
            v.tree->RayCast(&v, input);
        }
    }

  private:
    struct Layer {
        std::unique_ptr<b2DynamicTree> tree;
        int32_t count = 0;
        // The leaves in walk order, remade on first use after the tree changed shape.
        mutable std::vector<RayLeaf> flat;
        mutable bool flatStale = true;
        mutable bool flatWhole = false;
        // The ray tree, with the leaves added or moved out of their boxes since it was built.
        mutable RayTree rays;
        mutable std::vector<int32_t> pending;
        mutable bool raysBuilt = false;
        mutable int32_t raysAsked = 0;  // rays on the layer since it last had a ray tree
    };

    // A tree is built after as many rays as would, walked through the dynamic tree, cost about
    // what building it does, so a layer that keeps changing can't spend more on building.
    static int32_t RaysBeforeBuild(int32_t leaves) { return std::max(leaves / 2, 16); }

    static const RayTree* Rays(const Layer& l) {
        if (!l.raysBuilt) {
            if (++l.raysAsked < RaysBeforeBuild(l.count)) return nullptr;
            l.raysAsked = 0;
            if (!l.rays.Build(*l.tree, l.count)) return nullptr;
            l.raysBuilt = true;
            l.pending.clear();
        }
        return &l.rays;
    }
    static void Pend(Layer& l, int32_t leaf) {
        if (std::find(l.pending.begin(), l.pending.end(), leaf) != l.pending.end()) return;
        if (l.pending.size() < kMaxPending) {
            l.pending.push_back(leaf);
            return;
        }
        l.raysBuilt = false;
        l.raysAsked = 0;
        l.pending.clear();
    }

    // The layer's leaves as a flat list, or null when the tree is too big for one.
    static const std::vector<RayLeaf>* Flat(const Layer& l) {
        if (l.count > kFlatLeaves) return nullptr;
        if (l.flatStale) {
            // The tree's query walks its nodes in the same order as its ray cast.
            l.flat.clear();
            ForEachLeaf(*l.tree, [&l](int32_t id) { l.flat.push_back(RayLeaf::Of(*l.tree, id)); });
            l.flatStale = false;
            // A leaf the query can't reach (a box that isn't a number) leaves it to the tree.
            l.flatWhole = l.flat.size() == static_cast<size_t>(l.count);
        }
        return l.flatWhole ? &l.flat : nullptr;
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
