/*
 * Turns a collider's local shape into world-space pieces and answers overlap, bounds and outline
 * questions from them. Two cached stages feed each other: the local shape, rebuilt after a setter
 * changes it, and the world pieces, rebuilt also when the transform's version moves on. Readers go
 * through worldPieces(), which refreshes a stale cache first, by way of the physics world if the
 * collider is in one.
 */
#include "engine/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

// Both stages are dropped because the world pieces derive from the local shape. Outside a world
// nothing is queued, and the next worldPieces() call rebuilds them.
void Collider2D::MarkShapeChanged() {
    cache_.localValid = false;
    cache_.worldValid = false;
    if (cache_.world) cache_.world->QueueRefresh(*this);
}

bool Collider2D::NeedsWorldUpdate() const {
    if (!cache_.localValid || !cache_.worldValid) return true;
    return transform().worldVersion() != cache_.transformVersion;
}

// Returns true when the number of pieces changed. The proxies are then new and the tree ids of the
// old ones are appended to oldIds, so the caller can still remove those leaves.
bool Collider2D::RebuildWorldPieces(std::vector<int32_t>& oldIds) const {
    if (!cache_.localValid) {
        cache_.local = {};
        BuildLocalShape(cache_.local);
        cache_.localValid = true;
    }
    const Transform& t = transform();
    const Matrix4x4& m = t.localToWorldMatrix();
    cache_.transformVersion = t.worldVersion();
    cache_.worldValid = true;

    // The 2D part of the object's world matrix: scale, rotation and mirroring included.
    const float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5], tx = m.m[12], ty = m.m[13];
    auto map = [&](Vector2 p) { return Vector2{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; };

    // Kept between calls to reuse its memory, so it must be cleared first.
    thread_local std::vector<ShapePiece> scratch;
    scratch.clear();
    ShapePiece piece;
    for (const ConvexPart& part : cache_.local.polygons) {
        Vector2 pts[ShapePiece::kMaxVertices];
        for (int i = 0; i < part.count; ++i) pts[i] = map(part.points[i]);
        // A part that makes no valid piece is skipped, so there can be fewer proxies than local
        // parts.
        if (MakePolygonPiece(pts, part.count, piece)) scratch.push_back(piece);
    }
    if (!cache_.local.circles.empty()) {
        // The lengths of the mapped x and y axes are the scales, whatever the rotation: scales 2
        // and 3 turn radius 0.5 into 1.5.
        const float circleScale = std::max(std::hypot(a, b), std::hypot(c, d));
        for (const LocalShape::Circle& circle : cache_.local.circles)
            if (MakeCirclePiece(map(circle.center), circle.radius * circleScale, piece))
                scratch.push_back(piece);
    }

    auto& proxies = cache_.proxies;
    bool countChanged = proxies.size() != scratch.size();
    if (countChanged) {
        for (const ColliderProxy& p : proxies)
            if (p.treeId >= 0) oldIds.push_back(p.treeId);
        proxies.assign(scratch.size(), ColliderProxy{});
    }
    // With an unchanged count the proxies stay at the same addresses and keep their tree ids; only
    // their contents are overwritten.
    for (size_t i = 0; i < scratch.size(); ++i) {
        proxies[i].collider = const_cast<Collider2D*>(this);
        proxies[i].piece = scratch[i];
    }
    return countChanged;
}

const std::vector<ColliderProxy>& Collider2D::worldPieces() const {
    if (NeedsWorldUpdate()) {
        if (cache_.world) {
            cache_.world->Refresh(const_cast<Collider2D&>(*this));
        } else {
            // Without a world there are no leaves to remove, so the ids are ignored.
            std::vector<int32_t> unused;
            RebuildWorldPieces(unused);
        }
    }
    return cache_.proxies;
}

Bounds Collider2D::bounds() const {
    const auto& pieces = worldPieces();
    const Vector3 origin = transform().position();
    // With no pieces the result is a zero-size box at the offset's world position, or at the
    // origin if that isn't finite.
    if (pieces.empty()) {
        const Matrix4x4& m = transform().localToWorldMatrix();
        Vector3 at = m.MultiplyPoint(Vector3(offset_));
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) at = {};
        return {at, {}};
    }
    Vector2 lo = pieces[0].piece.lower, hi = pieces[0].piece.upper;
    for (const ColliderProxy& p : pieces) {
        lo = {std::min(lo.x, p.piece.lower.x), std::min(lo.y, p.piece.lower.y)};
        hi = {std::max(hi.x, p.piece.upper.x), std::max(hi.y, p.piece.upper.y)};
    }
    float z = std::isfinite(origin.z) ? origin.z : 0.0f;
    return Bounds::FromMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
}

// Searches this object first, then its parents, and skips inactive bodies, so a disabled one
// doesn't hide an active one further up.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody2D* rb : t->gameObject().GetComponents<Rigidbody2D>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

int Collider2D::Overlap(const ContactFilter2D& filter, std::vector<Collider2D*>& results,
                        int cap) const {
    results.clear();
    PhysicsWorld* world = PhysicsWorld::Get();
    if (!world || cap <= 0) return 0;
    // Pending changes are applied before the query, so that the other colliders are tested where
    // they are now.
    world->Sync();
    world->OverlapPieces(worldPieces(), filter, this, results, cap);
    return static_cast<int>(results.size());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!IsFinite(point)) return false;
    for (const ColliderProxy& p : worldPieces())
        if (PieceContainsPoint(p.piece, point)) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (&other == this) return false;
    const auto& mine = worldPieces();
    const auto& theirs = other.worldPieces();
    for (const ColliderProxy& a : mine)
        for (const ColliderProxy& b : theirs)
            if (PiecesOverlap(a.piece, b.piece)) return true;
    return false;
}

void Collider2D::AppendOutline(std::vector<std::pair<Vector2, Vector2>>& segments) const {
    for (const ColliderProxy& p : worldPieces()) {
        const ShapePiece& s = p.piece;
        if (s.kind == ShapePiece::Kind::Polygon) {
            // The modulo closes the loop: with 4 vertices the last edge joins 3 to 0.
            for (int i = 0; i < s.count; ++i)
                segments.emplace_back(s.vertices[i], s.vertices[(i + 1) % s.count]);
            continue;
        }
        // Circles are drawn as 24 chords of 15 degrees each.
        constexpr int kSegments = 24;
        for (int i = 0; i < kSegments; ++i) {
            float a0 = 2 * mathf::PI * static_cast<float>(i) / kSegments;
            float a1 = 2 * mathf::PI * static_cast<float>(i + 1) / kSegments;
            segments.emplace_back(s.center + Vector2{std::cos(a0), std::sin(a0)} * s.radius,
                                  s.center + Vector2{std::cos(a1), std::sin(a1)} * s.radius);
        }
    }
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->Register(*this);
}

void Collider2D::OnDisable() {
    // Uses the world stored in the cache, so a collider that isn't in one does nothing here.
    if (cache_.world) cache_.world->Unregister(*this);
}

void Collider2D::OnDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::CurrentOrNull()) world->OnColliderDestroyed(*this);
}

}  // namespace engine
