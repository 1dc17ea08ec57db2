// Overlap queries: positive area only, caps and order, self-exclusion, filters, turned boxes.
#include "engine/platform/log.h"
#include "physics_fixture.h"

using namespace engine;

namespace engine::testing {
namespace {

using OverlapTest = PhysicsTest;

// Turns results into names in the order given, so a failed comparison is readable and the order is
// checked as well.
std::vector<std::string> Names(const std::vector<Collider2D*>& v) {
    std::vector<std::string> out;
    for (Collider2D* c : v) out.push_back(c->gameObject().name);
    return out;
}

TEST_F(OverlapTest, TouchingDoesNotCountButSlightlyInsideDoes) {
    Box("box", {0, 0});
    Circle("circle", {3, 0}, 0.5f);
    struct Case {
        const char* name;
        Vector2 center;
        float angle;
        bool overlaps;
    };
    // The unit box ends at x = 0.5 and the circle begins at 2.5. A probe of width 1 centred at 1
    // starts at 0.5, so it only touches; centred at 0.95 it starts at 0.45 and overlaps.
    const Case boxes[] = {
        {"edge to edge", {1, 0}, 0, false},
        {"corner to corner", {1, 1}, 0, false},
        {"0.05 inside", {0.95f, 0}, 0, true},
        {"turned box reaching in", {1.2f, 0}, 45, true},  // its corner lies at x = 0.49
        {"same spot unturned stays out", {1.2f, 0}, 0, false},
        {"touching the circle", {2, 0}, 0, false},
        {"0.05 into the circle", {2.05f, 0}, 0, true},
    };
    for (const Case& c : boxes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics2D::OverlapBox(c.center, {1, 1}, c.angle) != nullptr, c.overlaps);
    }
    EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.5f), nullptr) << "circle touching the box";
    EXPECT_NE(Physics2D::OverlapCircle({1, 0}, 0.55f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({4, 0}, 0.5f), nullptr) << "circles touching";
    // The query reaches from 0.3 to 2.7, so it enters both shapes, and the results come in order
    // of creation.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({1.5f, 0}, 1.2f)),
              (std::vector<std::string>{"box", "circle"}));
    // The centre is well inside the box, yet a query without area finds nothing; the box of zero
    // width behaves the same.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0), nullptr) << "no area, no overlap";
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {0, 1}, 0), nullptr);

    // A point is inside when on the shape, boundary included.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f})->gameObject().name, "box");
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0.49f})->gameObject().name, "circle");
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
}

TEST_F(OverlapTest, ColliderOverlapCapsInCreationOrderAndSkipsItself) {
    std::vector<Collider2D*> others;
    for (int i = 0; i < 5; ++i) {
        std::string name = std::to_string(i);
        name.insert(name.begin(), 'o');  // (GCC 12 -O3 warns wrongly about "o" + string)
        others.push_back(Box(name, {0.1f * static_cast<float>(i), 0}));
    }
    // The one trigger, also on a layer of its own, so that the filters below can leave it out or
    // pick it alone.
    auto* trigger = Circle("trigger", {0, 0}, 0.3f);
    trigger->isTrigger = true;
    trigger->gameObject().SetLayer(Layers::NameToLayer("Interact"));
    Box("touching", {1.5f, 0}, {1.6f, 1});  // its left edge meets the probe's right edge
    // The probe spans -0.7 to 0.7, which takes in all five boxes, whose centres run from 0 to 0.4.
    // As it lies over itself too, a total of 6 also shows that it is left out.
    auto* probe = Box("probe", {0, 0}, {1.4f, 1});

    std::vector<Collider2D*> found;
    EXPECT_EQ(probe->Overlap(ContactFilter2D::NoFilter(), found, 10), 6);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"o0", "o1", "o2", "o3", "o4", "trigger"}));
    // The cap keeps the earliest created, and found is refilled by each call, not added to.
    EXPECT_EQ(probe->Overlap(ContactFilter2D::NoFilter(), found, 3), 3);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"o0", "o1", "o2"}));

    ContactFilter2D solidOnly;
    solidOnly.useTriggers = false;
    EXPECT_EQ(probe->Overlap(solidOnly, found, 10), 5);
    ContactFilter2D interact = ContactFilter2D{}.SetLayerMask(Mask("Interact"));
    EXPECT_EQ(probe->Overlap(interact, found, 10), 1);
    EXPECT_EQ(found[0], trigger);

    // A turned probe reaches the box beside it.
    probe->transform().SetEulerAngles({0, 0, 30});
    // Turned by 30 degrees, the lower right corner moves out to x = 0.7 cos 30 + 0.5 sin 30, about
    // 0.86, past the neighbour's edge at 0.7. That makes seven.
    EXPECT_EQ(probe->Overlap(ContactFilter2D::NoFilter(), found, 10), 7);
    EXPECT_TRUE(probe->IsTouching(*others[0]));
    EXPECT_FALSE(probe->IsTouching(*probe));

    // A disabled probe still answers for its shape; disabled others are not found.
    others[1]->SetEnabled(false);
    probe->SetEnabled(false);
    // Seven less the one box just disabled.
    EXPECT_EQ(probe->Overlap(ContactFilter2D::NoFilter(), found, 10), 6);
    EXPECT_EQ(probe->Overlap(ContactFilter2D::NoFilter(), found, 0), 0);
}

TEST_F(OverlapTest, ConcavePolygonAreaIsItsOwn) {
    // The L's notch is empty: a box there touches nothing.
    Polygon("L", {0, 0}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    // The notch spans 1 to 2 in both directions, so a unit box fits it exactly and only touches;
    // with 1.1 it reaches 0.05 into the arms.
    EXPECT_EQ(Physics2D::OverlapBox({1.5f, 1.5f}, {1, 1}, 0), nullptr);
    EXPECT_NE(Physics2D::OverlapBox({1.5f, 1.5f}, {1.1f, 1.1f}, 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({0.5f, 1.5f}), nullptr);
}

TEST_F(OverlapTest, PolygonPathChangesAtRunTime) {
    // An empty path is allowed and has no area, so nothing is found until a path is set.
    auto* shape = Polygon("cut", {2, 0}, {});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    shape->SetPath(0, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), shape);
    // A single point encloses no area, and setting it must also remove the earlier square.
    shape->SetPath(0, {{0, 0}});
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    shape->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    // Points are relative to the object at (2, 0): the probe is (0.2, 0.2) locally, inside the
    // triangle.
    EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 0.2f}), shape);
    EXPECT_EQ(shape->GetPath(0).size(), 3u);
    // The capture has to exist before the call whose message it should hold.
    LogCapture log;
    shape->SetPath(1, {{0, 0}, {5, 0}, {0, 5}});
    // The probe is (2, 1) locally, which the refused triangle would have contained, so a miss
    // shows that the shape was left as it was.
    EXPECT_EQ(Physics2D::OverlapPoint({4, 1}), nullptr) << "only path 0 exists";
    EXPECT_TRUE(log.ContainsSubstring("no path 1 on cut"));
}

}  // namespace
}  // namespace engine::testing
