// Physics components authored in scene files, copied by Instantiate, and drawn for debugging.
#include "engine/physics/hinge_joint_2d.h"
#include "engine/platform/log.h"
#include "physics_fixture.h"

using namespace engine;

namespace engine::testing {
namespace {

using AuthoringTest = PhysicsTest;

// One object for each kind of collider, plus a jointed one. Objects refer to each other by id, so
// {"ref": 2} on the hinge means the Ball. The enums are written as numbers: the test below reads
// bodyType 1 back as Kinematic and constraints 4 as a frozen rotation.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Ground", "layer": "Collide", "tag": "Cloud", "position": [0, -1, 0],
   "components": [{"type": "BoxCollider2D", "fields": {"size": [4, 2], "offset": [0, 0.5]}}]},
  {"id": 2, "name": "Ball", "position": [0, 3, 0],
   "components": [{"type": "CircleCollider2D", "fields": {"radius": 0.25, "isTrigger": true}},
                  {"type": "Rigidbody2D", "fields": {"bodyType": 1, "mass": 2, "gravityScale": 0.5,
                   "sharedMaterial": {"bounciness": 0.8}, "constraints": 4}}]},
  {"id": 3, "name": "Ramp", "components": [{"type": "PolygonCollider2D", "fields": {"points": [[10, 0], [12, 0], [12, 1]]}}]},
  {"id": 4, "name": "Tiles", "components": [{"type": "TilemapCollider2D", "enabled": false,
   "fields": {"width": 2, "height": 1, "cells": [1, 1], "cellSize": [0.5, 0.5], "origin": [5, 0]}}]},
  {"id": 5, "name": "Picture", "components": [{"type": "Rigidbody2D"},
   {"type": "HingeJoint2D", "fields": {"anchor": [0, 0.5], "useLimits": true,
    "limits": {"min": -10, "max": 10}, "connectedBody": {"ref": 2}}}]}
]})";

TEST_F(AuthoringTest, SceneFilesAuthorEveryPhysicsComponent) {
    // The fixture's constructor has already made the first call.
    RegisterPhysicsTypes();  // a second call changes nothing
    std::vector<GameObject*> roots;
    std::string err;
    ASSERT_TRUE(rt.loader().LoadText(kScene, "physics.json", 0, roots, err)) << err;
    rt.world().Wake(roots);

    // The box is centred at -1 + 0.5 = -0.5 and is 2 high, so its top is at 0.5, which is 4.5
    // below the start of the ray. The Ball hangs on the same line at y = 3, and the mask keeps the
    // query to the ground's layer.
    RaycastHit2D ground = Physics2D::Raycast({0, 5}, {0, -1}, 10, Mask("Collide"));
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground.distance, 4.5f, 1e-4f) << "2 high, centred 0.5 above y = -1";
    EXPECT_EQ(ground.tag(), "Cloud");

    GameObject* ball = rt.world().Find("Ball");
    auto* circle = ball->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
    EXPECT_TRUE(circle->isTrigger);
    auto* rb = ball->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->mass, 2);
    EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
    EXPECT_FLOAT_EQ(rb->sharedMaterial.bounciness, 0.8f);
    // The file sets only bounciness, so friction keeps its default: a partly written material
    // doesn't clear the other field.
    EXPECT_FLOAT_EQ(rb->sharedMaterial.friction, 0.4f);
    EXPECT_TRUE(rb->freezeRotation());

    // At x = 11.9 the slope is 0.95 high, so a point at 0.5 lies inside the triangle.
    EXPECT_NE(Physics2D::OverlapPoint({11.9f, 0.5f}), nullptr) << "the ramp";
    auto* tiles = rt.world().Find("Tiles")->GetComponent<TilemapCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({5.5f, 0.25f}), nullptr) << "authored disabled";
    // Two cells 0.5 wide from x = 5 cover 5 to 6, and the probe at 5.5 is on their shared edge.
    // Enabling at run time must make the shape visible to queries at once, with no step between.
    tiles->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({5.5f, 0.25f}), tiles);
    // The two neighbouring cells are joined into one rectangle.
    EXPECT_EQ(tiles->mergedCells().size(), 1u);

    auto* hinge = rt.world().Find("Picture")->GetComponent<HingeJoint2D>();
    EXPECT_TRUE(hinge->useLimits);
    EXPECT_EQ(hinge->limits, (JointAngleLimits2D{-10, 10}));
    // The reference names an object, and the field ends up with that object's Rigidbody2D.
    EXPECT_EQ(hinge->connectedBody.get(), rb);
    EXPECT_EQ(hinge->anchor, Vector2(0, 0.5f));
}

