/*
 * Moves the rigid bodies on by one step with repeated impulses. Bodies are copied into an array
 * sorted by id, forces change their velocities, and contacts and hinges are built that refer to
 * bodies by index. Velocity passes settle the impulses, the result is integrated, position passes
 * remove remaining overlap and hinge drift, and only then are transforms and velocities written
 * back. The order is fixed: the indices hold only once all bodies are gathered, and contact
 * targets need the velocities after forces. Index -1 stands for the ground, which has no inverse
 * mass and never moves.
 */
#include "engine/physics/body_solver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/manifold.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

// The solver's way into the step state the components keep for it.
struct BodySolverAccess {
    // Takes a const body, yet callers write through the result, so `pending_` has to be writable
    // in a const object; the same goes for `state_` below.
    static auto& Pending(const Rigidbody2D& rb) { return rb.pending_; }
    static auto& State(const HingeJoint2D& joint) { return joint.state_; }
};

namespace {

using Access = BodySolverAccess;

// Positive when `b` lies counter-clockwise of `a`; used for the turning effect of an impulse at an
// arm.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
// Velocity of a point at arm `r` on something turning at `w` radians per second: w = 2 and r = (1,
// 0) give (0, 2).
Vector2 Cross(float w, Vector2 r) {
    return {-w * r.y, w * r.x};
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
Vector2 Rotate(Vector2 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
bool Finite(float f) {
    return std::isfinite(f);
}

// Working copy of a rigidbody for one step. Angles here are in radians, while Rigidbody2D keeps
// its angular velocity in degrees per second.
struct Body {
    Rigidbody2D* rb = nullptr;
    bool dynamic = false;
    bool moves = false;  // dynamic, or kinematic with a velocity or a target
    // The transform's position, which may differ from the centre of mass that the solver moves;
    // WriteBack converts between them.
    Vector2 origin0;
    float z = 0;
    Vector2 c0, c;        // centre of mass at the start of the step, and now
    float a0 = 0, a = 0;  // radians
    Vector2 v;
    float w = 0;
    // Zero means that impulses cannot move or turn the body, which is how kinematic bodies push
    // others without being pushed.
    float invMass = 0, invI = 0;
    PhysicsMaterial2D material;
    int freeze = 0;
    bool hadTarget = false;
    Vector2 keptVelocity;
    // A range of indices and not a pointer, because the piece list may reallocate while later
    // bodies are gathered.
    size_t solidFirst = 0, solidCount = 0;  // its solid shapes in the step's piece list
};

// One touching point of a contact. The arms run from each centre of mass, the masses turn a
// velocity error into an impulse, and the impulses are running totals over the velocity passes.
// `bias` is the normal velocity the solver aims for.
struct Point {
    Vector2 rA, rB;
    float normalMass = 0, tangentMass = 0;
    float normalImpulse = 0, tangentImpulse = 0;
    float bias = 0;
};

// Two pieces within the contact margin. Body `a` is a dynamic one, and the normal points from `a`
// to `b`, so a negative relative velocity along it means approach.
struct Contact {
    int a = 0, b = -1;  // b = -1: a collider that no moving body carries
    const ColliderProxy* pa = nullptr;
    const ColliderProxy* pb = nullptr;
    Manifold m;
    Point pts[2];
    float friction = 0, restitution = 0;
    Vector2 relativeVelocity;
};

// A joint for this step, with arms as they were at its start. The limit impulses start from zero
// each step, and either index may be -1, though not both.
struct Hinge {
    int a = -1, b = -1;
    Vector2 rA0, rB0;
    float reference = 0;
    bool limits = false;
    float lower = 0, upper = 0;
    float lowerImpulse = 0, upperImpulse = 0;
};

}  // namespace

// What a step works in, kept by the solver so a step reuses the last one's storage.
struct BodySolver::Buffers {
    std::vector<Rigidbody2D*> rbs;
    std::vector<Body> bodies;
    std::vector<Contact> contacts;
    std::vector<Hinge> hinges;
    std::vector<const ColliderProxy*> solid, triggers;
    std::vector<Collider2D*> colliders;
};

namespace {

class SolverStep {
  public:
    // Clears only the lists that grow over the whole step. GatherBodies overwrites `rbs_`, and
    // Gather empties `triggers_` and `colliders_` for each body.
    SolverStep(PhysicsWorld& world, float dt, BodySolver::Buffers& buffers)
        : world_(world),
          dt_(dt),
          rbs_(buffers.rbs),
          bodies_(buffers.bodies),
          contacts_(buffers.contacts),
          hinges_(buffers.hinges),
          solid_(buffers.solid),
          triggers_(buffers.triggers),
          colliders_(buffers.colliders) {
        bodies_.clear();
        contacts_.clear();
        hinges_.clear();
        solid_.clear();
    }

    void Run(std::vector<BodyTouch>& touches) {
        GatherBodies();
        // Static bodies have already had their velocities and pending forces reset by this point.
        if (bodies_.empty()) return;
        ApplyForces();
        FindContacts();
        PrepareHinges();
        PrepareContacts();
        // Every solve disturbs its neighbours, so the passes repeat. Contacts come after hinges
        // and so get the later say on overlap, and Constrain then removes any velocity the
        // impulses put on a frozen axis.
        for (int i = 0; i < BodySolver::kVelocityIterations; ++i) {
            for (Hinge& h : hinges_) SolveHingeVelocity(h);
            for (Contact& k : contacts_) SolveContactVelocity(k);
            for (Body& b : bodies_) Constrain(b);
        }
        Integrate();
        for (int i = 0; i < BodySolver::kPositionIterations; ++i) {
            for (Hinge& h : hinges_) SolveHingePosition(h);
            for (Contact& k : contacts_) SolveContactPosition(k);
            for (Body& b : bodies_) Constrain(b);
        }
        WriteBack();
        // Touches carry the geometry and the approach velocity from before the solve, so a
        // listener sees how hard the bodies met. Pairs that are merely within the margin are
        // listed too, with a positive separation.
        for (const Contact& k : contacts_) {
            BodyTouch t;
            t.a = k.pa->collider;
            t.b = k.pb->collider;
            t.normal = k.m.normal;
            t.count = k.m.count;
            for (int i = 0; i < k.m.count; ++i) {
                t.points[i] = k.m.points[i];
                t.separations[i] = k.m.separations[i];
            }
            t.relativeVelocity = k.relativeVelocity;
            touches.push_back(t);
        }
    }

  private:
    // The ground lets the formulas run without a special case. Code that writes to a body must
    // test the index first so the ground stays at rest.
    Body& Get(int i) { return i >= 0 ? bodies_[static_cast<size_t>(i)] : ground_; }
    // Bodies are gathered in id order, so a body's place is found by its id.
    int IndexOf(const Rigidbody2D* rb) const {
        // Relies on GatherBodies' sort. A static body, or one left out for a bad pose, gives -1
        // and then acts as ground.
        auto it = std::lower_bound(
            bodies_.begin(), bodies_.end(), rb->GetInstanceID(),
            [](const Body& b, auto id) { return b.rb->GetInstanceID() < id; });
        return it != bodies_.end() && it->rb == rb ? static_cast<int>(it - bodies_.begin()) : -1;
    }
    std::span<const ColliderProxy* const> Solid(const Body& b) const {
        return {solid_.data() + b.solidFirst, b.solidCount};
    }

    void GatherBodies() {
        std::vector<Rigidbody2D*>& rbs = rbs_;
        rbs = world_.bodies();
        std::sort(rbs.begin(), rbs.end(),
                  [](auto* x, auto* y) { return x->GetInstanceID() < y->GetInstanceID(); });
        for (Rigidbody2D* rb : rbs) {
            // Forces and move targets are dropped here so that they do not act later if the body
            // turns dynamic.
            if (rb->bodyType == RigidbodyType2D::Static) {
                rb->velocity = {};
                rb->angularVelocity = 0;
                Access::Pending(*rb).force = {};
                Access::Pending(*rb).hasMoveTarget = false;
                continue;
            }
            Body b;
            const size_t pieces = solid_.size();
            if (!Gather(*rb, b)) {
                solid_.resize(pieces);
                continue;
            }
            bodies_.push_back(b);
        }
    }

    // Fills `b` from the component and its colliders, and returns false for a position or angle
    // that is not finite, which leaves the body out of this step.
    bool Gather(Rigidbody2D& rb, Body& b) {
        auto& pending = Access::Pending(rb);
        const Transform& t = rb.transform();
        Vector3 p = t.position();
        // Angles read back from a rotation lose whole turns: 370 degrees comes back as 10. While
        // nobody else has moved the transform, the angle stored by WriteBack is used, so hinge
        // limits see a continuous angle.
        float deg =
            t.worldVersion() == pending.writtenVersion ? pending.angleDeg : t.eulerAngles().z;
        if (!Finite(p.x) || !Finite(p.y) || !Finite(deg)) return false;
        b.rb = &rb;
        b.dynamic = rb.bodyType == RigidbodyType2D::Dynamic;
        b.origin0 = {p.x, p.y};
        b.z = p.z;
        b.a0 = b.a = deg * mathf::Deg2Rad;
        b.freeze = rb.constraints;
        b.material = rb.sharedMaterial;

        std::vector<const ColliderProxy*>& triggers = triggers_;
        triggers.clear();
        colliders_.clear();
        rb.gameObject().AppendComponentsInChildren(colliders_);
        b.solidFirst = solid_.size();
        for (Collider2D* c : colliders_) {
            // A child collider may belong to a rigidbody further down the hierarchy; only those
            // the world assigns to this one count. The stored pointers refer to the collider's own
            // pieces, which must stay in place until the step ends.
            if (!world_.IsRegistered(*c) || world_.BodyOf(*c) != &rb) continue;
            for (const ColliderProxy& proxy : c->worldPieces())
                (c->isTrigger ? triggers : solid_).push_back(&proxy);
        }
        b.solidCount = solid_.size() - b.solidFirst;
        // Mass spreads over the solid shapes (over the triggers when there are none).
        const std::span<const ColliderProxy* const> massPieces =
            b.solidCount == 0 ? std::span<const ColliderProxy* const>(triggers) : Solid(b);
        // First pass: the centre of mass is the mean of the centroids weighted by area. Areas 1
        // and 3 at x = 0 and x = 4 give x = 3.
        float total = 0, inertia = 0;
        Vector2 weighted;
        for (const ColliderProxy* proxy : massPieces) {
            float area, i;
            Vector2 centroid;
            PieceMassData(proxy->piece, area, centroid, i);
            total += area;
            weighted += centroid * area;
        }
        // Without any shape the body turns about its origin.
        b.c0 = total > 0 ? weighted / total : b.origin0;
        const float mass = std::max(rb.mass, 1e-4f);
        // The second pass needs the finished centre: each piece adds its own inertia plus its area
        // times the squared distance to that centre. Scaling by mass / total turns area into mass,
        // so a mass of 2 over an area of 4 halves the sum.
        if (total > 0) {
            for (const ColliderProxy* proxy : massPieces) {
                float area, i;
                Vector2 centroid;
                PieceMassData(proxy->piece, area, centroid, i);
                inertia += i + area * (centroid - b.c0).sqrMagnitude();
            }
            inertia *= mass / total;
        }
        b.c = b.c0;
        b.v = IsFinite(rb.velocity) ? rb.velocity : Vector2{};
        b.w = Finite(rb.angularVelocity) ? rb.angularVelocity * mathf::Deg2Rad : 0;
        if (b.dynamic) {
            b.invMass = 1 / mass;
            bool turns = (b.freeze & RigidbodyConstraints2D::FreezeRotation) == 0;
            // With frozen rotation or no inertia worth the name, zero keeps contacts and hinges
            // from turning the body and avoids a division by almost zero.
            b.invI = turns && inertia > 1e-12f ? 1 / inertia : 0;
            if (!turns) b.w = 0;
        }
        // A move target becomes the velocity that arrives in one step: from x = 1 to 1.5 in 0.02 s
        // is 25 units per second. Contacts then react to the motion, and the former velocity is
        // kept for WriteBack.
        if (pending.hasMoveTarget && IsFinite(pending.moveTarget)) {
            b.hadTarget = true;
            b.keptVelocity = b.v;
            b.v = (pending.moveTarget - b.origin0) / dt_;
        }
        b.moves = b.dynamic || b.hadTarget || b.v != Vector2{} || b.w != 0;
        return true;
    }

    void ApplyForces() {
        for (Body& b : bodies_) {
            // Kinematic bodies and those heading for a target take neither gravity nor drag, which
            // would make them miss their goal.
            if (!b.dynamic || b.hadTarget) continue;
            const Rigidbody2D& rb = *b.rb;
            Vector2 force =
                IsFinite(Access::Pending(rb).force) ? Access::Pending(rb).force : Vector2{};
            b.v += (world_.gravity * rb.gravityScale + force * b.invMass) * dt_;
            // Dividing keeps the factor between 0 and 1 for any drag, so strong drag cannot
            // reverse the motion. Drag 5 with a step of 0.02 s gives 1 / 1.1, about 0.91.
            b.v *= 1.0f / (1.0f + dt_ * std::max(0.0f, rb.drag));
            b.w *= 1.0f / (1.0f + dt_ * std::max(0.0f, rb.angularDrag));
            Constrain(b);
        }
    }

    // Besides stopping the velocity, puts a frozen axis back to its starting coordinate, which
    // undoes pushes from the position passes. Frozen rotation needs nothing here because Gather
    // set its inverse inertia to zero.
    void Constrain(Body& b) {
        if (!b.dynamic) return;
        if (b.freeze & RigidbodyConstraints2D::FreezePositionX) {
            b.v.x = 0;
            b.c.x = b.c0.x;
        }
        if (b.freeze & RigidbodyConstraints2D::FreezePositionY) {
            b.v.y = 0;
            b.c.y = b.c0.y;
        }
    }

    // Only dynamic bodies search, so two bodies that impulses cannot move never form a contact.
    // The search box is widened by the margin to find shapes just before they touch.
    void FindContacts() {
        const float margin = BodySolver::kContactMargin;
        for (size_t i = 0; i < bodies_.size(); ++i) {
            Body& body = bodies_[i];
            if (!body.dynamic) continue;
            for (const ColliderProxy* pa : Solid(body)) {
                Vector2 lo = pa->piece.lower - Vector2{margin, margin};
                Vector2 hi = pa->piece.upper + Vector2{margin, margin};
                world_.broadphase().Query(lo, hi, [&](const ColliderProxy& pb) {
                    Collider2D* other = pb.collider;
                    if (other->isTrigger) return true;
                    if (!Layers::Collide(pa->collider->gameObject().layer(),
                                         other->gameObject().layer()))
                        return true;
                    Rigidbody2D* otherBody = world_.BodyOf(*other);
                    if (otherBody == body.rb) return true;
                    int j = otherBody ? IndexOf(otherBody) : -1;
                    // Two dynamic bodies find each other twice, and the lower index keeps the
                    // pair: bodies 2 and 5 meet in the search of 2 and are skipped in that of 5. A
                    // kinematic body never searches, so its pairs are kept whatever the order.
                    if (j >= 0 && bodies_[static_cast<size_t>(j)].dynamic &&
                        j < static_cast<int>(i))
                        return true;  // met from the other body's side
                    Contact k;
                    if (!CollidePieces(pa->piece, pb.piece, margin, k.m)) return true;
                    k.a = static_cast<int>(i);
                    k.b = j;
                    k.pa = pa;
                    k.pb = &pb;
                    PhysicsMaterial2D otherMaterial =
                        otherBody ? otherBody->sharedMaterial : PhysicsMaterial2D{};
                    // The geometric mean: frictions 0.4 and 0.9 give 0.6, and a zero on either
                    // side removes friction altogether. For bounce the livelier of the two wins.
                    k.friction = std::sqrt(std::max(0.0f, body.material.friction) *
                                           std::max(0.0f, otherMaterial.friction));
                    k.restitution = std::max(body.material.bounciness, otherMaterial.bounciness);
                    contacts_.push_back(k);
                    return true;
                }, Layers::CollidingLayers(pa->collider->gameObject().layer()));
            }
        }
    }

    // Turns each manifold point into the constants of the velocity passes. It must follow
    // ApplyForces, so that the impact speed includes this step's gravity.
    void PrepareContacts() {
        for (Contact& k : contacts_) {
            Body& A = Get(k.a);
            Body& B = Get(k.b);
            const Vector2 n = k.m.normal, t{n.y, -n.x};
            for (int i = 0; i < k.m.count; ++i) {
                Point& p = k.pts[i];
                p.rA = k.m.points[i] - A.c;
                p.rB = k.m.points[i] - B.c;
                float rnA = Cross(p.rA, n), rnB = Cross(p.rB, n);
                // The change in normal velocity per unit of impulse, with the share from turning
                // at both arms; its inverse gives the impulse for a wanted change.
                float kn = A.invMass + B.invMass + A.invI * rnA * rnA + B.invI * rnB * rnB;
                p.normalMass = kn > 0 ? 1 / kn : 0;
                float rtA = Cross(p.rA, t), rtB = Cross(p.rB, t);
                float kt = A.invMass + B.invMass + A.invI * rtA * rtA + B.invI * rtB * rtB;
                p.tangentMass = kt > 0 ? 1 / kt : 0;
                Vector2 dv = B.v + Cross(B.w, p.rB) - A.v - Cross(A.w, p.rA);
                if (i == 0) k.relativeVelocity = dv;
                // An approach at 4 with restitution 0.5, above the bounce threshold, gives a bias
                // of 2, so the bodies part at that speed. A slow approach over a gap of 0.01 in a
                // step of 0.02 s gives -0.5, the fastest closing speed that does not overlap.
                float vn = Dot(dv, n);
                // Bounce off fast impacts; otherwise let a gap close within this step exactly.
                if (vn < -BodySolver::kBounceThreshold && k.restitution > 0)
                    p.bias = -k.restitution * vn;
                else
                    p.bias = -std::max(k.m.separations[i], 0.0f) / dt_;
            }
        }
    }

    // Pushes `b` by the impulse and `a` by its opposite, each at its own arm, so total momentum is
    // kept between two dynamic bodies.
    void Apply(Contact& k, const Point& p, Vector2 impulse) {
        Body& A = Get(k.a);
        A.v -= impulse * A.invMass;
        A.w -= A.invI * Cross(p.rA, impulse);
        if (k.b >= 0) {
            Body& B = Get(k.b);
            B.v += impulse * B.invMass;
            B.w += B.invI * Cross(p.rB, impulse);
        }
    }

    // Friction is solved first, limited by the normal impulse gathered so far, which is zero on
    // the first pass. The normal part comes last so that its result is not disturbed by this
    // contact's friction.
    void SolveContactVelocity(Contact& k) {
        const Vector2 n = k.m.normal, t{n.y, -n.x};
        for (int i = 0; i < k.m.count; ++i) {
            Point& p = k.pts[i];
            Body& A = Get(k.a);
            Body& B = Get(k.b);
            Vector2 dv = B.v + Cross(B.w, p.rB) - A.v - Cross(A.w, p.rA);
            float lambda = -p.tangentMass * Dot(dv, t);
            float maxFriction = k.friction * p.normalImpulse;
            // The running total is clamped, not the single change. With friction 0.5 and a normal
            // impulse of 4 the limit is 2, so a total of 1.5 plus 1 stops at 2 and only 0.5 is
            // applied.
            float total = mathf::Clamp(p.tangentImpulse + lambda, -maxFriction, maxFriction);
            lambda = total - p.tangentImpulse;
            p.tangentImpulse = total;
            Apply(k, p, t * lambda);
        }
        for (int i = 0; i < k.m.count; ++i) {
            Point& p = k.pts[i];
            Body& A = Get(k.a);
            Body& B = Get(k.b);
            Vector2 dv = B.v + Cross(B.w, p.rB) - A.v - Cross(A.w, p.rA);
            float lambda = -p.normalMass * (Dot(dv, n) - p.bias);
            // A contact may push but never pull. Clamping the total lets a later pass take back an
            // earlier push: 3 gathered and a change of -5 end at 0, so -3 is applied.
            float total = std::max(p.normalImpulse + lambda, 0.0f);
            lambda = total - p.normalImpulse;
            p.normalImpulse = total;
            Apply(k, p, n * lambda);
        }
    }

    // Pieces are stored in world space as at the start of the step, so they are carried along by
    // the body's movement and turn since then.
    ShapePiece Current(int body, const ColliderProxy* proxy) {
        if (body < 0) return proxy->piece;
        Body& b = Get(body);
        return MovePiece(proxy->piece, b.c0, b.c, b.a - b.a0);
    }

    // Collides the pair again at its current pose, since earlier corrections may have parted it or
    // moved its points. It changes positions and not velocities, so pushing shapes apart adds no
    // speed.
    void SolveContactPosition(Contact& k) {
        Manifold m;
        if (!CollidePieces(Current(k.a, k.pa), Current(k.b, k.pb), BodySolver::kContactMargin, m))
            return;
        Body& A = Get(k.a);
        Body& B = Get(k.b);
        for (int i = 0; i < m.count; ++i) {
            // Removes a fifth of the overlap beyond the slop per pass, up to a cap, to avoid
            // jerks. A slop of 0.005 and a separation of -0.055 would give -0.01 before the cap.
            float C = mathf::Clamp(0.2f * (m.separations[i] + BodySolver::kLinearSlop),
                                   -BodySolver::kMaxCorrection, 0.0f);
            if (C >= 0) continue;
            Vector2 rA = m.points[i] - A.c, rB = m.points[i] - B.c;
            float rnA = Cross(rA, m.normal), rnB = Cross(rB, m.normal);
            float kn = A.invMass + B.invMass + A.invI * rnA * rnA + B.invI * rnB * rnB;
            if (kn <= 0) continue;
            Vector2 P = m.normal * (-C / kn);
            A.c -= P * A.invMass;
            A.a -= A.invI * Cross(rA, P);
            if (k.b >= 0) {
                B.c += P * B.invMass;
                B.a += B.invI * Cross(rB, P);
            }
        }
    }

    float AngleOf(int body) { return body >= 0 ? Get(body).a : 0.0f; }

    void PrepareHinges() {
        for (HingeJoint2D* joint : world_.joints()) {
            Rigidbody2D* rbA = joint->GetComponent<Rigidbody2D>();
            if (!rbA || !rbA->isActiveAndEnabled()) continue;
            Rigidbody2D* rbB = joint->connectedBody.get();
            if (rbB && !rbB->isActiveAndEnabled()) rbB = nullptr;
            Hinge h;
            h.a = IndexOf(rbA);
            h.b = rbB ? IndexOf(rbB) : -1;
            // A joint is skipped when neither end can respond to impulses or when both ends are
            // the same body.
            bool anyDynamic = (h.a >= 0 && Get(h.a).dynamic) || (h.b >= 0 && Get(h.b).dynamic);
            if (!anyDynamic || (h.a >= 0 && h.a == h.b)) continue;

            Vector2 worldA = rbA->transform().TransformPoint(Vector3(joint->anchor));
            auto& state = Access::State(*joint);
            // Done once per joint: the current pose fixes the connected anchor, if asked for, and
            // the zero angle that the limits are measured from. The anchor is local to the
            // connected body, or a world position without one.
            if (!state.configured) {
                if (joint->autoConfigureConnectedAnchor)
                    joint->connectedAnchor =
                        rbB ? Vector2(rbB->transform().InverseTransformPoint(Vector3(worldA)))
                            : worldA;
                state.referenceAngle = (AngleOf(h.a) - AngleOf(h.b)) * mathf::Rad2Deg;
                state.configured = true;
            }
            Vector2 worldB =
                rbB ? Vector2(rbB->transform().TransformPoint(Vector3(joint->connectedAnchor)))
                    : joint->connectedAnchor;
            if (!IsFinite(worldA) || !IsFinite(worldB)) continue;
            // The ground's centre is at zero, so its arm is simply the world anchor.
            h.rA0 = worldA - Get(h.a).c0;
            h.rB0 = worldB - Get(h.b).c0;
            h.reference = state.referenceAngle * mathf::Deg2Rad;
            h.limits = joint->useLimits;
            // Limits given in the wrong order are sorted: 45 and -45 still mean -45 to 45 degrees.
            h.lower = std::min(joint->limits.min, joint->limits.max) * mathf::Deg2Rad;
            h.upper = std::max(joint->limits.min, joint->limits.max) * mathf::Deg2Rad;
            hinges_.push_back(h);
        }
    }

    // Solves K x = rhs for the 2x2 point-constraint mass; false when K is singular.
    static bool SolvePoint(const Body& A, const Body& B, Vector2 rA, Vector2 rB, Vector2 rhs,
                           Vector2& x) {
        float mA = A.invMass, mB = B.invMass, iA = A.invI, iB = B.invI;
        float k11 = mA + mB + iA * rA.y * rA.y + iB * rB.y * rB.y;
        float k12 = -iA * rA.x * rA.y - iB * rB.x * rB.y;
        float k22 = mA + mB + iA * rA.x * rA.x + iB * rB.x * rB.x;
        // Near zero when neither side gives way, and the joint is then left alone for this pass.
        // Without any turning, K is just the summed inverse mass on the diagonal and x is rhs
        // divided by it.
        float det = k11 * k22 - k12 * k12;
        if (std::fabs(det) < 1e-12f) return false;
        x = Vector2{k22 * rhs.x - k12 * rhs.y, k11 * rhs.y - k12 * rhs.x} / det;
        return true;
    }

    // The same impulse formula serves both kinds of pass: `positions` chooses whether centre and
    // angle or the two velocities change.
    void ApplyHinge(Hinge& h, Vector2 rA, Vector2 rB, Vector2 impulse, bool positions) {
        Body& A = Get(h.a);
        if (h.a >= 0) {
            (positions ? A.c : A.v) -= impulse * A.invMass;
            (positions ? A.a : A.w) -= A.invI * Cross(rA, impulse);
        }
        if (h.b >= 0) {
            Body& B = Get(h.b);
            (positions ? B.c : B.v) += impulse * B.invMass;
            (positions ? B.a : B.w) += B.invI * Cross(rB, impulse);
        }
    }

    // Limits are solved first and the anchor point last, so that holding the anchors together has
    // the final say.
    void SolveHingeVelocity(Hinge& h) {
        Body& A = Get(h.a);
        Body& B = Get(h.b);
        float axial = A.invI + B.invI;
        if (h.limits && axial > 0) {
            float angle = AngleOf(h.a) - AngleOf(h.b) - h.reference;
            float m = 1 / axial;
            // Speculative: the limit may be approached up to where it is reached this step.
            float cLower = angle - h.lower;
            // An angle 0.1 radians above the lower limit and a step of 0.02 s allow turning
            // towards it at up to 5 radians per second. The total stays at or above zero, so the
            // limit only pushes away; the upper limit mirrors this with the bodies swapped.
            float lambda = -m * ((A.w - B.w) + std::max(cLower, 0.0f) / dt_);
            float total = std::max(h.lowerImpulse + lambda, 0.0f);
            lambda = total - h.lowerImpulse;
            h.lowerImpulse = total;
            if (h.a >= 0) A.w += A.invI * lambda;
            if (h.b >= 0) B.w -= B.invI * lambda;
            float cUpper = h.upper - angle;
            lambda = -m * ((B.w - A.w) + std::max(cUpper, 0.0f) / dt_);
            total = std::max(h.upperImpulse + lambda, 0.0f);
            lambda = total - h.upperImpulse;
            h.upperImpulse = total;
            if (h.a >= 0) A.w -= A.invI * lambda;
            if (h.b >= 0) B.w += B.invI * lambda;
        }
        // The speed at which the two anchors drift apart, to be brought to zero. No clamp is
        // needed, as a hinge may both push and pull.
        Vector2 cdot = B.v + Cross(B.w, h.rB0) - A.v - Cross(A.w, h.rA0);
        Vector2 impulse;
        if (SolvePoint(A, B, h.rA0, h.rB0, -cdot, impulse))
            ApplyHinge(h, h.rA0, h.rB0, impulse, false);
    }

    void SolveHingePosition(Hinge& h) {
        Body& A = Get(h.a);
        Body& B = Get(h.b);
        float axial = A.invI + B.invI;
        if (h.limits && axial > 0) {
            float angle = AngleOf(h.a) - AngleOf(h.b) - h.reference;
            // Bounds the correction of one pass so that a badly violated limit is restored
            // gradually. At 50 degrees with an upper limit of 45 and equal inertias, A turns back
            // by 2.5 and B forward by 2.5.
            const float maxTurn = 8 * mathf::Deg2Rad;
            float c = 0;
            if (angle < h.lower) c = std::max(angle - h.lower, -maxTurn);
            if (angle > h.upper) c = std::min(angle - h.upper, maxTurn);
            float impulse = -c / axial;
            if (h.a >= 0) A.a += A.invI * impulse;
            if (h.b >= 0) B.a -= B.invI * impulse;
        }
        // The arms follow the angles just corrected, so the anchor gap is measured at the current
        // pose.
        Vector2 rA = Rotate(h.rA0, h.a >= 0 ? A.a - A.a0 : 0.0f);
        Vector2 rB = Rotate(h.rB0, h.b >= 0 ? B.a - B.a0 : 0.0f);
        Vector2 error = (B.c + rB) - (A.c + rA);
        Vector2 impulse;
        if (SolvePoint(A, B, rA, rB, -error, impulse)) ApplyHinge(h, rA, rB, impulse, true);
    }

    void Integrate() {
        for (Body& b : bodies_) {
            if (!b.moves) continue;
            Vector2 d = b.v * dt_;
            float len = d.magnitude();
            // Caps the distance of one step so that a fast body does not leap past others. The
            // velocity itself is scaled, so the slower speed is also what later gets stored.
            if (len > BodySolver::kMaxTranslation) b.v *= BodySolver::kMaxTranslation / len;
            b.c += b.v * dt_;
            b.a += b.w * dt_;
        }
    }

    void WriteBack() {
        for (Body& b : bodies_) {
            Rigidbody2D& rb = *b.rb;
            auto& pending = Access::Pending(rb);
            Transform& t = rb.transform();
            // Cleared for kinematic bodies too: a force or move target lasts for one step.
            pending.force = {};
            pending.hasMoveTarget = false;
            // If the solve went wrong numerically, the transform keeps its old pose and a dynamic
            // body is stopped, so bad values do not spread to the scene.
            bool finite = IsFinite(b.c) && Finite(b.a) && IsFinite(b.v) && Finite(b.w);
            if (b.moves && finite) {
                float turn = b.a - b.a0;
                // Finds the origin from the moved centre by turning the starting offset: (-1, 0)
                // turned by 90 degrees becomes (0, -1).
                Vector2 origin = b.c + Rotate(b.origin0 - b.c0, turn);
                if (origin != b.origin0) t.SetPosition({origin.x, origin.y, b.z});
                if (turn != 0) {
                    // Only the z angle belongs to the solver; tilt about x and y is carried over.
                    Vector3 e = t.eulerAngles();
                    t.SetRotation(Quaternion::Euler(e.x, e.y, b.a * mathf::Rad2Deg));
                }
            }
            // Read after the writes above, so the next Gather can tell this pose from one set by
            // someone else.
            pending.writtenVersion = t.worldVersion();
            pending.angleDeg = (finite ? b.a : b.a0) * mathf::Rad2Deg;
            // The velocity of a kinematic body is left as its owner set it.
            if (!b.dynamic) continue;
            if (!finite) {
                rb.velocity = {};
                rb.angularVelocity = 0;
            } else {
                // The speed used to reach a move target is not kept; the body goes on with the one
                // it had before.
                rb.velocity = b.hadTarget ? b.keptVelocity : b.v;
                rb.angularVelocity = b.w * mathf::Rad2Deg;
            }
        }
    }

    PhysicsWorld& world_;
    const float dt_;
    std::vector<Rigidbody2D*>& rbs_;
    std::vector<Body>& bodies_;
    Body ground_;
    std::vector<Contact>& contacts_;
    std::vector<Hinge>& hinges_;
    std::vector<const ColliderProxy*>& solid_;  // every body's solid shapes, body after body
    std::vector<const ColliderProxy*>& triggers_;
    std::vector<Collider2D*>& colliders_;
};

}  // namespace

// The list is emptied first, so a refused step reports no touches. The negated comparison also
// refuses NaN, and a zero step would divide by zero in the biases.
void BodySolver::Step(PhysicsWorld& world, float dt, std::vector<BodyTouch>& touches) {
    touches.clear();
    if (!(dt > 0) || !std::isfinite(dt)) return;
    if (!buffers_) buffers_ = std::make_unique<Buffers>();
    SolverStep step(world, dt, *buffers_);
    step.Run(touches);
}

// Defined here, where Buffers is complete, because the owning pointer must be able to delete it.
BodySolver::BodySolver() = default;
BodySolver::~BodySolver() = default;

}  // namespace engine
