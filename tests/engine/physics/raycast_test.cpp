// Ray casts: exact hits on every collider shape, rays starting inside, masks, triggers, the
// order of all hits, colliders that change just before the query, and crowded layers answered
// as a scan of every piece would answer them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "engine/math/mathf.h"
#include "physics_fixture.h"

using namespace engine;

namespace engine::testing {
namespace {

// Casts rays at small scenes built with the fixture's helpers and compares the answers with
// results worked out by hand or by brute force. The early tests pin single hits, masks and
// ordering. Later ones change a scene between queries, often without a step, so a stale cached
// shape shows up as a wrong hit. The crowded test uses a plain scan over the registered pieces as
// its reference and demands exact equality, where the hand-worked numbers get a small tolerance.
// Removal is the change that needs a flush or a step before the next ray.
constexpr float kEps = 1e-4f;
const float kRoot2 = std::sqrt(2.0f);
// An L wound counter-clockwise, with its inner corner at (1, 1). Being concave, it tells a true
// outline from a convex hull.
const std::vector<Vector2> kL = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// The ASSERT leaves this helper alone, so after a miss the calling test still runs on. The
// collider must be the same object; the numbers may differ by kEps.
void ExpectHit(const RaycastHit2D& hit, const Collider2D* collider, float distance, Vector2 point,
               Vector2 normal) {
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, collider);
    EXPECT_NEAR(hit.distance, distance, kEps);
    EXPECT_NEAR(hit.point.x, point.x, kEps);
    EXPECT_NEAR(hit.point.y, point.y, kEps);
    EXPECT_NEAR(hit.normal.x, normal.x, kEps);
    EXPECT_NEAR(hit.normal.y, normal.y, kEps);
}

using RaycastTest = PhysicsTest;

struct RayCase {
    const char* name;
    // Run inside the loop rather than when the table is built, so that just one case's collider
    // exists at a time.
    std::function<Collider2D*()> build;
    Vector2 origin, direction;
    // In world units along the ray, not in multiples of the direction's length.
    float distance;
    Vector2 point, normal;
};

TEST_F(RaycastTest, HitsFromOutsideAreExact) {
    const RayCase cases[] = {
        {"box",
         [] {
             return Box("b", {0, 0}, {2, 1});
         },
         {-5, 0},
         {1, 0},
         4,
         {-1, 0},
         {-1, 0}},
        {"box, direction not normalised",
         [] {
             // The top face is at 0.5, so the distance is 5 - 0.5 = 4.5. Measured in steps of the
             // length 3 direction it would come out as 1.5.
             return Box("b", {0, 0}, {2, 1});
         },
         {0, 5},
         {0, -3},
         4.5f,
         {0, 0.5f},
         {0, 1}},
        {"box with offset",
         [] {
             auto* b = Box("b", {1, 1});
             // The offset lifts the centre from (1, 1) to (1, 3), so the top is at 3.5 and the
             // distance 10 - 3.5 = 6.5.
             b->SetOffset({0, 2});
             return b;
         },
         {1, 10},
         {0, -1},
         6.5f,
         {1, 3.5f},
         {0, 1}},
        {"box turned 45 degrees",
         [] {
             // Turned, the box is the diamond |x| + |y| = root 2. At y = 0.5 its left side is at x
             // = 0.5 - 1.414 = -0.914, about 4.086 from the origin of the ray.
             return Box("b", {0, 0}, {2, 2}, 45);
         },
         {-5, 0.5f},
         {1, 0},
         5 + 0.5f - kRoot2,
         {0.5f - kRoot2, 0.5f},
         {-1 / kRoot2, 1 / kRoot2}},
        {"box scaled (2, 3)",
         [] {
             // The y scale of 3 makes the half height 1.5, which puts the top at 1 + 1.5 = 2.5.
             return Box("b", {1, 1}, {1, 1}, 0, {2, 3});
         },
         {1, 10},
         {0, -1},
         7.5f,
         {1, 2.5f},
         {0, 1}},
        {"box mirrored by a negative scale",
         [] {
             auto* b = Box("b", {0, 0}, {1, 1}, 0, {-1, 1});
             // The mirror must flip the offset as well: the centre goes to x = -0.5 and the box
             // spans -1 to 0. With the offset left unflipped the hit would be at distance 5, not
             // 4.
             b->SetOffset({0.5f, 0});
             return b;
         },
         {-5, 0},
         {1, 0},
         4,
         {-1, 0},
         {-1, 0}},
        {"box under a turned, scaled parent",
         [] {
             GameObject* parent = Object("parent", {10, 0}, 90, {2, 2});
             auto* b = Box("b", {0, 0});
             // Passing false lets the box take on the parent's scale and turn. Local (1, 0) is
             // doubled to (2, 0), turned to (0, 2) and moved to (10, 2); the top is then at 3.
             b->transform().SetParent(&parent->transform(), false);
             b->transform().SetLocalPosition({1, 0, 0});  // world (10, 2), 2 x 2
             return b;
         },
         {10, 10},
         {0, -1},
         7,
         {10, 3},
         {0, 1}},
        {"circle",
         [] {
             return Circle("c", {3, 0}, 0.5f);
         },
         {0, 0},
         {1, 0},
         2.5f,
         {2.5f, 0},
         {-1, 0}},
        {"circle scaled 2",
         [] {
             auto* c = Circle("c", {3, 0}, 0.5f);
             // A circle stays a circle under uneven scale. Its radius follows the 2 and not the
             // 0.5, giving 0.5 * 2 = 1 and a hit at 3 - 1 = 2.
             c->transform().SetLocalScale({2, 0.5f, 1});
             return c;
         },
         {0, 0},
         {1, 0},
         2,
         {2, 0},
         {-1, 0}},
        {"circle hit off-centre",
         [] {
             // At height 0.6 the unit circle begins at x = -sqrt(1 - 0.36) = -0.8. Centred on zero
             // with radius 1, its normal equals the hit point.
             return Circle("c", {0, 0}, 1);
         },
         {-5, 0.6f},
         {1, 0},
         4.2f,
         {-0.8f, 0.6f},
         {-0.8f, 0.6f}},
        {"concave polygon, into the notch from above",
         [] {
             // At x = 1.5 the foot's top is at y = 1, hence 4. A convex hull would bridge the
             // notch and be hit at y = 1.5, distance 3.5.
             return Polygon("p", {0, 0}, kL);
         },
         {1.5f, 5},
         {0, -1},
         4,
         {1.5f, 1},
         {0, 1}},
        {"concave polygon, into the notch from the side",
         [] {
             return Polygon("p", {0, 0}, kL);
         },
         {5, 1.5f},
         {-1, 0},
         4,
         {1, 1.5f},
         {1, 0}},
        {"concave polygon, clockwise path",
         [] {
             // Reversing the list reverses the winding; the answer must not depend on it, and the
             // normal must still point outwards.
             std::vector<Vector2> cw(kL.rbegin(), kL.rend());
             return Polygon("p", {0, 0}, cw);
         },
         {0.5f, 5},
         {0, -1},
         3,
         {0.5f, 2},
         {0, 1}},
        {"tilemap: merged top, no seams",
         [] {
             auto* t = Object("t", {0, 0})->AddComponent<TilemapCollider2D>();
             // Three columns by two rows of half-unit cells from (-1, -1) cover x from -1 to 0.5
             // and y from -1 to 0. The ray runs through the middle of the bottom row.
             t->SetGrid(3, 2, {1, 1, 1, 1, 1, 1}, {0.5f, 0.5f}, {-1, -1});
             return t;
         },
         {-2, -0.75f},
         {1, 0},
         1,
         {-1, -0.75f},
         {-1, 0}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Collider2D* target = c.build();
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, 100);
        ExpectHit(hit, target, c.distance, c.point, c.normal);
        // The fraction is the share of the cast length, here 100, so a distance of 4 gives 0.04.
        EXPECT_NEAR(hit.fraction, c.distance / 100, 1e-6f);
        // Going through the root also removes the parent in the parented case. The flush makes the
        // removal take effect now, or this collider could block the next case's ray.
        Destroy(&target->transform().root()->gameObject());
        rt.world().FlushDestroyed();
    }
}

TEST_F(RaycastTest, OriginInsideHitsAtZeroAndHidesWhatLiesBeyond) {
    const std::function<Collider2D*()> builders[] = {
        [] {
            // The turn matters: the normal expected below is the ray's direction reversed, which
            // is none of this box's face normals.
            return Box("box", {0, 0}, {2, 2}, 30);
        },
        [] {
            return Circle("circle", {0, 0}, 1);
        },
        [] {
            return Polygon("L", {-0.5f, -1.5f}, kL);
        },  // origin in the L's upright arm
        [] {
            auto* t = Object("t", {0, 0})->AddComponent<TilemapCollider2D>();
            // The origin lies on the corner shared by all four cells, yet the collider must still
            // count as one hit from inside.
            t->SetGrid(2, 2, {1, 1, 1, 1}, {1, 1}, {-1, -1});
            return t;
        },
    };
    // Lives through the whole loop. Its near face is at 5 - 0.5 = 4.5.
    Collider2D* beyond = Box("beyond", {5, 0});
    for (auto& build : builders) {
        Collider2D* inside = build();
        SCOPED_TRACE(inside->gameObject().name);
        // Starting inside has no surface to report, so the hit is at the origin, at distance 0,
        // with a normal facing back along the ray.
        ExpectHit(Physics2D::Raycast({0, 0}, {1, 0}, 10), inside, 0, {0, 0}, {-1, 0});
        auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].collider, inside);
        EXPECT_EQ(all[1].collider, beyond);
        EXPECT_NEAR(all[1].distance, 4.5f, kEps);
        Destroy(&inside->gameObject());
        rt.world().FlushDestroyed();
    }
    // On the boundary: heading in counts as inside, heading out does not.
    auto* box = Box("edge", {0, 0}, {2, 2});
    EXPECT_EQ(Physics2D::Raycast({-1, 0}, {1, 0}, 10).collider, box);
    EXPECT_EQ(Physics2D::Raycast({-1, 0}, {1, 0}, 10).distance, 0);
    EXPECT_FALSE(Physics2D::Raycast({-1, 0}, {-1, 0}, 0.5f));
}

