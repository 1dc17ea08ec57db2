/*
 * Builds a compact binary tree for ray casts from the leaves of a b2DynamicTree. Build copies the
 * leaves into one array, and Split recursively reorders ranges of it, so that each bucket at the
 * bottom is a contiguous run. A child box is stored in its parent node, so a ray can reject a
 * child without visiting it. Finally slotOf_ maps each tree id to its leaf's place in the array.
 */
#include "engine/physics/ray_tree.h"

#include <limits>

namespace engine {

bool RayTree::Build(const b2DynamicTree& tree, int32_t count) {
    nodes_.clear();
    leaves_.clear();
    std::fill(slotOf_.begin(), slotOf_.end(), -1);
    root_ = kNone;
    leaves_.reserve(static_cast<size_t>(count));
    ForEachLeaf(tree, [&](int32_t id) { leaves_.push_back({RayLeaf::Of(tree, id), id}); });
    // A count that differs from the caller's fails the build and leaves no nodes, leaves or root
    // behind.
    if (leaves_.size() != static_cast<size_t>(count)) {
        leaves_.clear();
        return false;
    }
    if (leaves_.empty()) return true;
    nodes_.reserve(leaves_.size() / 2);
    b2AABB bounds;
    root_ = Split(0, leaves_.size(), bounds, 0);
    // Slots are recorded only after Split, which moves leaves around; ids absent from this build
    // keep the -1 set above.
    for (size_t i = 0; i < leaves_.size(); ++i) {
        const auto id = static_cast<size_t>(leaves_[i].id);
        if (id >= slotOf_.size()) slotOf_.resize(id + 1, -1);
        slotOf_[id] = static_cast<int32_t>(i);
    }
    return true;
}

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
// Holds nothing; any box combined with it is that box.
b2AABB Nothing() {
    b2AABB box;
    box.lowerBound = {kInf, kInf};
    box.upperBound = {-kInf, -kInf};
    return box;
}

b2AABB Union(const b2AABB& a, const b2AABB& b) {
    b2AABB box;
    box.lowerBound = b2Min(a.lowerBound, b.lowerBound);
    box.upperBound = b2Max(a.upperBound, b.upperBound);
    return box;
}

// This is half the true perimeter, which serves because costs are only compared with each other.
float Perimeter(const b2AABB& b) {
    return (b.upperBound.x - b.lowerBound.x) + (b.upperBound.y - b.lowerBound.y);
}

}  // namespace

// Splits where a ray is least likely to have to search both sides: the sides' leaf counts
// weighted by their boxes' perimeters (what a random line's chance of crossing a box goes by),
// tried at a few places along each axis. Deep down, where that has made the tree lopsided,
// halving at the median keeps the depth in bounds.
int32_t RayTree::Split(size_t first, size_t end, b2AABB& bounds, int depth) {
    bounds = leaves_[first].box;
    b2Vec2 lo = leaves_[first].center, hi = lo;
    for (size_t i = first + 1; i < end; ++i) {
        bounds.Combine(leaves_[i].box);
        lo = b2Min(lo, leaves_[i].center);
        hi = b2Max(hi, leaves_[i].center);
    }
    const size_t count = end - first;
    // A bucket is packed into one negative number, while a node index is zero or more, so the sign
    // tells them apart. A run of 3 leaves starting at 0 gives ~3 = -4.
    if (count <= static_cast<size_t>(kBucket))
        return static_cast<int32_t>(~((first << kCountBits) | count));

    constexpr int kBins = 12;
    float bestCost = kInf;
    int bestAxis = -1, bestBin = 0;
    auto along = [](b2Vec2 v, int axis) { return axis ? v.y : v.x; };
    auto binOf = [&](const Leaf& leaf, int axis) {
        const float extent = along(hi, axis) - along(lo, axis);
        const int bin =
            static_cast<int>((along(leaf.center, axis) - along(lo, axis)) / extent * kBins);
        // With centers from 0 to 24, a center at 5 gives 2.5 and so bin 2, while the one at 24
        // gives 12 and is brought back to bin 11.
        return std::min(bin, kBins - 1);
    };
    if (depth < kLopsidedDepth) {
        for (int axis = 0; axis < 2; ++axis) {
            // An axis on which the centers coincide cannot separate them, and binOf would divide
            // by zero.
            if (!(along(hi, axis) > along(lo, axis))) continue;
            size_t n[kBins] = {};
            b2AABB box[kBins];
            std::fill(box, box + kBins, Nothing());
            for (size_t i = first; i < end; ++i) {
                const int bin = binOf(leaves_[i], axis);
                box[bin] = Union(box[bin], leaves_[i].box);
                ++n[bin];
            }
            // The cost left of each cut, then the right side's added sweeping back.
            float leftCost[kBins];
            size_t leftCount = 0;
            b2AABB left = Nothing();
            for (int b = 0; b < kBins - 1; ++b) {
                left = Union(left, box[b]);
                leftCount += n[b];
                // An empty left side must cost 0 outright: its box has an infinite negative
                // extent, and multiplying that by zero would give NaN.
                leftCost[b] = leftCount ? Perimeter(left) * static_cast<float>(leftCount) : 0;
            }
            size_t rightCount = 0;
            b2AABB right = Nothing();
            for (int b = kBins - 1; b > 0; --b) {
                right = Union(right, box[b]);
                rightCount += n[b];
                // Cuts that leave one side empty are passed over, so both halves get smaller and
                // the recursion ends.
                if (rightCount == 0 || rightCount == count) continue;
                const float cost =
                    leftCost[b - 1] + Perimeter(right) * static_cast<float>(rightCount);
                if (cost < bestCost) {
                    bestCost = cost;
                    bestAxis = axis;
                    bestBin = b;
                }
            }
        }
    }
    size_t mid;
    if (bestAxis >= 0) {
        // Uses the same binOf and bounds as the costing, so the leaves divide just as they were
        // counted.
        mid = static_cast<size_t>(
            std::partition(leaves_.begin() + static_cast<long>(first),
                           leaves_.begin() + static_cast<long>(end),
                           [&](const Leaf& leaf) { return binOf(leaf, bestAxis) < bestBin; }) -
            leaves_.begin());
    } else {
        // Reached when no cut was chosen or the depth limit applies. Halving by count works even
        // when the centers are identical.
        const int axis = hi.x - lo.x >= hi.y - lo.y ? 0 : 1;
        mid = first + count / 2;
        std::nth_element(
            leaves_.begin() + static_cast<long>(first), leaves_.begin() + static_cast<long>(mid),
            leaves_.begin() + static_cast<long>(end), [&](const Leaf& a, const Leaf& b) {
                return along(a.center, axis) < along(b.center, axis);
            });
    }
    const auto index = static_cast<int32_t>(nodes_.size());
    // The slot is taken before recursing, so a parent comes before its children. The node is
    // filled in a local copy because the recursive calls may reallocate nodes_, which would break
    // a reference into it.
    nodes_.emplace_back();
    Node node;
    node.child[0] = Split(first, mid, node.box[0], depth + 1);
    node.child[1] = Split(mid, end, node.box[1], depth + 1);
    nodes_[static_cast<size_t>(index)] = node;
    return index;
}

}  // namespace engine
