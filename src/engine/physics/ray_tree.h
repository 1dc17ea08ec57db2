#pragma once
// A ray-only search structure over one layer's broadphase leaves: a bounding-box tree built in
// one go from the leaves' fat boxes (tighter than the dynamic tree grown leaf by leaf), walked
// nearer child first so the closest hits come early and cut the rest. It answers rays only:
// overlap queries, triggers and contacts keep walking the dynamic tree.
//
// Which leaves a ray meets does not depend on the tree: a leaf gets exactly the dynamic tree's
// leaf tests, and a branch passes whenever the segment's bounds touch its box, as they touch
// those of any leaf inside that the segment touches. Only the order differs, which the ray
// callers do not depend on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

namespace engine {

struct ColliderProxy;

// f(id) for every leaf of the tree a query can reach (a box that isn't a number can't be), in
// the order its queries and ray walks meet them.
template <class F>
void ForEachLeaf(const b2DynamicTree& tree, F&& f) {
    struct All {
        F& f;
        bool QueryCallback(int32 id) {
            f(id);
            return true;
        }
    };
    All all{f};
    constexpr float kBig = std::numeric_limits<float>::max();
    b2AABB everything;
    everything.lowerBound = {-kBig, -kBig};
    everything.upperBound = {kBig, kBig};
    tree.Query(&all, everything);
}

// A broadphase leaf as the ray tests take it: the dynamic tree's fat box, with its centre and
// half-size worked out once.
struct RayLeaf {
    b2AABB box;
    b2Vec2 center, extents;
    ColliderProxy* proxy;  // null once forgotten by a ray tree

    static RayLeaf Of(const b2DynamicTree& tree, int32_t id) {
        const b2AABB& box = tree.GetFatAABB(id);
        return {box, box.GetCenter(), box.GetExtents(),
                static_cast<ColliderProxy*>(tree.GetUserData(id))};
    }
};

// The segment from p1 towards p2, cut at a fraction, and the tests the dynamic tree's own ray
// walk makes against a box (the same float expressions).
struct RaySegment {
    b2Vec2 p1, p2, n, absN;
    b2AABB box;  // the segment's bounds up to `fraction`
    float fraction = 1;

    RaySegment(b2Vec2 from, b2Vec2 to, float maxFraction) : p1(from), p2(to) {
        b2Vec2 r = p2 - p1;
        r.Normalize();
        n = b2Cross(1.0f, r);
        absN = b2Abs(n);
        Cut(maxFraction);
    }
    void Cut(float f) {
        fraction = f;
        const b2Vec2 t = p1 + f * (p2 - p1);
        box.lowerBound = b2Min(p1, t);
        box.upperBound = b2Max(p1, t);
    }
    // Like the tree's walk, a box whose separation isn't a number is not ruled out.
    bool Touches(const RayLeaf& leaf) const {
        return b2TestOverlap(leaf.box, box) &&
               !(b2Abs(b2Dot(n, p1 - leaf.center)) - b2Dot(absN, leaf.extents) > 0.0f);
    }
    // hit(proxy) when the segment touches the leaf, cutting the segment to any positive fraction
    // it returns, as the dynamic tree's walk does. False when it returned 0: the search stops.
    template <class Hit>
    bool Offer(const RayLeaf& leaf, Hit& hit) {
        if (!Touches(leaf)) return true;
        const float value = hit(*leaf.proxy);
        if (value == 0.0f) return false;
        if (value > 0.0f) Cut(value);
        return true;
    }
};

class RayTree {
  public:
    // Leaves stay in the tree while nothing about them changes; a leaf that moves out of its
    // fat box or goes is forgotten here (and is the caller's to test until the next build).
    // False (and an empty tree) when some leaf can't be reached, as a box that isn't a number.
    bool Build(const b2DynamicTree& tree, int32_t count);
    void Forget(int32_t id) {
        if (id < 0 || static_cast<size_t>(id) >= slotOf_.size() || slotOf_[id] < 0) return;
        leaves_[static_cast<size_t>(slotOf_[id])].proxy = nullptr;
        slotOf_[id] = -1;
    }

    // hit(ColliderProxy&) for each leaf the segment touches, cutting the segment to any positive
    // fraction it returns (as the dynamic tree's walk does). False when a hit returned 0.
    template <class Hit>
    bool RayCast(RaySegment& s, Hit&& hit) const {
        if (leaves_.empty()) return true;
        const b2Vec2 d = s.p2 - s.p1;
        int32_t stack[kMaxDepth];
        int top = 0;
        int32_t ref = root_;
        for (;;) {
            if (ref >= 0) {
                const Node& node = nodes_[static_cast<size_t>(ref)];
                const bool in0 = b2TestOverlap(node.box[0], s.box);
                const bool in1 = b2TestOverlap(node.box[1], s.box);
                if (in0 && in1) {
                    // The nearer one first: its hits may cut the segment short of the other.
                    const b2Vec2 between = node.box[1].lowerBound + node.box[1].upperBound -
                                           node.box[0].lowerBound - node.box[0].upperBound;
                    const int nearer = b2Dot(d, between) < 0 ? 1 : 0;
                    stack[top++] = ref * 2 + (1 - nearer);
                    ref = node.child[nearer];
                    continue;
                }
                if (in0 || in1) {
                    ref = node.child[in0 ? 0 : 1];
                    continue;
                }
            } else {
                const uint32_t bucket = ~static_cast<uint32_t>(ref);
                const size_t first = bucket >> kCountBits, end = first + (bucket & kCountMask);
                for (size_t i = first; i < end; ++i)
                    if (leaves_[i].proxy && !s.Offer(leaves_[i], hit)) return false;
            }
            // The next branch put aside that the segment, cut since, still touches.
            ref = kNone;
            while (top > 0) {
                const int32_t entry = stack[--top];
                const Node& node = nodes_[static_cast<size_t>(entry / 2)];
                if (b2TestOverlap(node.box[entry & 1], s.box)) {
                    ref = node.child[entry & 1];
                    break;
                }
            }
            if (ref == kNone) return true;
        }
    }

  private:
    static constexpr int kBucket = 4;  // leaves per bucket at most
    static constexpr int kCountBits = 3;
    static constexpr uint32_t kCountMask = (1u << kCountBits) - 1;
    // Splits past this depth halve the leaves, so no tree is deeper than this plus log2 of
    // its leaf count.
    static constexpr int kLopsidedDepth = 24;
    static constexpr int kMaxDepth = kLopsidedDepth + 32;
    static constexpr int32_t kNone = INT32_MAX;

    struct Leaf : RayLeaf {
        int32_t id;
    };
    // Child refs: a node's index, or the bitwise complement of a bucket (first leaf, count).
    struct Node {
        b2AABB box[2];
        int32_t child[2];
    };

    int32_t Split(size_t first, size_t end, b2AABB& bounds, int depth);

    std::vector<Node> nodes_;
    std::vector<Leaf> leaves_;
    std::vector<int32_t> slotOf_;  // leaf slot by dynamic-tree id, -1 when not held
    int32_t root_ = kNone;
};

}  // namespace engine