TEST_F(RaycastTest, MasksTriggersTagsAndMisses) {
    auto* wall = Box("wall", {3, 0});
    wall->gameObject().tag = "Cloud";
    // Spans x from 1.25 to 1.75, in front of the wall's face at 2.5, so an unmasked ray meets it
    // first.
    auto* trigger = Box("trigger", {1.5f, 0}, {0.5f, 0.5f});
    trigger->isTrigger = true;
    trigger->gameObject().SetLayer(Layers::NameToLayer("Interact"));

    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, trigger) << "rays see triggers";
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, Mask("Collide"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall);
    EXPECT_EQ(hit.tag(), "Cloud");
    EXPECT_EQ(hit.gameObject(), &wall->gameObject());
    EXPECT_EQ(hit.transform(), &wall->transform());

    RaycastHit2D miss = Physics2D::Raycast({0, 0}, {1, 0}, 10, Mask("Enemies"));
    EXPECT_FALSE(miss);
    // A miss and a start inside a collider both have distance 0; test the hit itself to tell them
    // apart.
    EXPECT_EQ(miss.distance, 0);
    EXPECT_EQ(miss.collider, nullptr);
    // Asking a miss for its tag is allowed and gives an empty string, although there is no
    // collider to read it from.
    EXPECT_EQ(miss.tag(), "");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.4f, Mask("Collide"))) << "too short";
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 2.5f, Mask("Collide")))
        << "the length is inclusive";
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0})) << "unlimited by default";

    // Without a mask, queries skip the "Ignore Raycast" layer.
    trigger->gameObject().SetLayer(Layers::NameToLayer("Ignore Raycast"));
    // Both boxes now sit on the skipped layer, so the unmasked queries find nothing, while an
    // explicit mask of everything still reaches them.
    wall->gameObject().SetLayer(Layers::NameToLayer("Ignore Raycast"));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::Everything()));
}

