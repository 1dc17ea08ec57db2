// Trigger callbacks across frames: enter, stay, exit; enabling, disabling, deactivating and
// destroying colliders inside a trigger; the rigid-body rule; the layer collision matrix; and
// stopped time.
#include "engine/physics/collision_2d.h"
#include "engine/time/time.h"
#include "physics_fixture.h"

using namespace engine;

namespace engine::testing {
namespace {

std::vector<std::string> gEvents;

// Writes "<object> <kind> <other object>" for every trigger callback it hears.
class Recorder : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

  private:
    void Note(const char* kind, Collider2D& other) {
        gEvents.push_back(gameObject().name + " " + kind + " " + other.gameObject().name);
    }
};

class TriggerTest : public PhysicsTest {
  protected:
    TriggerTest() {
        gEvents.clear();
        zone = Box("zone", {0, 0}, {2, 2});
        zone->isTrigger = true;
        zone->gameObject().AddComponent<Recorder>();
        body = Box("body", {5, 0});
        rb = body->gameObject().AddComponent<Rigidbody2D>();
        rb->bodyType = RigidbodyType2D::Kinematic;
        body->gameObject().AddComponent<Recorder>();
    }
    // One frame holding exactly one fixed step; returns what was heard.
    std::vector<std::string> Frame() {
        gEvents.clear();
        rt.Step(0.02f);
        return gEvents;
    }
    void MoveBody(Vector2 p) { body->transform().SetPosition(p); }

