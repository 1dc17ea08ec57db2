#pragma once
// The neighbour search that vine and log cells share: every cell of the same kind whose
// collider overlaps a circle of half a unit round the cell, sorted into the slot its exact
// world position gives (cells of a half-unit grid touch it, cells two apart do not).
#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace cut_cells {

enum class Side { none, above, below, right, left, aboveRight, aboveLeft, belowRight, belowLeft };

template <class T>
struct Found {
    Side side;
    T* cell;
};

// The slot of a cell at `other` seen from `self`; the orthogonal sides come first.
inline Side SideOf(engine::Vector3 self, engine::Vector3 other) {
    if (other.y > self.y && other.x == self.x) return Side::above;
    if (other.y < self.y && other.x == self.x) return Side::below;
    if (other.x > self.x && other.y == self.y) return Side::right;
    if (other.x < self.x && other.y == self.y) return Side::left;
    if (other.y > self.y && other.x > self.x) return Side::aboveRight;
    if (other.y > self.y && other.x < self.x) return Side::aboveLeft;
    if (other.y < self.y && other.x > self.x) return Side::belowRight;
    if (other.y < self.y && other.x < self.x) return Side::belowLeft;
    return Side::none;
}

// In the order the query gives them, so a later cell for the same slot replaces an earlier one.
template <class T>
std::vector<Found<T>> FindNeighbours(const T& cell) {
    std::vector<Found<T>> out;
    const engine::Vector3 p = cell.transform().position();
    for (engine::Collider2D* c :
         engine::Physics2D::OverlapCircleAll({p.x, p.y}, 0.5f, engine::LayerMask::Everything())) {
        engine::GameObject& go = c->gameObject();
        if (&go == &cell.gameObject()) continue;
        T* other = go.GetComponent<T>();
        if (!other) continue;
        out.push_back({SideOf(p, go.transform().position()), other});
    }
    return out;
}

// A neighbour counts in a code while it exists and is enabled (not being cut).
template <class T>
int Counts(const engine::Ref<T>& n) {
    T* t = n.get();
    return t && !t->gameObject().destroyRequested() && t->enabled() ? 1 : 0;
}

// It exists, cut or not, until its object is gone.
template <class T>
bool Exists(const engine::Ref<T>& n) {
    T* t = n.get();
    return t && !t->gameObject().destroyRequested();
}

}  // namespace cut_cells