TEST_F(RaycastTest, AllHitsComeNearestFirstWithCreationOrderOnTies) {
    // Created first but farthest away, so creation order alone would give the wrong list. The near
    // faces are at 2.5 here, then 0.75 for near and 1.75 for both ties.
    auto* far = Box("far", {3, 0});
    auto* near = Box("near", {1, 0}, {0.5f, 0.5f});
    auto* tieA = Box("tieA", {2, 0}, {0.5f, 0.5f});
    auto* tieB = Box("tieB", {2, 0}, {0.5f, 2});
    Box("aside", {2, 5});
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    std::vector<Collider2D*> order;
    for (auto& h : hits) order.push_back(h.collider);
    EXPECT_EQ(order, (std::vector<Collider2D*>{near, tieA, tieB, far}));
    // From above there is no tie: tieB's top is at 1 and tieA's at 0.25. The box named aside lies
    // behind the origin.
    EXPECT_EQ(Physics2D::Raycast({2, 3}, {0, -1}, 10).collider, tieB) << "tieB is taller";
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, near);
    // The origin is inside both, so both distances are 0 and the older collider wins.
    EXPECT_EQ(Physics2D::Raycast({2, 0}, {1, 0}, 10).collider, tieA) << "both hit at the start";
    // Placed so that the ray runs along the foot, entering at x = 5.
    auto* concave = Polygon("L", {5, -0.5f}, kL);
    hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[4].collider, concave) << "one hit per collider, however many parts it has";
    EXPECT_NEAR(hits[4].distance, 5, kEps);
}

