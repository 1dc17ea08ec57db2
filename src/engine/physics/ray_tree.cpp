#include "engine/physics/ray_tree.h"

#include <limits>

namespace engine {

bool RayTree::Build(const b2DynamicTree& tree, int32_t count) {
    nodes_.clear();
    leaves_.clear();
    std::fill(slotOf_.begin(), slotOf_.end(), -1);
    root_ = kNone;
    bound_ = 0;
    struct All {
        const b2DynamicTree* tree;
        std::vector<Leaf>* out;
        bool QueryCallback(int32 id) {
            const b2AABB& box = tree->GetFatAABB(id);
            out->push_back({box, box.GetCenter(), box.GetExtents(),
                            static_cast<ColliderProxy*>(tree->GetUserData(id)), id});
            return true;
        }
    };
    leaves_.reserve(static_cast<size_t>(count));
    All all{&tree, &leaves_};
    constexpr float kBig = std::numeric_limits<float>::max();
    b2AABB everything;
    everything.lowerBound = {-kBig, -kBig};
    everything.upperBound = {kBig, kBig};
    tree.Query(&all, everything);
    if (leaves_.size() != static_cast<size_t>(count)) {
        leaves_.clear();
        return false;
    }
    if (leaves_.empty()) return true;
    nodes_.reserve(leaves_.size() / 2);
    b2AABB bounds;
    root_ = Split(0, leaves_.size(), bounds);
    bound_ = std::max({std::fabs(bounds.lowerBound.x), std::fabs(bounds.lowerBound.y),
                       std::fabs(bounds.upperBound.x), std::fabs(bounds.upperBound.y)});
    for (size_t i = 0; i < leaves_.size(); ++i) {
        const auto id = static_cast<size_t>(leaves_[i].id);
        if (id >= slotOf_.size()) slotOf_.resize(id + 1, -1);
        slotOf_[id] = static_cast<int32_t>(i);
    }
    return true;
}

// Halves the leaves at the median centre along the longer side of their centres' spread.
int32_t RayTree::Split(size_t first, size_t end, b2AABB& bounds) {
    bounds = leaves_[first].box;
    b2Vec2 lo = leaves_[first].center, hi = lo;
    for (size_t i = first + 1; i < end; ++i) {
        bounds.Combine(leaves_[i].box);
        lo = b2Min(lo, leaves_[i].center);
        hi = b2Max(hi, leaves_[i].center);
    }
    const size_t count = end - first;
    if (count <= static_cast<size_t>(kBucket))
        return static_cast<int32_t>(~((first << kCountBits) | count));
    const bool alongX = hi.x - lo.x >= hi.y - lo.y;
    const size_t mid = first + count / 2;
    std::nth_element(
        leaves_.begin() + static_cast<long>(first), leaves_.begin() + static_cast<long>(mid),
        leaves_.begin() + static_cast<long>(end), [alongX](const Leaf& a, const Leaf& b) {
            return alongX ? a.center.x < b.center.x : a.center.y < b.center.y;
        });
    const auto index = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
    Node node;
    node.child[0] = Split(first, mid, node.box[0]);
    node.child[1] = Split(mid, end, node.box[1]);
    nodes_[static_cast<size_t>(index)] = node;
    return index;
}

}  // namespace engine
