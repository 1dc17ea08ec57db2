/*
 * Turns the overlaps and touches of a fixed step into callbacks on the components of both objects.
 * Step gathers the trigger pairs, merges them with triggers_ into Enter, Stay and Exit events,
 * reports new body touches through SendCollisions, then sends the trigger events. Both stored
 * lists are sorted by id pair, because the merge and the binary search depend on that order. They
 * are replaced before callbacks run, so OnColliderDestroyed, if reached from a callback, edits the
 * current lists.
 */
#include "engine/physics/contact_events.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/layers.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {

bool Gone(const Collider2D& c) {
    return c.destroyRequested() || c.gameObject().destroyRequested();
}
bool Moving(const Rigidbody2D* rb) {
    return rb && rb->bodyType != RigidbodyType2D::Static;
}

bool Listens(const Component& c) {
    return c.isActiveAndEnabled() && !c.destroyRequested() && !c.gameObject().destroyRequested();
}

// Calls `hook` on every listening component of `go`; the list may change under the calls.
template <class F>
void ForEachListener(GameObject& go, F&& hook) {
    // Indexing and re-reading the size survive a hook that adds components and makes the vector
    // reallocate; one appended during the loop is reached too.
    for (size_t i = 0; i < go.components().size(); ++i) {
        Component* c = go.components()[i].get();
        if (Listens(*c)) hook(*c);
    }
}

}  // namespace

void ContactEvents::FindTriggerPairs(PhysicsWorld& world, std::vector<Pair>& out) {
    for (Collider2D* t : world.colliders()) {
        if (!t->isTrigger || Gone(*t)) continue;
        Rigidbody2D* tBody = world.BodyOf(*t);
        const int tId = t->GetInstanceID();
        const int tLayer = t->gameObject().layer();
        // Only the trees of layers this one meets are searched.
        const uint32_t meets = Layers::CollidingLayers(tLayer);
        for (const ColliderProxy& tp : t->worldPieces()) {
            world.broadphase().Query(tp.piece.lower, tp.piece.upper, [&](const ColliderProxy& op) {
                Collider2D* o = op.collider;
                if (o == t || Gone(*o)) return true;
                const int oId = o->GetInstanceID();
                if (o->isTrigger && oId < tId) return true;  // the other trigger's pass has it
                if (!Layers::Collide(tLayer, o->gameObject().layer())) return true;
                Rigidbody2D* oBody = world.BodyOf(*o);
                // Parts of one body don't trigger each other. Two colliders with no body pass this
                // test and are stopped by the next one.
                if (tBody && tBody == oBody) return true;
                if (!Moving(tBody) && !Moving(oBody)) return true;
                if (!PiecesOverlap(tp.piece, op.piece)) return true;
                Pair p;
                p.idA = std::min(tId, oId);
                p.idB = std::max(tId, oId);
                p.a = tId < oId ? t : o;
                p.b = tId < oId ? o : t;
                out.push_back(std::move(p));
                return true;
            }, meets);
        }
    }
    std::sort(out.begin(), out.end(),
              [](const Pair& x, const Pair& y) { return x.key() < y.key(); });
    // A collider of several pieces can yield the same pair more than once: two of its pieces
    // inside one trigger give two equal keys. Sorting has put them side by side, as unique needs.
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Pair& x, const Pair& y) { return x.key() == y.key(); }),
              out.end());
}

void ContactEvents::Send(Kind kind, Collider2D& self, Collider2D& other) {
    Ref<Collider2D> otherRef = &other;
    ForEachListener(self.gameObject(), [&](Component& c) {
        // An earlier listener may have destroyed the other collider; the remaining ones are then
        // skipped.
        if (!otherRef) return;
        switch (kind) {
            case Kind::Enter:
                c.OnTriggerEnter2D(other);
                break;
            case Kind::Stay:
                c.OnTriggerStay2D(other);
                break;
            case Kind::Exit:
                c.OnTriggerExit2D(other);
                break;
        }
    });
}

void ContactEvents::SendPair(Kind kind, const Pair& p) {
    if (Collider2D* a = p.a.get(); a && p.b) Send(kind, *a, *p.b);
    // Both refs are tested again, because the callbacks of the first call may have destroyed
    // either collider.
    if (Collider2D* b = p.b.get(); b && p.a) Send(kind, *b, *p.a);
}

