#pragma once
// The collision world of a running game: every enabled collider, body and joint, the
// broadphase over the colliders' pieces, the queries, and the fixed step (bodies, then contact
// and trigger callbacks). One per Runtime, reached as PhysicsWorld::Get() or through the
// Physics2D facade.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/layers.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_filter_2d.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/scene/runtime.h"

namespace engine {

class Broadphase;
struct BodyTouch;
class BodySolver;
class ContactEvents;
class HingeJoint2D;
class Rigidbody2D;

struct DebugLine {
    Vector2 from, to;
    Color color;
};

class PhysicsWorld : public System {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current runtime's world, made on first use as Runtime::GetSystem makes a system; null
    // without a runtime.
    static PhysicsWorld* Get() {
        Runtime* rt = Runtime::CurrentOrNull();
        return rt ? &rt->GetSystem<PhysicsWorld>() : nullptr;
    }
    // The current runtime's world if it has one already; never makes one.
    static PhysicsWorld* CurrentOrNull();

    Vector2 gravity{0, -9.81f};
    // Rays longer than this (an infinite distance included) stop here.
    static constexpr float kMaxRayDistance = 1e6f;

    // Queries. Each first brings the colliders up to date with their transforms.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
    // Every collider the ray hits, once each, nearest first (ties in creation order).
    int RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                   std::vector<RaycastHit2D>& results);
    // Colliders overlapping `shape` with positive area (or containing it, for a point), in
    // creation order, at most `cap`.
    int OverlapShape(const ShapePiece& shape, const ContactFilter2D& filter,
                     std::vector<Collider2D*>& results, int cap);
    int OverlapPoint(Vector2 point, const ContactFilter2D& filter,
                     std::vector<Collider2D*>& results, int cap);
    // The union over several pieces of one query shape, `exclude` left out.
    void OverlapPieces(std::span<const ColliderProxy> pieces, const ContactFilter2D& filter,
                       const Collider2D* exclude, std::vector<Collider2D*>& results, int cap);

    // Every enabled collider's outline in world space: solid ones green, triggers yellow.
    void CollectOutlines(std::vector<DebugLine>& out);

    // Brings the broadphase up to date with what moved; every query calls it, and most find
    // nothing to do.
    void Sync() {
        if (!moved_.empty() || !queued_.empty()) SyncChanged();
    }
    void FixedStep(float dt) override;

    // Plumbing for the components.
    void Register(Collider2D& c);
    void Unregister(Collider2D& c);
    void OnColliderDestroyed(Collider2D& c);
    void QueueRefresh(Collider2D& c);
    void NoteMoved(Collider2D& c);
    void Refresh(Collider2D& c);
    void Register(Rigidbody2D& rb);
    void Unregister(Rigidbody2D& rb);
    void Register(HingeJoint2D& joint);
    void Unregister(HingeJoint2D& joint);

    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
    const std::vector<HingeJoint2D*>& joints() const { return joints_; }
    const Broadphase& broadphase() const { return *broadphase_; }
    bool IsRegistered(const Collider2D& c) const { return c.cache_.world == this; }
    // attachedRigidbody, remembered until a body comes or goes or a parent changes.
    Rigidbody2D* BodyOf(const Collider2D& c);

  private:
    void SyncChanged();

    std::unique_ptr<Broadphase> broadphase_;
    std::unique_ptr<BodySolver> solver_;
    std::unique_ptr<ContactEvents> events_;
    // Registered colliders; each one's transform tells it when it moves, and it then waits in
    // moved_ for the next sync, so a sync costs what moved rather than what exists.
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> moved_;
    std::vector<Collider2D*> queued_;
    // Swapped with moved_ and queued_ for a sync and kept, so both keep their room.
    std::vector<Collider2D*> syncing_, syncingQueued_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<HingeJoint2D*> joints_;
    std::vector<BodyTouch> touches_;  // the solver's contacts of the current step
    uint64_t bodyStamp_ = 1;  // changes whenever a body registers or leaves
};

}  // namespace engine
