/*
 * Answers scene queries by passing them to the current PhysicsWorld, and gives empty results when
 * there is none. Shape overlaps first turn their input into a ShapePiece; if that fails, the query
 * finds nothing and reports no error. The single-result overlaps ask for one collider through a
 * shared buffer, while the list forms fill a fresh or caller-owned vector. Gravity and debug
 * outlines go through the same world lookup.
 */
#include "engine/physics/physics_2d.h"

#include <cmath>
#include <limits>

#include "engine/physics/collider_2d.h"
#include "engine/physics/shape_piece.h"

namespace engine {

namespace {

constexpr int kNoCap = std::numeric_limits<int>::max();

ContactFilter2D Mask(LayerMask mask) {
    return ContactFilter2D{}.SetLayerMask(mask);
}

std::vector<Collider2D*> Overlap(const ShapePiece& shape, bool valid, LayerMask mask, int cap) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* world = PhysicsWorld::Get(); world && valid)
        world->OverlapShape(shape, Mask(mask), out, cap);
    return out;
}

bool CircleShape(Vector2 center, float radius, ShapePiece& shape) {
    return MakeCirclePiece(center, radius, shape);
}

bool BoxShape(Vector2 center, Vector2 size, float angle, ShapePiece& shape) {
    if (!std::isfinite(angle)) return false;
    // Negative sizes count as positive ones, so (-2, 1) gives the same box as (2, 1).
    return MakeBoxPiece(center, {std::fabs(size.x), std::fabs(size.y)}, angle, shape);
}

Collider2D* First(const std::vector<Collider2D*>& v) {
    return v.empty() ? nullptr : v.front();
}

// The single-result forms run every frame; they share one buffer (a query calls no game code).
std::vector<Collider2D*>& OneResult() {
    // The contents last until the next single-result query on this thread, so callers take the
    // pointer out and don't keep the reference. Reuse avoids an allocation per call.
    thread_local std::vector<Collider2D*> buffer;
    buffer.clear();
    return buffer;
}

Collider2D* OverlapOne(const ShapePiece& shape, bool valid, LayerMask mask) {
    std::vector<Collider2D*>& out = OneResult();
    if (PhysicsWorld* world = PhysicsWorld::Get(); world && valid)
        world->OverlapShape(shape, Mask(mask), out, 1);
    return First(out);
}

}  // namespace

LayerMask Physics2D::DefaultRaycastLayers() {
    int ignored = Layers::NameToLayer("Ignore Raycast");
    // A negative index means no layer has that name, and then nothing is left out.
    return ignored >= 0 ? ~LayerMask::Layer(ignored) : LayerMask::Everything();
}

LayerMask Physics2D::GetLayerCollisionMask(int layer) {
    LayerMask mask;
    // Bit n stands for layer n, so meeting layers 0 and 3 sets 1 | 8 = 9. The shift needs kCount
    // to be at most 32.
    for (int other = 0; other < Layers::kCount; ++other)
        if (Layers::Collide(layer, other)) mask.value |= 1u << other;
    return mask;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
    PhysicsWorld* world = PhysicsWorld::Get();
    return world ? world->Raycast(origin, direction, distance, mask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                LayerMask mask) {
    std::vector<RaycastHit2D> hits;
    RaycastNonAlloc(origin, direction, distance, mask, hits);
    return hits;
}

int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                               std::vector<RaycastHit2D>& results) {
    // Cleared before the world is looked up, so no hits of an earlier call remain when there is no
    // world.
    results.clear();
    PhysicsWorld* world = PhysicsWorld::Get();
    return world ? world->RaycastAll(origin, direction, distance, mask, results) : 0;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    std::vector<Collider2D*>& out = OneResult();
    if (PhysicsWorld* world = PhysicsWorld::Get())
        world->OverlapPoint(point, Mask(mask), out, 1);
    return First(out);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    ShapePiece s;
    bool ok = CircleShape(center, radius, s);
    return OverlapOne(s, ok, mask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
    std::vector<Collider2D*> out;
    OverlapCircleNonAlloc(center, radius, mask, out);
    return out;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, LayerMask mask,
                                     std::vector<Collider2D*>& results) {
    results.clear();
    ShapePiece s;
    const bool ok = CircleShape(center, radius, s);
    if (PhysicsWorld* world = PhysicsWorld::Get(); world && ok)
        world->OverlapShape(s, Mask(mask), results, kNoCap);
    // An invalid circle or a missing world leaves the cleared vector as it is, so the count is 0.
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask mask) {
    ShapePiece s;
    bool ok = BoxShape(center, size, angle, s);
    return OverlapOne(s, ok, mask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  LayerMask mask) {
    ShapePiece s;
    bool ok = BoxShape(center, size, angle, s);
    return Overlap(s, ok, mask, kNoCap);
}

Vector2 Physics2D::gravity() {
    PhysicsWorld* world = PhysicsWorld::Get();
    // Without a world SetGravity stores nothing, so this default is returned whatever was set
    // before.
    return world ? world->gravity : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 gravity) {
    // A non-finite vector is ignored and the old gravity stays.
    if (PhysicsWorld* world = PhysicsWorld::Get(); world && IsFinite(gravity))
        world->gravity = gravity;
}

void Physics2D::DebugOutlines(std::vector<DebugLine>& out) {
    // Nothing is cleared here; without a world, out keeps what it held.
    if (PhysicsWorld* world = PhysicsWorld::Get()) world->CollectOutlines(out);
}

}  // namespace engine