void ContactEvents::Step(PhysicsWorld& world, const std::vector<BodyTouch>& touches) {
    world.Sync();
    std::vector<Pair> now;
    FindTriggerPairs(world, now);

    // Merge the two sorted lists into this step's events before any callback runs.
    std::vector<std::pair<Kind, Pair>> events;
    // With (1,2), (3,4) stored and (1,2), (2,5) found, (1,2) gets Stay, (2,5) sorts before (3,4)
    // and gets Enter, and (3,4) is left over and gets Exit.
    size_t i = 0, j = 0;
    while (i < triggers_.size() || j < now.size()) {
        if (j == now.size() || (i < triggers_.size() && triggers_[i].key() < now[j].key())) {
            // A pair whose collider has died is dropped without an Exit.
            if (triggers_[i].a && triggers_[i].b) events.emplace_back(Kind::Exit, triggers_[i]);
            ++i;
        } else if (i == triggers_.size() || now[j].key() < triggers_[i].key()) {
            events.emplace_back(Kind::Enter, now[j++]);
        } else {
            events.emplace_back(Kind::Stay, now[j++]);
            ++i;
        }
    }
    triggers_ = std::move(now);

    SendCollisions(world, touches);
    for (const auto& [kind, pair] : events) SendPair(kind, pair);
}

void ContactEvents::SendCollisions(PhysicsWorld& world, const std::vector<BodyTouch>& touches) {
    std::vector<std::pair<int, int>> now;
    std::vector<const BodyTouch*> fresh;
    for (const BodyTouch& t : touches) {
        int a = t.a->GetInstanceID(), b = t.b->GetInstanceID();
        std::pair key(std::min(a, b), std::max(a, b));
        // A pair can appear in several touches; the first one supplies the contact that is
        // reported.
        if (std::find(now.begin(), now.end(), key) != now.end()) continue;
        now.push_back(key);
        if (!std::binary_search(touching_.begin(), touching_.end(), key)) fresh.push_back(&t);
    }
    std::sort(now.begin(), now.end());
    // A pair absent from this step's touches drops out here, so touching again later counts as a
    // new Enter.
    touching_ = std::move(now);

    // Each side sees the contact from its own point of view.
    auto describe = [&](const BodyTouch& t, bool fromA) {
        Collision2D c;
        Collider2D* self = fromA ? t.a : t.b;
        Collider2D* other = fromA ? t.b : t.a;
        c.collider = other;
        c.otherCollider = self;
        c.rigidbody = world.BodyOf(*other);
        c.otherRigidbody = world.BodyOf(*self);
        // The stored velocity is b's minus a's and the stored normal runs from a to b, so a's view
        // keeps the velocity and flips the normal, and b's view does the reverse.
        c.relativeVelocity = fromA ? t.relativeVelocity : -t.relativeVelocity;
        c.contactCount = t.count;
        for (int k = 0; k < t.count; ++k)
            c.contacts[k] = {t.points[k], fromA ? -t.normal : t.normal, t.separations[k]};
        return c;
    };
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> keep;
    std::vector<Collision2D> forA, forB;
    // The descriptions are all built before the first callback, since a callback may destroy
    // colliders or change the bodies that describe looks up.
    for (const BodyTouch* t : fresh) {
        keep.emplace_back(t->a, t->b);
        forA.push_back(describe(*t, true));
        forB.push_back(describe(*t, false));
    }
    for (size_t k = 0; k < keep.size(); ++k) {
        for (int side = 0; side < 2; ++side) {
            if (!keep[k].first || !keep[k].second) break;
            Collider2D& self = side == 0 ? *keep[k].first : *keep[k].second;
            Collision2D& info = side == 0 ? forA[k] : forB[k];
            ForEachListener(self.gameObject(), [&](Component& c) {
                if (keep[k].first && keep[k].second) c.OnCollisionEnter2D(info);
            });
        }
    }
}

void ContactEvents::OnColliderDestroyed(Collider2D& c) {
    const int id = c.GetInstanceID();
    std::vector<Pair> ended;
    // Pairs leave the list before their Exit is sent, so a callback that destroys another collider
    // can't disturb this pass or end the same pair twice. Erasing keeps the rest sorted.
    std::erase_if(triggers_, [&](const Pair& p) {
        if (p.idA != id && p.idB != id) return false;
        ended.push_back(p);
        return true;
    });
    std::erase_if(touching_, [&](const auto& p) { return p.first == id || p.second == id; });
    for (const Pair& p : ended) SendPair(Kind::Exit, p);
}

}  // namespace engine
