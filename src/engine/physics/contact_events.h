#pragma once
// Trigger and collision callbacks. After each fixed step the trigger pairs of this step are
// compared with the last step's: new pairs get Enter, lasting ones Stay, ended ones Exit.
// A pair counts when at least one side is a trigger and at least one side belongs to a
// non-static Rigidbody2D (on the collider's object or a parent), and the two objects' layers
// meet in the collision matrix (Layers::Collide). Every enabled component of
// both objects hears about it. A collider that is destroyed ends its pairs at once, so the
// other side still gets its Exit with a live collider.
#include <utility>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/body_solver.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

class ContactEvents {
  public:
    void Step(PhysicsWorld& world, const std::vector<BodyTouch>& touches);
    void OnColliderDestroyed(Collider2D& c);

  private:
    struct Pair {
        int idA = 0, idB = 0;  // idA < idB
        Ref<Collider2D> a, b;
        std::pair<int, int> key() const { return {idA, idB}; }
    };
    enum class Kind { Enter, Stay, Exit };

    void FindTriggerPairs(PhysicsWorld& world, std::vector<Pair>& out);
    static void Send(Kind kind, Collider2D& self, Collider2D& other);
    static void SendPair(Kind kind, const Pair& p);
    void SendCollisions(PhysicsWorld& world, const std::vector<BodyTouch>& touches);

    std::vector<Pair> triggers_;
    std::vector<std::pair<int, int>> touching_;  // collider id pairs, sorted
};

}  // namespace engine
