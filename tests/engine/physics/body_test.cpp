// The rigid-body solver: a bouncing ball, a hinged pendulum, limits, kinematic pushes, forces,
// body types and collision callbacks.
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "physics_fixture.h"

using namespace engine;

namespace engine::testing {
namespace {

// Keeps a copy of each reported collision, so a test can look at it after the step that raised it.
// Only the start of a contact is recorded, which lets a test count separate hits.
class CollisionLog : public Component {
  public:
    std::vector<Collision2D> hits;
    void OnCollisionEnter2D(Collision2D& c) override { hits.push_back(c); }
};

class BodyTest : public PhysicsTest {
  protected:
    // Steps are 0.02 s long, so 50 of them make one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step(0.02f);
    }
    // Relies on the default body type; tests that need another one set bodyType afterwards.
    static Rigidbody2D* Dynamic(Collider2D* c) {
        return c->gameObject().AddComponent<Rigidbody2D>();
    }
    static Vector2 Pos(Component* c) { return c->transform().position(); }
};

TEST_F(BodyTest, BallBouncesToRestOnABox) {
    auto* ground = Box("ground", {0, -0.5f}, {10, 1});  // top at y = 0
    auto* groundLog = ground->gameObject().AddComponent<CollisionLog>();
    auto* ball = Circle("ball", {0, 2}, 0.25f);
    Rigidbody2D* rb = Dynamic(ball);
    rb->sharedMaterial.bounciness = 0.5f;
    auto* log = ball->gameObject().AddComponent<CollisionLog>();

    // The first rebound reaches e^2 of the drop height (1.75 above the ground).
    int phase = 0;
    float peak = 0;
    // Phase 0 is the fall, 1 the first rise and 2 the fall after it. The loop ends at phase 2, so
    // peak holds the first rebound only; the limit of 150 steps stops a ball that never bounces.
    for (int i = 0; i < 150 && phase < 2; ++i) {
        rt.Step(0.02f);
        if (phase == 0 && rb->velocity.y > 0) phase = 1;
        if (phase == 1) {
            peak = std::max(peak, Pos(ball).y);
            if (rb->velocity.y < 0) phase = 2;
        }
    }
    ASSERT_EQ(phase, 2);
    // The ball's centre starts at 2 and touches down at 0.25, a drop of 1.75. With a bounciness of
    // 0.5 the rebound is 0.25 times that, about 0.44, measured again from the height of the
    // radius.
    EXPECT_NEAR(peak - 0.25f, 0.25f * 1.75f, 0.08f);
    ASSERT_FALSE(log->hits.empty());
    const Collision2D& first = log->hits.front();
    // Each side gets its own view of the hit: collider is the other party and otherCollider is the
    // receiver's own. The ground's log must therefore name the ball.
    EXPECT_EQ(first.collider, ground);
    EXPECT_EQ(first.otherCollider, ball);
    EXPECT_EQ(first.gameObject(), &ground->gameObject());
    EXPECT_GT(first.relativeVelocity.y, 4) << "the ground rushes up at the ball";
    ASSERT_EQ(first.contactCount, 1);
    // The normal points towards the receiver of the callback, which for the ball is up.
    EXPECT_NEAR(first.contacts[0].normal.y, 1, 1e-4f);
    ASSERT_FALSE(groundLog->hits.empty());
    EXPECT_EQ(groundLog->hits.front().collider, ball);

    Steps(400);
    EXPECT_GE(log->hits.size(), 3u);
    EXPECT_LT(rb->velocity.magnitude(), 0.01f);
    EXPECT_NEAR(Pos(ball).y, 0.25f, 0.01f);
    EXPECT_NEAR(Pos(ball).x, 0, 1e-4f);
    size_t settled = log->hits.size();
    Steps(50);
    EXPECT_EQ(log->hits.size(), settled) << "resting contact is not a new collision";
}

TEST_F(BodyTest, BoxSettlesFlatOnTheGround) {
    Box("ground", {0, -0.5f}, {10, 1});
    auto* box = Box("box", {0, 1.5f}, {1, 1}, 5);
    Dynamic(box);
    Steps(250);
    EXPECT_NEAR(Pos(box).y, 0.5f, 0.01f);
    // DeltaAngle gives the signed shortest turn, so a slight tilt reported as 359.9 counts as -0.1
    // and not as almost a full turn.
    float angle = mathf::DeltaAngle(0, box->transform().eulerAngles().z);
    EXPECT_NEAR(angle, 0, 0.5f);
}

TEST_F(BodyTest, HingedPendulumKeepsItsPeriod) {
    const float length = 1, theta = 10 * mathf::Deg2Rad, side = 0.2f;
    // The bob is placed and turned by the same angle, so its local point (0, 1) falls exactly on
    // the world origin, and the joint starts without any error to correct.
    GameObject* bob = Object("bob", {length * std::sin(theta), -length * std::cos(theta)},
                             theta * mathf::Rad2Deg);
    bob->AddComponent<BoxCollider2D>()->SetSize({side, side});
    bob->AddComponent<Rigidbody2D>();
    auto* hinge = bob->AddComponent<HingeJoint2D>();
    hinge->anchor = {0, length};  // the pivot, at the world origin

    std::vector<float> crossings;
    float lastX = bob->transform().position().x, maxPivotError = 0;
    for (int i = 1; i <= 600; ++i) {
        rt.Step(0.02f);
        float x = bob->transform().position().x;
        // Only crossings from left to right count, one per period. The moment is interpolated
        // within the step: going from -0.01 to 0.03, x / (x - lastX) is 0.75, so the crossing lies
        // 0.75 of a step before the end of step i.
        if (lastX < 0 && x >= 0)
            crossings.push_back(0.02f * (static_cast<float>(i) - x / (x - lastX)));
        lastX = x;
        Vector2 pivot = bob->transform().TransformPoint({0, length, 0});
        maxPivotError = std::max(maxPivotError, pivot.magnitude());
    }
    // N crossings enclose N - 1 periods, so this also keeps the division below away from zero.
    ASSERT_GE(crossings.size(), 4u);
    float period =
        (crossings.back() - crossings.front()) / static_cast<float>(crossings.size() - 1);
    // A physical pendulum: the bob's own inertia about its centre plus m d^2, and the
    // finite-amplitude correction.
    float inertia = side * side / 6 + length * length;
    // The mass cancels out, so inertia is per unit of mass. Here it is 0.04 / 6 + 1 = 1.0067,
    // which gives about 2.013 s, and the correction for amplitude raises that to about 2.017 s.
    float small = 2 * mathf::PI * std::sqrt(inertia / (9.81f * length));
    float expected = small * (1 + theta * theta / 16);
    EXPECT_NEAR(period, expected, 0.02f * expected);
    EXPECT_LT(maxPivotError, 0.01f);
    EXPECT_LT(hinge->connectedAnchor.magnitude(), 1e-5f) << "configured from where the anchor was";
}

TEST_F(BodyTest, HingeLimitsHoldTheSwing) {
    GameObject* picture = Object("picture", {0, -0.5f});
    picture->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.8f});
    auto* rb = picture->AddComponent<Rigidbody2D>();
    auto* hinge = picture->AddComponent<HingeJoint2D>();
    hinge->anchor = {0, 0.5f};
    hinge->useLimits = true;
    hinge->limits = {-20, 20};
    rb->velocity = {4, 0};
    float widest = 0;
    for (int i = 0; i < 150; ++i) {
        rt.Step(0.02f);
        widest = std::max(widest, std::fabs(hinge->jointAngle()));
    }
    // The lower bound shows that the push was strong enough to bring the swing near the limit; the
    // upper one allows 2 degrees beyond 20.
    EXPECT_GT(widest, 15);
    EXPECT_LT(widest, 22);

    // Pushing with a force swings it (the held lantern's picture); disabling the joint drops it.
    hinge->useLimits = false;
    for (int i = 0; i < 20; ++i) {
        rb->AddForce({3, 0});
        rt.Step(0.02f);
    }
    EXPECT_GT(std::fabs(hinge->jointAngle()), 1);
    // A disabled joint no longer holds the body, so it falls freely; 30 steps are 0.6 s, ample
    // time to drop by 0.5.
    hinge->SetEnabled(false);
    float y = picture->transform().position().y;
    Steps(30);
    EXPECT_LT(picture->transform().position().y, y - 0.5f);
}