    using Events = std::vector<std::string>;
    BoxCollider2D* zone = nullptr;
    BoxCollider2D* body = nullptr;
    Rigidbody2D* rb = nullptr;
};

TEST_F(TriggerTest, EnterStayExitReachBothObjects) {
    EXPECT_EQ(Frame(), Events{});
    MoveBody({1.2f, 0});
    EXPECT_EQ(Frame(), (Events{"zone enter body", "body enter zone"}));
    EXPECT_EQ(Frame(), (Events{"zone stay body", "body stay zone"}));
    MoveBody({1.5f, 0});  // edges touch: no longer inside
    EXPECT_EQ(Frame(), (Events{"zone exit body", "body exit zone"}));
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(TriggerTest, NoCallbacksWithoutATime) {
    MoveBody({0, 0});
    EXPECT_EQ(Frame().size(), 2u);
    Time::timeScale = 0;
    EXPECT_EQ(Frame(), Events{});
    MoveBody({5, 0});
    EXPECT_EQ(Frame(), Events{}) << "the exit waits for time to run";
    Time::timeScale = 1;
    EXPECT_EQ(Frame(), (Events{"zone exit body", "body exit zone"}));
}

TEST_F(TriggerTest, OnlyPairsWithAMovingBodyCount) {
    MoveBody({0, 0});
    rb->bodyType = RigidbodyType2D::Static;
    EXPECT_EQ(Frame(), Events{});
    rb->bodyType = RigidbodyType2D::Dynamic;
    rb->gravityScale = 0;
    EXPECT_EQ(Frame(), (Events{"zone enter body", "body enter zone"}));
    rb->SetEnabled(false);
    EXPECT_EQ(Frame(), (Events{"zone exit body", "body exit zone"}))
        << "a disabled body is no body";

    // Two triggers meet when one is carried by a body on a parent.
    MoveBody({5, 0});
    GameObject* carrier = Object("carrier", {20, 0});
    carrier->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* sensor = Circle("sensor", {20, 0}, 0.5f);
    sensor->isTrigger = true;
    sensor->transform().SetParent(&carrier->transform());
    sensor->gameObject().AddComponent<Recorder>();
    carrier->transform().SetPosition({0.5f, 0.5f, 0});
    EXPECT_EQ(Frame(), (Events{"zone enter sensor", "sensor enter zone"}));
}

// The shipped matrix keeps enemies from meeting enemies; every other pair of layers meets.
TEST_F(TriggerTest, LayersTheMatrixKeepsApartNeverPairOrTouch) {
    const int enemies = Layers::NameToLayer("Enemies");
    const int player = Layers::NameToLayer("Player");
    ASSERT_GE(enemies, 0);
    EXPECT_FALSE(Layers::Collide(enemies, enemies));
    EXPECT_FALSE(Layers::Collide(enemies, Layers::NameToLayer("EnemiesNoCollide")));
    EXPECT_TRUE(Layers::Collide(enemies, player));
    EXPECT_TRUE(Layers::Collide(player, enemies));
    EXPECT_FALSE(Physics2D::GetLayerCollisionMask(enemies).Contains(enemies));
    EXPECT_TRUE(Physics2D::GetLayerCollisionMask(enemies).Contains(player));

    MoveBody({0, 0});
    zone->gameObject().SetLayer(enemies);
    body->gameObject().SetLayer(enemies);
    EXPECT_EQ(Frame(), Events{});
    body->gameObject().SetLayer(player);
    EXPECT_EQ(Frame(), (Events{"zone enter body", "body enter zone"}));
    body->gameObject().SetLayer(enemies);
    EXPECT_EQ(Frame(), (Events{"zone exit body", "body exit zone"}));

    // A falling body passes through ground on a layer it does not meet, and rests on the rest.
    auto* floor = Box("floor", {10, -1}, {4, 1});
    floor->gameObject().SetLayer(enemies);
    auto* crate = Box("crate", {10, 0.5f}, {0.5f, 0.5f});
    crate->gameObject().SetLayer(enemies);
    crate->gameObject().AddComponent<Rigidbody2D>();
    for (int i = 0; i < 50; ++i) rt.Step(0.02f);
    EXPECT_LT(crate->transform().position().y, -1.5f);
    crate->transform().SetPosition({10, 0.5f, 0});
    crate->gameObject().GetComponent<Rigidbody2D>()->velocity = {};
    floor->gameObject().SetLayer(Layers::NameToLayer("Collide"));
    for (int i = 0; i < 50; ++i) rt.Step(0.02f);
    EXPECT_NEAR(crate->transform().position().y, -0.25f, 0.05f);
}

// Which body carries a collider is remembered across steps, and forgotten as soon as a body
// comes or goes or a parent changes.
TEST_F(TriggerTest, ACarryingBodyThatComesOrGoesIsSeenByTheNextStep) {
    GameObject* carrier = Object("carrier", {0, 0});
    auto* carried = carrier->AddComponent<Rigidbody2D>();
    carried->bodyType = RigidbodyType2D::Kinematic;
    auto* sensor = Circle("sensor", {0.5f, 0}, 0.5f);
    sensor->isTrigger = true;
    sensor->gameObject().AddComponent<Recorder>();
    EXPECT_EQ(Frame(), Events{}) << "two triggers without a body";
    sensor->transform().SetParent(&carrier->transform());
    EXPECT_EQ(Frame(), (Events{"zone enter sensor", "sensor enter zone"}));
    sensor->transform().SetParent(nullptr);
    EXPECT_EQ(Frame(), (Events{"zone exit sensor", "sensor exit zone"}));
    sensor->transform().SetParent(&carrier->transform());
    EXPECT_EQ(Frame(), (Events{"zone enter sensor", "sensor enter zone"}));
    Destroy(carried);
    EXPECT_EQ(Frame(), (Events{"zone exit sensor", "sensor exit zone"}));
    sensor->gameObject().AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    EXPECT_EQ(Frame(), (Events{"zone enter sensor", "sensor enter zone"}));
}

TEST_F(TriggerTest, DisablingAndEnablingInsideEndsAndStartsThePair) {
    MoveBody({0, 0});
    Frame();
    body->SetEnabled(false);
    EXPECT_EQ(Frame(), (Events{"zone exit body", "body exit zone"}));
    EXPECT_EQ(Frame(), Events{});
    body->SetEnabled(true);
    EXPECT_EQ(Frame(), (Events{"zone enter body", "body enter zone"}));
    body->gameObject().SetActive(false);
    EXPECT_EQ(Frame(), Events{"zone exit body"}) << "the inactive object hears nothing";
    body->gameObject().SetActive(true);
    EXPECT_EQ(Frame(), (Events{"zone enter body", "body enter zone"}));
    zone->isTrigger = false;
    EXPECT_EQ(Frame(), (Events{"zone exit body", "body exit zone"}))
        << "two solids make no trigger pair";
    zone->isTrigger = true;
    body->gameObject().GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Frame(), Events{"zone enter body"}) << "a disabled component hears nothing";
}

TEST_F(TriggerTest, DestroyedInsideGivesTheOtherSideItsExit) {
    MoveBody({0, 0});
    Frame();
    gEvents.clear();
    Destroy(&body->gameObject());
    rt.Step(0.001f);  // no fixed step in this frame; the destroy at its end ends the pair
    EXPECT_EQ(gEvents, Events{"zone exit body"});
    EXPECT_EQ(Frame(), Events{});

    // Destroying only the collider: the object's other components hear the exit too.
    auto* other = Box("other", {0, 0});
    other->gameObject().AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    other->gameObject().AddComponent<Recorder>();
    Frame();
    gEvents.clear();
    Destroy(other);
    rt.Step(0.001f);
    EXPECT_EQ(gEvents, (Events{"zone exit other", "other exit zone"}));
}

// Callbacks that tear things down while the step is still handing out events.
class Vandal : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override {
        other.SetEnabled(false);
        Destroy(&other.gameObject());
        if (auto* mine = GetComponent<Collider2D>()) mine->isTrigger = false;
    }
};

TEST_F(TriggerTest, CallbacksMayDestroyAndDisableDuringTheStep) {
    zone->gameObject().AddComponent<Vandal>();
    MoveBody({0, 0});
    auto* second = Box("second", {0.5f, 0});
    second->gameObject().AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    Ref<Collider2D> secondRef = second;
    Frame();
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(zone->isTrigger);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}), zone);
}

}  // namespace
}  // namespace engine::testing