TEST_F(RaycastTest, ChangesBeforeTheQueryAreSeenAtOnce) {
    auto* box = Box("box", {5, 5});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    box->transform().SetPosition({5, 0, 0});
    ExpectHit(Physics2D::Raycast({0, 0}, {1, 0}, 10), box, 4.5f, {4.5f, 0}, {-1, 0});
    box->transform().SetEulerAngles({0, 0, 45});
    // A unit box turned 45 degrees reaches half its diagonal, about 0.707, towards the ray.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 10).distance, 5 - std::sqrt(0.5f), kEps);
    box->transform().SetEulerAngles({});
    // A negative scale must not make the width negative: the half width is 4 * 0.5 = 2 and the hit
    // is at 5 - 2 = 3.
    box->transform().SetLocalScale({-4, 1, 1});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 10).distance, 3, kEps);

    // A parent moved: the child's collider goes with it.
    GameObject* parent = Object("parent", {0, 0});
    auto* child = Box("child", {0, 20});
    child->transform().SetParent(&parent->transform());
    // Carries the child from y = 20 to y = 2, where the next ray looks for it, well above the
    // other box.
    parent->transform().SetPosition({0, -18, 0});
    EXPECT_EQ(Physics2D::Raycast({-10, 2}, {1, 0}, 30).collider, child);

    // Size and scale both change before one query, which must see the two together: half width
    // 0.25, hit at 4.75.
    box->SetSize({0.5f, 0.5f});
    box->transform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 10).distance, 4.75f, kEps);

    // Layer changes in the middle of a frame.
    box->gameObject().SetLayer(Layers::NameToLayer("Special"));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10, Mask("Collide")));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10, Mask("Special")));
}