TEST_F(BodyTest, PictureHingedToAMovingCarrierFollowsAndSwings) {
    // The carrier is moved by hand (as the mover moves a lantern); its body is kinematic.
    GameObject* carrier = Object("carrier", {0, 0});
    carrier->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    GameObject* picture = Object("picture", {0, -0.6f});
    picture->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.6f});
    auto* rb = picture->AddComponent<Rigidbody2D>();
    auto* hinge = picture->AddComponent<HingeJoint2D>();
    hinge->anchor = {0, 0.5f};
    hinge->connectedBody = carrier->GetComponent<Rigidbody2D>();
    Steps(5);
    // The picture's centre at -0.6 plus its anchor of 0.5 is -0.1, and the carrier still stands at
    // the origin.
    EXPECT_NEAR(hinge->connectedAnchor.y, -0.1f, 1e-4f) << "the anchor in the carrier's space";
    for (int i = 1; i <= 25; ++i) {
        // The 25 moves of 0.04 take the carrier to x = 1, so the pivot should end at (1, -0.1).
        carrier->transform().SetPosition({0.04f * static_cast<float>(i), 0, 0});
        rb->AddForce({2, 0});
        rt.Step(0.02f);
    }
    Vector2 pivot = picture->transform().TransformPoint({0, 0.5f, 0});
    EXPECT_NEAR(pivot.x, 1.0f, 0.02f);
    EXPECT_NEAR(pivot.y, -0.1f, 0.02f);
    EXPECT_GT(std::fabs(hinge->jointAngle()), 2) << "it swings behind";
}