// One mistake must be traceable from the message alone, so it has to give the file, the field and
// the unknown key inside that field.
TEST_F(AuthoringTest, BadFieldValuesNameTheFault) {
    const char* bad = R"({"objects": [{"id": 1, "name": "B", "components": [
        {"type": "Rigidbody2D", "fields": {"sharedMaterial": {"bounce": 1}}}]}]})";
    std::vector<GameObject*> roots;
    std::string err;
    EXPECT_FALSE(rt.loader().LoadText(bad, "bad.json", 0, roots, err));
    EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
    EXPECT_NE(err.find("sharedMaterial"), std::string::npos) << err;
    EXPECT_NE(err.find("bounce"), std::string::npos) << err;
}

TEST_F(AuthoringTest, InstantiatedCopiesHaveTheirOwnShapes) {
    auto* original = Box("crate", {0, 0}, {2, 1});
    original->isTrigger = true;
    original->SetOffset({0, 1});
    GameObject* copy = Instantiate(original->gameObject(), Vector3{10, 0, 0});
    auto* copied = copy->GetComponent<BoxCollider2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->size(), Vector2(2, 1));
    EXPECT_EQ(copied->offset(), Vector2(0, 1));
    EXPECT_TRUE(copied->isTrigger);
    // The copy stands at (10, 0) with its offset of (0, 1), so its centre is (10, 1).
    EXPECT_EQ(Physics2D::OverlapPoint({10, 1}), copied);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), original);
    copied->SetSize({0.5f, 0.5f});
    EXPECT_EQ(original->size(), Vector2(2, 1));
    // The copy now reaches only from 9.75 to 10.25, while the original still spans -1 to 1. If the
    // two shared a shape, one of these last two checks would fail.
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 1}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 1}), original);
}

// Lines carry no owner, so the loop tells them apart by x: the square lies within 1, the circle
// from 4 to 6, the L from 10 to 12, and the disabled box would start at 19.5. Moving a shape means
// changing these bounds too.
TEST_F(AuthoringTest, DebugOutlinesTraceEveryEnabledCollider) {
    Box("solid", {0, 0}, {2, 2});
    auto* trigger = Circle("trigger", {5, 0}, 1);
    trigger->isTrigger = true;
    Polygon("L", {10, 0}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    Box("off", {20, 0})->SetEnabled(false);
    std::vector<DebugLine> lines;
    Physics2D::DebugOutlines(lines);
    int solid = 0, yellow = 0, polygon = 0;
    Color solidColor, triggerColor;
    for (const DebugLine& l : lines) {
        if (l.from.x >= 19) ADD_FAILURE() << "a disabled collider was drawn";
        if (l.from.x < 2) {
            ++solid;
            solidColor = l.color;
            // On the border of a square with half size 1, the larger of |x| and |y| is exactly 1.
            EXPECT_NEAR(std::max(std::fabs(l.from.x), std::fabs(l.from.y)), 1, 1e-5f);
        } else if (l.from.x < 7) {
            ++yellow;
            EXPECT_NEAR((l.from - Vector2(5, 0)).magnitude(), 1, 1e-5f);
            triggerColor = l.color;
        } else {
            ++polygon;
        }
    }
    EXPECT_EQ(solid, 4);
    // The circle is drawn as straight pieces; the test asks for at least 16 and leaves the exact
    // number open.
    EXPECT_GE(yellow, 16);
    EXPECT_EQ(polygon, 6) << "the path itself, not its triangles";
    // Triggers must be told from solid colliders by colour.
    EXPECT_NE(solidColor, triggerColor);
}

}  // namespace
}  // namespace engine::testing
