#pragma once
// The small impulse solver behind Rigidbody2D and HingeJoint2D: gravity and forces, contacts of
// dynamic bodies against every solid collider whose layer they meet (with friction and bounciness), hinge points and
// angle limits. Sequential impulses on velocities, then a few passes that push overlapping
// shapes apart and pull joints together.
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

// A dynamic body's collider touching a solid one during a step.
struct BodyTouch {
    Collider2D* a = nullptr;  // on the dynamic body
    Collider2D* b = nullptr;
    Vector2 normal;  // from a towards b
    int count = 0;
    Vector2 points[2];
    float separations[2] = {0, 0};
    Vector2 relativeVelocity;  // b's velocity minus a's, before the step's impulses
};

class BodySolver {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kContactMargin = 0.01f;   // contacts start this far apart
    static constexpr float kLinearSlop = 0.005f;     // overlap left in place to keep contact
    static constexpr float kBounceThreshold = 1.0f;  // slower impacts don't bounce
    static constexpr float kMaxCorrection = 0.2f;    // per position pass
    static constexpr float kMaxTranslation = 4.0f;   // per step, against tunnelling blow-ups

    BodySolver();
    ~BodySolver();

    void Step(PhysicsWorld& world, float dt, std::vector<BodyTouch>& touches);

    struct Buffers;

  private:
    std::unique_ptr<Buffers> buffers_;
};

}  // namespace engine