// Only what moved is brought up to date: a child moved and then carried by its parent before
// the next query, an object moved while its collider was off, and a layer changed while off.
TEST_F(RaycastTest, WhatMovedBetweenQueriesIsSeenWhateverTheOrderOfChanges) {
    GameObject* parent = Object("parent", {0, 0});
    auto* child = Box("child", {5, 0});
    child->transform().SetParent(&parent->transform());
    auto* still = Box("still", {0, 10});
    // This query brings the shapes up to date first, so that the moves below are changes to
    // something already known.
    ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10).collider, child);
    child->transform().SetLocalPosition({3, 0, 0});
    // The child ends at (3, 4): its own move gives the 3, the parent's the 4. Losing either one
    // would fail the next checks.
    parent->transform().SetPosition({0, 4, 0});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    ExpectHit(Physics2D::Raycast({0, 4}, {1, 0}, 10), child, 2.5f, {2.5f, 4}, {-1, 0});
    // An object that did not move must keep its place while others are updated.
    ExpectHit(Physics2D::Raycast({-5, 10}, {1, 0}, 10), still, 4.5f, {-0.5f, 10}, {-1, 0});

    child->SetEnabled(false);
    parent->transform().SetPosition({0, -4, 0});
    child->gameObject().SetLayer(Layers::NameToLayer("Special"));
    // Enabling must pick up both changes made while the collider was off: the parent's move to y =
    // -4 and the new layer.
    child->SetEnabled(true);
    EXPECT_FALSE(Physics2D::Raycast({0, -4}, {1, 0}, 10, Mask("Collide")));
    EXPECT_EQ(Physics2D::Raycast({0, -4}, {1, 0}, 10, Mask("Special")).collider, child);
    EXPECT_EQ(Physics2D::Raycast({0, -4}, {1, 0}, 10).collider, child);
}

