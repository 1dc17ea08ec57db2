/*
 * Keeps a broadphase of collider pieces in step with their transforms, answers ray and overlap
 * queries from it, and drives the fixed step. Colliders that move or ask for a refresh wait on
 * lists, which the next Sync empties before a query or step reads the trees. The world holds plain
 * pointers to its components, and each component points back to the world, so both sides must be
 * set and cleared together. Results are sorted by distance or instance id, so the order the trees
 * are walked in does not show. OverlapPieces does not sync, so its caller must.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/body_solver.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

// Sorting by id rather than by address or tree order gives the same result order from run to run.
bool ById(const Collider2D* a, const Collider2D* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

// A usable ray: finite, with a direction, a positive length, and an end point floats can tell
// from its start.
bool PrepareRay(Vector2 origin, Vector2 direction, float distance, Vector2& dir, float& length) {
    // Infinity passes this test on purpose, since the length is capped further down.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || !(distance > 0))
        return false;
    float m = direction.magnitude();
    // Finite components can still overflow to an infinite magnitude, hence the second test. The
    // first, written as a negation, turns away NaN as well as directions too short to normalize.
    if (!(m > 1e-12f) || !std::isfinite(m)) return false;
    dir = direction / m;
    length = std::min(distance, PhysicsWorld::kMaxRayDistance);
    Vector2 end = origin + dir * length;
    // Far from the world origin a short ray can round away: at x = 1e8 neighbouring floats are 8
    // apart, so a ray of length 1 along x ends where it began and is refused.
    return IsFinite(end) && end != origin;
}

// The fraction is of the capped length, not of the distance asked for: a hit 500 along an infinite
// ray has fraction 500 / 1e6 = 0.0005.
RaycastHit2D MakeHit(const ColliderProxy& proxy, const RayPieceHit& h, Vector2 origin, Vector2 dir,
                     float length) {
    RaycastHit2D hit;
    hit.collider = proxy.collider;
    hit.distance = h.distance;
    hit.fraction = h.distance / length;
    hit.point = origin + dir * h.distance;
    hit.normal = h.normal;
    return hit;
}

// The id decides between equal distances, and since RaycastAll keeps one hit per collider, no two
// of its results compare as equal.
bool NearerFirst(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : broadphase_(std::make_unique<Broadphase>()),
      solver_(std::make_unique<BodySolver>()),
      events_(std::make_unique<ContactEvents>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (they shouldn't) must not call back into it.
    for (Collider2D* c : colliders_) {
        c->transform().RemoveWatcher(c->cache_.watch);
        c->cache_.world = nullptr;
        c->cache_.queued = false;
        c->cache_.moved = false;
        // Tree ids mean nothing once broadphase_ is gone; -1 is the value Refresh takes as not yet
        // in a tree.
        for (ColliderProxy& p : c->cache_.proxies) p.treeId = -1;
    }
    for (Rigidbody2D* rb : bodies_) rb->pending_.world = nullptr;
    for (HingeJoint2D* joint : joints_) joint->state_.world = nullptr;
}

void Collider2D::MoveWatch::OnTransformChanged() {
    // Testing the flag here skips the call for a collider that is already waiting, however often
    // its transform changes in a frame.
    if (collider->cache_.world && !collider->cache_.moved)
        collider->cache_.world->NoteMoved(*collider);
}

PhysicsWorld* PhysicsWorld::CurrentOrNull() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->FindSystem<PhysicsWorld>() : nullptr;
}

// --- registration ---

void PhysicsWorld::Register(Collider2D& c) {
    // Registering twice with the same world does nothing, so the collider never gets a second list
    // entry or watcher.
    if (c.cache_.world == this) return;
    c.cache_.world = this;
    c.cache_.index = colliders_.size();
    colliders_.push_back(&c);
    // Room for every collider to move in one frame, made here rather than mid-level.
    moved_.reserve(colliders_.capacity());
    // SyncChanged swaps this buffer with moved_, so both need the room or the growth would come
    // back after the first swap.
    syncing_.reserve(colliders_.capacity());
    c.cache_.watch.collider = &c;
    c.transform().AddWatcher(c.cache_.watch);
    c.cache_.worldValid = false;
    // Comes last because Refresh ignores a collider whose cached world is not this one, and it is
    // what puts the first pieces into the trees.
    Refresh(c);
}

// Undoes Register and also takes the collider off both waiting lists, so that no later sync meets
// a pointer to a collider that has left.
void PhysicsWorld::Unregister(Collider2D& c) {
    if (c.cache_.world != this) return;
    for (ColliderProxy& p : c.cache_.proxies)
        if (p.treeId >= 0) {
            broadphase_->Remove(p.treeId);
            p.treeId = -1;
        }
    c.cache_.world = nullptr;
    c.transform().RemoveWatcher(c.cache_.watch);
    // Swap-remove; query results are sorted by creation order, not by this list.
    const size_t i = c.cache_.index;
    // With four colliders, removing index 1 moves the one at 3 into slot 1 and corrects its index.
    // When c is itself the last, it is assigned to itself and then popped, so no special case is
    // needed.
    colliders_[i] = colliders_.back();
    colliders_[i]->cache_.index = i;
    colliders_.pop_back();
    if (c.cache_.queued) {
        std::erase(queued_, &c);
        c.cache_.queued = false;
    }
    if (c.cache_.moved) {
        std::erase(moved_, &c);
        c.cache_.moved = false;
    }
}

// The collider leaves the lists and trees first, so by the time the events object is told, no
// query can find it.
void PhysicsWorld::OnColliderDestroyed(Collider2D& c) {
    Unregister(c);
    events_->OnColliderDestroyed(c);
}

void PhysicsWorld::QueueRefresh(Collider2D& c) {
    // The queued flag stands for membership of queued_, which keeps duplicates out without
    // searching the list. Whoever removes an entry must clear the flag too.
    if (c.cache_.world != this || c.cache_.queued) return;
    c.cache_.queued = true;
    queued_.push_back(&c);
}

void PhysicsWorld::NoteMoved(Collider2D& c) {
    if (c.cache_.world != this || c.cache_.moved) return;
    c.cache_.moved = true;
    moved_.push_back(&c);
}

// Brings one collider's leaves up to date in two steps: rebuild the world pieces if they are
// stale, then put each piece in the tree of the object's present layer. The second step runs even
// when the shape is current, because a layer change alone must still move the leaves.
void PhysicsWorld::Refresh(Collider2D& c) {
    if (c.cache_.world != this) return;
    if (c.NeedsWorldUpdate()) {
        // Kept between calls so that refreshing many colliders does not allocate each time. It
        // must be cleared first, since it still holds the previous collider's ids.
        thread_local std::vector<int32_t> dropped;
        dropped.clear();
        c.RebuildWorldPieces(dropped);
        // Leaves of pieces that no longer exist go before the remaining ones move, and pieces
        // without a leaf wait for the loop below.
        for (int32_t id : dropped) broadphase_->Remove(id);
        for (ColliderProxy& p : c.cache_.proxies)
            if (p.treeId >= 0) broadphase_->Move(p.treeId, p.piece);
    }
    // New pieces, and pieces of an object that changed layers, go into the layer's tree.
    const int layer = c.gameObject().layer();
    for (ColliderProxy& p : c.cache_.proxies) {
        // The layer is read back from the tree id itself, so a leaf cannot change layer in place:
        // it is removed and then added again under a new id.
        if (p.treeId >= 0 && Broadphase::LayerOf(p.treeId) != layer) {
            broadphase_->Remove(p.treeId);
            p.treeId = -1;
        }
        // The leaf is given the proxy's address, which is what queries get back in their
        // callbacks, so a proxy must not change address while its leaf is in a tree.
        if (p.treeId < 0) p.treeId = broadphase_->Add(p.piece, &p, layer);
    }
}

void PhysicsWorld::Register(Rigidbody2D& rb) {
    if (rb.pending_.world == this) return;
    rb.pending_.world = this;
    bodies_.push_back(&rb);
    // One increment makes every answer remembered by BodyOf out of date, without visiting the
    // colliders.
    ++bodyStamp_;
}

void PhysicsWorld::Unregister(Rigidbody2D& rb) {
    if (rb.pending_.world != this) return;
    rb.pending_.world = nullptr;
    // Unlike the swap-remove for colliders, this keeps the other bodies in registration order, at
    // the cost of a linear search.
    std::erase(bodies_, &rb);
    ++bodyStamp_;
}

void PhysicsWorld::Register(HingeJoint2D& joint) {
    if (joint.state_.world == this) return;
    joint.state_.world = this;
    joints_.push_back(&joint);
}

void PhysicsWorld::Unregister(HingeJoint2D& joint) {
    if (joint.state_.world != this) return;
    joint.state_.world = nullptr;
    std::erase(joints_, &joint);
}

Rigidbody2D* PhysicsWorld::BodyOf(const Collider2D& c) {
    // A body asked to go is no longer attached, though it leaves only at the frame's end.
    const uint64_t hierarchy = Transform::hierarchyChangeCount();
    Rigidbody2D* body = c.cache_.body.get();
    // The remembered body is looked up again when a body has come or gone, when the hierarchy has
    // changed, when the body is inactive, or when a body was remembered but its handle is now
    // null. A remembered "no body" has hadBody false, so it is reused and a static collider does
    // not search its parents each time.
    if (c.cache_.bodyStamp != bodyStamp_ || c.cache_.hierarchyStamp != hierarchy ||
        (body && !body->isActiveAndEnabled()) || (!body && c.cache_.hadBody)) {
        body = c.attachedRigidbody();
        c.cache_.body = body;
        c.cache_.hadBody = body != nullptr;
        c.cache_.bodyStamp = bodyStamp_;
        c.cache_.hierarchyStamp = hierarchy;
    }
    return body;
}

// --- keeping shapes current ---

void PhysicsWorld::SyncChanged() {
    if (!moved_.empty()) {
        // In list order, as a scan of every collider would go: the tree, and so the order
        // queries meet leaves in, comes out the same.
        std::vector<Collider2D*>& moved = syncing_;
        moved.clear();
        // After the swap moved_ is empty, so a move noted during the loop joins the next sync
        // instead of changing the list being walked.
        moved.swap(moved_);
        if (moved.size() > 1)
            std::sort(moved.begin(), moved.end(), [](const Collider2D* a, const Collider2D* b) {
                return a->cache_.index < b->cache_.index;
            });
        for (Collider2D* c : moved) {
            // Cleared before the refresh: were it still set, NoteMoved would ignore a move made
            // meanwhile and that move would be lost.
            c->cache_.moved = false;
            Refresh(*c);
        }
        moved.clear();
    }
    if (!queued_.empty()) {
        std::vector<Collider2D*>& queued = syncingQueued_;
        queued.clear();
        // These are refreshed in the order they were queued, with no sort by index.
        queued.swap(queued_);
        for (Collider2D* c : queued) {
            c->cache_.queued = false;
            Refresh(*c);
        }
        queued.clear();
    }
}

// --- queries ---

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                   LayerMask mask) {
    Vector2 dir;
    float length;
    if (!PrepareRay(origin, direction, distance, dir, length)) return {};
    Sync();
    const ColliderProxy* best = nullptr;
    RayPieceHit bestHit;
    // Starting at the full length lets the first hit anywhere on the ray qualify, and later hits
    // must then be at least as near.
    bestHit.distance = length;
    int bestId = 0;
    broadphase_->RayCast(origin, origin + dir * length, [&](ColliderProxy& p) {
        Collider2D* c = p.collider;
        RayPieceHit h;
        // A ray that starts inside a piece hits it at 0 only with room to go beyond 0, so a
        // hit at the start gets the whole length to tie with.
        const float within = bestHit.distance > 0 ? bestHit.distance : length;
        if (RayCastPiece(p.piece, origin, dir, within, h)) {
            int id = c->GetInstanceID();
            // Equally near: the older collider, then its earlier piece, whatever order the
            // broadphase meets them in.
            if (!best || h.distance < bestHit.distance ||
                (h.distance == bestHit.distance &&
                 (id < bestId || (id == bestId && &p < best)))) {
                // Comparing addresses gives piece order because equal ids mean one collider, whose
                // proxies sit in one sequence.
                best = &p;
                bestHit = h;
                bestId = id;
            }
        }
        // The callback returns how much of the ray is still worth searching. With length 10 and a
        // best hit at 2, that is (2 + 0.0001) / 10 = 0.20001, so boxes farther off are skipped.
        if (!best) return 1.0f;
        // A little beyond the best hit, so leaves exactly as near still come for the tie-break.
        return std::min(1.0f, (bestHit.distance + 1e-4f) / length);
    }, mask.value);
    return best ? MakeHit(*best, bestHit, origin, dir, length) : RaycastHit2D{};
}

int PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                             std::vector<RaycastHit2D>& results) {
    // Emptied before the ray is checked, so an unusable ray leaves no results from an earlier
    // call.
    results.clear();
    Vector2 dir;
    float length;
    if (!PrepareRay(origin, direction, distance, dir, length)) return 0;
    Sync();
    // Runs parallel to results, entry for entry, until the final sort; after that the two no
    // longer match and pieces is not read again.
    thread_local std::vector<const ColliderProxy*> pieces;  // the piece behind each result
    pieces.clear();
    broadphase_->RayCast(origin, origin + dir * length, [&](ColliderProxy& p) {
        Collider2D* c = p.collider;
        RayPieceHit h;
        if (!RayCastPiece(p.piece, origin, dir, length, h)) return 1.0f;
        // One hit per collider: the nearest of its pieces, the earlier one of equally near.
        auto same = std::find_if(results.begin(), results.end(),
                                 [&](const RaycastHit2D& r) { return r.collider == c; });
        const auto i = static_cast<size_t>(same - results.begin());
        if (same == results.end()) {
            results.push_back(MakeHit(p, h, origin, dir, length));
            pieces.push_back(&p);
        } else if (h.distance < same->distance ||
                   (h.distance == same->distance && &p < pieces[i])) {
            *same = MakeHit(p, h, origin, dir, length);
            pieces[i] = &p;
        }
        // Returning 1 keeps the whole ray in play, as a hit here must not hide the colliders
        // behind it.
        return 1.0f;
    }, mask.value);
    std::sort(results.begin(), results.end(), NearerFirst);
    return static_cast<int>(results.size());
}

// Appends to results rather than clearing them, and looks for duplicates, sorts and caps only from
// the old end onward. A negative cap means no limit, unlike in OverlapShape, where it gives
// nothing.
void PhysicsWorld::OverlapPieces(std::span<const ColliderProxy> pieces,
                                 const ContactFilter2D& filter, const Collider2D* exclude,
                                 std::vector<Collider2D*>& results, int cap) {
    const size_t first = results.size();
    for (const ColliderProxy& q : pieces) {
        broadphase_->Query(q.piece.lower, q.piece.upper, [&](const ColliderProxy& p) {
            Collider2D* c = p.collider;
            if (c == exclude || !filter.Accepts(c->gameObject().layer(), c->isTrigger)) return true;
            // A collider already found through another piece is skipped before the costlier shape
            // test. Returning true carries on with the search.
            if (std::find(results.begin() + static_cast<long>(first), results.end(), c) !=
                results.end())
                return true;
            // The query compares bounding boxes, which can meet while the shapes inside do not, so
            // the pieces themselves must be tested.
            if (PiecesOverlap(q.piece, p.piece)) results.push_back(c);
            return true;
        }, filter.useLayerMask ? filter.layerMask.value : Broadphase::kAllLayers);
    }
    // The sort comes before the cut so that the cap keeps the lowest ids: finds 9, 4, 7 with a cap
    // of 2 leave 4 and 7, whatever order they were met in.
    std::sort(results.begin() + static_cast<long>(first), results.end(), ById);
    if (cap >= 0 && results.size() - first > static_cast<size_t>(cap))
        results.resize(first + static_cast<size_t>(cap));
}

int PhysicsWorld::OverlapShape(const ShapePiece& shape, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results, int cap) {
    results.clear();
    if (cap <= 0) return 0;
    Sync();
    // A temporary proxy with no collider, there because OverlapPieces takes proxies and reads just
    // their pieces.
    ColliderProxy query;
    query.piece = shape;
    OverlapPieces({&query, 1}, filter, nullptr, results, cap);
    return static_cast<int>(results.size());
}

int PhysicsWorld::OverlapPoint(Vector2 point, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results, int cap) {
    results.clear();
    if (cap <= 0 || !IsFinite(point)) return 0;
    Sync();
    // The box searched has no size, so this finds the leaves whose boxes contain the point, and
    // PieceContainsPoint then settles each one.
    broadphase_->Query(point, point, [&](const ColliderProxy& p) {
        Collider2D* c = p.collider;
        if (!filter.Accepts(c->gameObject().layer(), c->isTrigger)) return true;
        if (std::find(results.begin(), results.end(), c) != results.end()) return true;
        if (PieceContainsPoint(p.piece, point)) results.push_back(c);
        return true;
    }, filter.useLayerMask ? filter.layerMask.value : Broadphase::kAllLayers);
    std::sort(results.begin(), results.end(), ById);
    if (results.size() > static_cast<size_t>(cap)) results.resize(static_cast<size_t>(cap));
    return static_cast<int>(results.size());
}

void PhysicsWorld::CollectOutlines(std::vector<DebugLine>& out) {
    Sync();
    // Sorts a copy because each collider remembers its index in colliders_; sorting the list
    // itself would make Unregister remove the wrong entry.
    std::vector<Collider2D*> ordered = colliders_;
    std::sort(ordered.begin(), ordered.end(), ById);
    std::vector<std::pair<Vector2, Vector2>> segments;
    for (Collider2D* c : ordered) {
        segments.clear();
        c->AppendOutline(segments);
        Color color = c->isTrigger ? Color{1, 0.92f, 0.016f, 1} : Color{0.57f, 0.96f, 0.57f, 1};
        for (auto& [a, b] : segments) out.push_back({a, b, color});
    }
}

// --- the fixed step ---

void PhysicsWorld::FixedStep(float dt) {
    // Takes in moves made since the last sync, so the solver starts from current shapes.
    Sync();
    solver_->Step(*this, dt, touches_);
    // Must follow the solver, whose contacts for this step reach the callbacks through touches_.
    events_->Step(*this, touches_);
}

}  // namespace engine