TEST_F(BodyTest, KinematicBodiesMoveByVelocityOrTargetAndPushDynamicOnes) {
    auto* pusher = Box("pusher", {0, 0});
    auto* kin = Dynamic(pusher);
    kin->bodyType = RigidbodyType2D::Kinematic;
    // The target is reached within a single step, however far it is, and leaves velocity at zero.
    kin->MovePosition({0.5f, 0});
    rt.Step(0.02f);
    EXPECT_NEAR(Pos(pusher).x, 0.5f, 1e-5f);
    EXPECT_EQ(kin->velocity, Vector2(0, 0)) << "a move target is not a velocity";

    auto* crate = Box("crate", {1.6f, 0});
    auto* crateBody = Dynamic(crate);
    // There is no floor here, so without this the crate would fall out of the pusher's way.
    crateBody->gravityScale = 0;
    kin->velocity = {2, 0};
    Steps(50);
    // From 0.5, a speed of 2 for 1 s leads to 2.5: the crate's weight does not slow a kinematic
    // body.
    EXPECT_NEAR(Pos(pusher).x, 2.5f, 1e-3f);
    EXPECT_GT(Pos(crate).x, 3.4f) << "pushed ahead";
    // Two boxes of width 1 touch when their centres are 1 apart, so this allows an overlap of at
    // most 0.02.
    EXPECT_GT(Pos(crate).x - Pos(pusher).x, 0.98f) << "and not pushed into";
}

TEST_F(BodyTest, ForcesImpulsesAndBodyTypes) {
    auto* box = Box("box", {0, 0});
    Rigidbody2D* rb = Dynamic(box);
    rb->gravityScale = 0;
    rb->mass = 2;
    for (int i = 0; i < 50; ++i) {
        // A force acts for one step only, so it is added again each time. With mass 2 it gives an
        // acceleration of 1, hence 0.02 per step and a speed of 1 after 50 steps.
        rb->AddForce({2, 0});
        rt.Step(0.02f);
    }
    EXPECT_NEAR(rb->velocity.x, 1, 1e-4f);
    // Velocity is updated before position, so step k moves the box by k times 0.0004, and 1 + 2 +
    // ... + 50 is 1275, giving 0.51.
    EXPECT_NEAR(Pos(box).x, 0.0004f * 1275, 1e-3f);
    rb->AddForce({1, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity at once, without a step, by 1 / 2 = 0.5.
    EXPECT_NEAR(rb->velocity.x, 1.5f, 1e-5f);

    rb->bodyType = RigidbodyType2D::Static;
    Vector2 at = Pos(box);
    rb->gravityScale = 1;
    Steps(10);
    EXPECT_EQ(Pos(box), at);
    // Turning the body static also clears the speed it had.
    EXPECT_EQ(rb->velocity, Vector2(0, 0));

    rb->bodyType = RigidbodyType2D::Dynamic;
    // Gravity is on again at this point, so only the constraint keeps y in place.
    rb->constraints = RigidbodyConstraints2D::FreezePositionY;
    rb->velocity = {1, 0};
    Steps(10);
    EXPECT_NEAR(Pos(box).y, at.y, 1e-5f);
    EXPECT_GT(Pos(box).x, at.x + 0.1f);

    // A body moved by hand starts from where it was put.
    box->transform().SetPosition({-3, 4, 0});
    rb->constraints = RigidbodyConstraints2D::None;
    rb->gravityScale = 0;
    rb->velocity = {};
    rt.Step(0.02f);
    // The comparison is exact: with no speed and no gravity, a step must not shift the body at all
    // or pull it back to where the solver last had it.
    EXPECT_EQ(Pos(box), Vector2(-3, 4));
}

TEST_F(BodyTest, NonFiniteBodiesAreLeftAlone) {
    Box("ground", {0, -0.5f}, {10, 1});
    auto* lost = Box("lost", {0, 0});
    Rigidbody2D* rb = Dynamic(lost);
    // Position, velocity and force are all made non-finite. The test asks nothing of this body
    // itself, only that the steps finish and that a ball added later still lands on the ground at
    // its radius.
    lost->transform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    rb->velocity = {std::numeric_limits<float>::infinity(), 0};
    rb->AddForce({std::numeric_limits<float>::quiet_NaN(), 1});
    Steps(5);
    auto* ok = Circle("ok", {0, 1}, 0.25f);
    Dynamic(ok);
    Steps(60);
    EXPECT_NEAR(Pos(ok).y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace engine::testing