// What a ray must find, worked out by testing every piece of every registered collider: the
// nearest hit (ties to the older collider, then its earlier piece), and every collider's
// nearest piece, nearest first. Whatever structure the world searches must agree exactly.
struct ScanHit {
    Collider2D* collider;
    float distance;
    Vector2 normal;
};
std::vector<ScanHit> ScanAll(Vector2 origin, Vector2 direction, float length, LayerMask mask) {
    // Makes distances come out in world units. The direction must not be zero, which holds for the
    // rays cast below.
    const Vector2 dir = direction / direction.magnitude();
    std::vector<ScanHit> hits;
    for (Collider2D* c : PhysicsWorld::Get()->colliders()) {
        // The shift binds tighter than the &, so this tests the mask's bit for the collider's
        // layer.
        if (!(mask.value >> c->gameObject().layer() & 1)) continue;
        bool found = false;
        ScanHit best{c, 0, {}};
        for (const ColliderProxy& p : c->worldPieces()) {
            RayPieceHit h;
            // The strict comparison keeps the earlier piece on a tie. Without the found flag, the
            // starting distance of 0 would reject each hit.
            if (RayCastPiece(p.piece, origin, dir, length, h) &&
                (!found || h.distance < best.distance)) {
                best = {c, h.distance, h.normal};
                found = true;
            }
        }
        if (found) hits.push_back(best);
    }
    std::sort(hits.begin(), hits.end(), [](const ScanHit& a, const ScanHit& b) {
        // Exact comparison, so that just true ties fall through to the id. Each collider appears
        // once, so the ids make the order complete and an unstable sort is enough.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

TEST_F(RaycastTest, CrowdedLayersAnswerAsAScanOfEveryPieceWhateverMovesOrGoes) {
    // A fixed seed, so a failure comes back on the next run of the same build.
    std::mt19937 rng(20);
    std::uniform_real_distribution<float> x(-20, 20), y(-10, 10), size(0.2f, 3), unit(0, 1);
    const int collide = Layers::NameToLayer("Collide"), player = Layers::NameToLayer("Player");
    std::vector<Collider2D*> made;
    // The index picks the shape and the layer: out of four, one circle, one L and two boxes, about
    // half of them unturned; each fifth piece goes on Player.
    auto make = [&](int i) {
        const Vector2 at{x(rng), y(rng)};
        Collider2D* c;
        switch (i % 4) {
            case 0:
                c = Circle("c", at, size(rng) / 2);
                break;
            case 1:
                c = Polygon("L", at, kL);
                break;
            default:
                c = Box("b", at, {size(rng), size(rng)}, unit(rng) < 0.5f ? 0 : 90 * unit(rng));
        }
        c->gameObject().SetLayer(i % 5 == 0 ? player : collide);
        made.push_back(c);
    };
    for (int i = 0; i < 160; ++i) make(i);
    // A row of unit boxes on whole coordinates, so rays down their seams tie.
    for (int i = 0; i < 12; ++i) made.push_back(Box("row", {-6.5f + static_cast<float>(i), -12}));

    const LayerMask masks[] = {Mask("Collide"), LayerMask::GetMask({"Collide", "Player"}),
                               LayerMask::Everything()};
    // Compares exactly, without kEps: a search structure may choose which pieces to test but must
    // not alter their answers. A failed ASSERT leaves just this lambda, so the later rays are
    // still cast.
    auto check = [&](Vector2 origin, Vector2 direction, float length, LayerMask mask) {
        const std::vector<ScanHit> want = ScanAll(origin, direction, length, mask);
        const std::vector<RaycastHit2D> all =
            Physics2D::RaycastAll(origin, direction, length, mask);
        const RaycastHit2D first = Physics2D::Raycast(origin, direction, length, mask);
        ASSERT_EQ(all.size(), want.size());
        ASSERT_EQ(first.collider, want.empty() ? nullptr : want[0].collider);
        for (size_t i = 0; i < want.size(); ++i) {
            ASSERT_EQ(all[i].collider, want[i].collider) << i;
            ASSERT_EQ(all[i].distance, want[i].distance) << i;
            ASSERT_EQ(all[i].normal, want[i].normal) << i;
        }
        if (first) {
            ASSERT_EQ(first.distance, want[0].distance);
            ASSERT_EQ(first.normal, want[0].normal);
        }
    };

    for (int round = 0; round < 12; ++round) {
        for (int k = 0; k < 150; ++k) {
            const float a = unit(rng) * 2 * mathf::PI;
            // The direction's length varies from 0.5 to 1.5, so casts must normalise it
            // themselves.
            check({x(rng), y(rng)}, Vector2{std::cos(a), std::sin(a)} * (0.5f + unit(rng)),
                  0.5f + 20 * unit(rng), masks[k % 3]);
        }
        // Whole x values from -6 to 4 start on the seams between row boxes, where two neighbours
        // are hit at the same distance and the older must win. 5 is the row's right edge and 6
        // lies past it.
        for (int i = -6; i <= 6; ++i) check({static_cast<float>(i), -9}, {0, -1}, 10, masks[i & 1]);
        // A few small moves inside the fat boxes, a few further ones, or (every third round)
        // more changes than the ray structures keep aside; comings, goings and layer changes.
        const int moves = round % 3 == 2 ? 60 : 8;
        for (int m = 0; m < moves; ++m) {
            Transform& t = made[rng() % made.size()]->transform();
            // Odd moves shift by at most 0.01 on each axis, even ones by up to 1.5.
            const float step = m % 2 ? 0.02f : 3;
            t.SetPosition(t.position() +
                          Vector3(step * (unit(rng) - 0.5f), step * (unit(rng) - 0.5f), 0));
        }
        for (int m = 0; m < 3; ++m) {
            const size_t i = rng() % made.size();
            switch (m) {
                case 0:
                    Destroy(&made[i]->gameObject());
                    // Dropped from the list at once, since later picks must not touch an object
                    // that the step is about to destroy.
                    made.erase(made.begin() + static_cast<long>(i));
                    break;
                case 1:
                    made[i]->SetEnabled(!made[i]->enabled());
                    break;
                default:
                    // This declaration needs no braces because no case label follows it.
                    GameObject& go = made[i]->gameObject();
                    go.SetLayer(go.layer() == player ? collide : player);
            }
        }
        // Replaces the collider destroyed above, so the crowd keeps its size from round to round.
        make(round);
        rt.Step();
    }
}

TEST_F(RaycastTest, DisabledAndInactiveCollidersAreNotHit) {
    auto* box = Box("box", {5, 0});
    box->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    box->gameObject().SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    box->gameObject().SetActive(true);
    box->transform().SetPosition({6, 0, 0});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 10).distance, 5.5f, kEps);
    Destroy(&box->gameObject());
    // Unlike switching off, destroying takes effect at the end of the step, so the ray must wait
    // for it.
    rt.Step();
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
}

TEST_F(RaycastTest, BadInputMissesWithoutNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Box("box", {0, 0}, {2, 2});
    struct Bad {
        Vector2 origin, direction;
        float distance;
    };
    // Each row spoils one part of a ray that would otherwise hit the box: a NaN, zero or infinite
    // direction, a NaN or infinite origin, or a length that is zero, negative or NaN.
    const Bad bad[] = {{{nan, 0}, {1, 0}, 10},  {{-5, 0}, {nan, 0}, 10}, {{-5, 0}, {0, 0}, 10},
                       {{-5, 0}, {1, 0}, 0},    {{-5, 0}, {1, 0}, -1},   {{-5, 0}, {1, 0}, nan},
                       {{inf, 0}, {-1, 0}, 10}, {{-5, 0}, {inf, 0}, 10}};
    for (const Bad& b : bad) {
        EXPECT_FALSE(Physics2D::Raycast(b.origin, b.direction, b.distance));
        EXPECT_TRUE(Physics2D::RaycastAll(b.origin, b.direction, b.distance).empty());
    }
    // An infinite length is the exception: it is valid and means no limit.
    EXPECT_NEAR(Physics2D::Raycast({-5, 0}, {1, 0}, inf).distance, 4, kEps);

    // Shapes that enclose nothing, or sit nowhere, are never hit and report finite bounds.
    auto* flat = Box("flat", {0, 5}, {3, 0});
    auto* lost = Box("lost", {0, 0});
    lost->transform().SetPosition({nan, 0, 0});
    auto* dot = Polygon("dot", {0, 7}, {{0, 0}});
    auto* empty = Polygon("empty", {0, 8}, {});
    auto* line = Polygon("line", {0, 9}, {{-1, 0}, {0, 0}, {1, 0}});
    auto* point = Circle("point", {0, 10}, 0);
    // The type is spelled out because the pointers are to different collider classes, from which a
    // plain braced list could not deduce one.
    for (Collider2D* c : std::initializer_list<Collider2D*>{flat, lost, dot, empty, line, point}) {
        Bounds b = c->bounds();
        EXPECT_TRUE(std::isfinite(b.center.x) && std::isfinite(b.center.y) &&
                    std::isfinite(b.extents.x));
        EXPECT_FALSE(c->OverlapPoint(c->transform().position()));
    }
    // The ray passes down x = 0 through the places of the point, line, empty, dot and flat shapes
    // before it reaches the box.
    auto hits = Physics2D::RaycastAll({0, 20}, {0, -1}, 30);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "box");
}

TEST_F(RaycastTest, BoundsAreTheWorldBoxOfTheTurnedShape) {
    auto* box = Box("box", {1, 2}, {2, 1});
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 1, kEps);
    EXPECT_NEAR(b.extents.x, 1, kEps);
    EXPECT_NEAR(b.extents.y, 0.5f, kEps);
    box->transform().SetEulerAngles({0, 0, 90});
    b = box->bounds();
    EXPECT_NEAR(b.extents.x, 0.5f, kEps);
    EXPECT_NEAR(b.extents.y, 1, kEps);
    // Scale applies before the turn, so it stretches the side that now stands upright: 1 * 2 = 2
    // in y. The extents stay positive though the scale is negative.
    box->transform().SetLocalScale({-2, 1, 1});
    b = box->bounds();
    EXPECT_NEAR(b.extents.x, 0.5f, kEps);
    EXPECT_NEAR(b.extents.y, 2, kEps);
}

}  // namespace
}  // namespace engine::testing
