// The ray-cast mover on tiny fixtures: ray layout, landing, slopes, the walkable limit,
// one-way platforms and dry runs.
#include <cmath>

#include "engine/math/mathf.h"

#include "engine/physics/box_collider_2d.h"
#include "player/movement/controller_2d.h"
#include "world_fixture.h"

namespace hero_test {
namespace {

// A plain body built on the mover, remembering what PostMove was handed.
class Body : public Controller2D {
  public:
    // Declaring the copy constructor suppresses the implicit default one, so both are spelled out.
    Body() = default;
    Body(const Body&) = default;
    void PostMove(Vector2 moveAmount) override {
        ++postMoves;
        lastPostMove = moveAmount;
    }
    int postMoves = 0;
    // A value that no test moves by, so a PostMove call with a zero move can be told from no call
    // at all.
    Vector2 lastPostMove{99, 99};
};

class MoverTest : public WorldTest {
  protected:
    // A body whose box has its bottom centre at `feet`.
    Body* MakeBody(Vector2 feet, Vector2 size = {1, 1}) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        go->transform().SetPosition(feet);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        // Half the height as offset puts the bottom edge of the box on the transform's position,
        // which is why Feet can simply return that position.
        box->SetOffset({0, size.y / 2});
        Body* b = go->AddComponent<Body>();
        b->collisionMask = GroundMask();
        // The ray counts depend on the size of the box, so this comes after the box is set up. The
        // tests here call Move directly and do not step the world.
        b->CalculateRaySpacing();
        return b;
    }
    static Vector2 Feet(const Body& b) { return b.transform().position(); }
};

constexpr float kSkin = RaycastController::skinWidth;

// The box shrinks by a skin of 1/32 on each side, the count is the shrunk length divided by the
// wanted distance, rounded, and the spacing then spreads the rays from end to end. For a side of 1
// and a distance of 0.1: 0.9375 / 0.1 = 9.375 gives 9 rays, and 0.9375 / 8 = 0.1171875. Horizontal
// rays are spread over the height, vertical rays over the width.
TEST_F(MoverTest, RayCountsAndSpacingFollowTheShrunkBox) {
    struct Case {
        Vector2 size;
        float dist;
        int horizontal, vertical;
        float hSpacing, vSpacing;
    };
    // The two halves round in different directions: a height of 0.375 gives 0.3125 / 0.125 = 2.5
    // and 2 rays, while a height of 0.5 gives 0.4375 / 0.125 = 3.5 and 4 rays. Rounding halves up
    // would give 3 in the first case.
    const Case cases[] = {
        {{1, 1}, 0.1f, 9, 9, 0.1171875f, 0.1171875f},
        {{2, 1}, 0.1f, 9, 19, 0.1171875f, 1.9375f / 18},
        // Quotients of n + 0.5 round to the even neighbour.
        {{1, 0.375f}, 0.125f, 2, 8, 0.3125f, 0.9375f / 7},
        {{1, 0.5f}, 0.125f, 4, 8, 0.4375f / 3, 0.9375f / 7},
    };
    for (const Case& c : cases) {
        Body* b = MakeBody({0, 0}, c.size);
        b->distBetweenRays = c.dist;
        // MakeBody already worked out the layout for the default distance, so it has to be redone
        // after the change.
        b->CalculateRaySpacing();
        EXPECT_EQ(b->horizontalRayCount, c.horizontal) << c.size;
        EXPECT_EQ(b->verticalRayCount, c.vertical) << c.size;
        EXPECT_FLOAT_EQ(b->horizontalRaySpacing, c.hSpacing) << c.size;
        EXPECT_FLOAT_EQ(b->verticalRaySpacing, c.vSpacing) << c.size;
    }
}

TEST_F(MoverTest, OriginsSitOnTheShrunkBoxAndTheSlopeColumnIsTwoSkinsWide) {
    // The box spans x 2 to 4 and y 1 to 2. The slope column stands at its middle, x 3, and reaches
    // one skin to either side.
    Body* b = MakeBody({3, 1}, {2, 1});
    b->UpdateRaycastOrigins();
    EXPECT_FLOAT_EQ(b->raycastOrigins.bottomLeft.x, 2 + kSkin);
    EXPECT_FLOAT_EQ(b->raycastOrigins.bottomLeft.y, 1 + kSkin);
    EXPECT_FLOAT_EQ(b->raycastOrigins.topRight.x, 4 - kSkin);
    EXPECT_FLOAT_EQ(b->raycastOrigins.topRight.y, 2 - kSkin);
    EXPECT_FLOAT_EQ(b->raycastOrigins.top.x, 3);
    EXPECT_FLOAT_EQ(b->slopeRayOrigins.bottomLeft.x, 3 - kSkin);
    EXPECT_FLOAT_EQ(b->slopeRayOrigins.bottomRight.x, 3 + kSkin);
    EXPECT_FLOAT_EQ(b->slopeRayOrigins.topRight.y, 2 - kSkin);
}

TEST_F(MoverTest, ResetKeepsThePreviousSlopeAngleAndMove) {
    RaycastController::CollisionInfo info;
    info.slopeAngle = 30;
    info.moveAmountOld = {1, 2};
    info.below = info.onSlope = true;
    // Reset runs between moves: the slope angle shifts into slopeAngleOld before it is cleared, so
    // the next move can compare the two, and the contact flags start again from false.
    info.Reset();
    EXPECT_FLOAT_EQ(info.slopeAngleOld, 30);
    EXPECT_EQ(info.slopeAngle, 0);
    EXPECT_EQ(info.moveAmountOld, Vector2(1, 2));
    EXPECT_FALSE(info.below);
    EXPECT_FALSE(info.onSlope);
}

TEST_F(MoverTest, AFallLandsExactlyOnTheGround) {
    engine::GameObject* ground = Box("Ground", {-5, -1}, {5, 0});
    Body* b = MakeBody({0, 0.5f});
    b->Move({0, -1}, false);
    EXPECT_NEAR(Feet(*b).y, 0, 1e-5);
    // After a move, moveAmountOld holds what was really travelled, here 0.5 of the requested 1,
    // and not the request.
    EXPECT_NEAR(b->collisions.moveAmountOld.y, -0.5f, 1e-5);
    EXPECT_TRUE(b->collisions.below);
    EXPECT_EQ(b->collisions.standingOn.get(), ground);
    EXPECT_EQ(b->postMoves, 1);
}

TEST_F(MoverTest, AZeroMoveReportsNothingAndStillCallsPostMove) {
    Box("Ground", {-5, -1}, {5, 0});
    Body* b = MakeBody({0, 0});
    b->Move({0, -0.1f}, false);
    ASSERT_TRUE(b->collisions.below);
    // The contact flags are rebuilt by each move. Without a downward part there is no ground
    // contact to find, so a body at rest on the floor loses its below flag unless its move keeps
    // pressing it down.
    b->Move({0, 0}, false);
    EXPECT_FALSE(b->collisions.below);
    EXPECT_EQ(b->lastPostMove, Vector2(0, 0));
    EXPECT_EQ(b->postMoves, 2);
}

TEST_F(MoverTest, NoCollisionsAppliesTheWholeMove) {
    Box("Ground", {-5, -1}, {5, 0});
    Body* b = MakeBody({0, 0.5f});
    b->noCollisions = true;
    // The second argument says that a platform carries the body. It sets below and onPlatform
    // without any hit, even though the feet end at 0.5 - 2 = -1.5, inside the ground; the next
    // move passes false and the flag goes.
    b->Move({0, -2}, true);
    EXPECT_NEAR(Feet(*b).y, -1.5f, 1e-5);
    EXPECT_TRUE(b->collisions.below);
    EXPECT_TRUE(b->collisions.onPlatform);
    EXPECT_FALSE(b->collisions.left);
    b->Move({0, -1}, false);
    EXPECT_FALSE(b->collisions.below);
}

TEST_F(MoverTest, AWallStopsTheBodyASkinAway) {
    Box("Ground", {-5, -1}, {5, 0});
    Box("Wall", {1, 0}, {2, 2});
    Body* b = MakeBody({0, 0});
    // The small downward part is there so that the floor is reported along with the wall. Half the
    // width is 0.5 and the wall face is at 1, so 0.5 of the requested 0.8 is left.
    b->Move({0.8f, -0.01f}, false);
    EXPECT_NEAR(Feet(*b).x, 0.5f, 1e-5);
    EXPECT_TRUE(b->collisions.right);
    EXPECT_TRUE(b->collisions.below);
}

// A 45-degree slope rising to the right from its foot at x = 0.
class SlopeTest : public MoverTest {
  protected:
    void SetUp() override {
        Box("Ground", {-5, -1}, {5, 0});
        slope = Polygon("Slope", {{0, 0}, {3, 3}, {3, 0}});
    }
    engine::GameObject* slope = nullptr;
};

TEST_F(SlopeTest, ClimbingFromTheFootBendsTheMoveUpTheSlope) {
    // The slope column's leading edge is right at the foot.
    Body* b = MakeBody({-kSkin, 0});
    // The horizontal request becomes the distance travelled along the surface: 0.1 at 45 degrees
    // gives about 0.0707 sideways and 0.0707 up, so the body does not speed up on a slope.
    b->Move({0.1f, -0.01f}, false);
    Vector2 moved = b->collisions.moveAmountOld;
    EXPECT_NEAR(moved.x, 0.1f * std::cos(engine::mathf::PI / 4), 1e-4);
    EXPECT_NEAR(moved.y, 0.1f * std::sin(engine::mathf::PI / 4), 1e-4);
    EXPECT_TRUE(b->collisions.climbingSlope);
    EXPECT_TRUE(b->collisions.below);
    EXPECT_TRUE(b->collisions.onSlope);
    EXPECT_NEAR(b->collisions.slopeAngle, 45, 1e-3);
    EXPECT_EQ(b->collisions.standingOn.get(), slope);
}

TEST_F(SlopeTest, AGapBeforeTheFootIsWalkedFirst) {
    const float g = 0.04f;
    Body* b = MakeBody({-kSkin - g, 0});
    // The first 0.04 is level and the remaining 0.06 is bent up the slope, which gives x of about
    // 0.04 + 0.0424 = 0.0824 and y of about 0.0424.
    b->Move({0.1f, -0.01f}, false);
    Vector2 moved = b->collisions.moveAmountOld;
    float c = std::cos(engine::mathf::PI / 4);
    EXPECT_NEAR(moved.x, g + c * (0.1f - g), 1e-4);
    EXPECT_NEAR(moved.y, c * (0.1f - g), 1e-4);
}

TEST_F(SlopeTest, AJumpIsNotBentDownTheSlope) {
    Body* b = MakeBody({-kSkin, 0});
    // The climb would lift the body by about 0.0707. The requested rise of 0.2 is larger, so it is
    // a jump and has to survive whole.
    b->Move({0.1f, 0.2f}, false);
    EXPECT_FALSE(b->collisions.climbingSlope);
    EXPECT_NEAR(b->collisions.moveAmountOld.y, 0.2f, 1e-5);
}

TEST_F(SlopeTest, WalkingUpAndDownFollowsTheSurface) {
    Body* b = MakeBody({-1, 0});
    for (int i = 0; i < 60; ++i) b->Move({0.05f, -0.05f}, false);
    float x = Feet(*b).x;
    ASSERT_GT(x, 0.5f);
    // Carried by the centre column: the feet sit on the slope under its upper edge.
    EXPECT_NEAR(Feet(*b).y, x + kSkin, 0.01f);
    EXPECT_TRUE(b->collisions.below);
    // Ten moves of 0.05 take back at most 0.5, and x was above 0.5 before them, so the body is
    // still on the slope and the same height rule applies.
    for (int i = 0; i < 10; ++i) b->Move({-0.05f, -0.05f}, false);
    EXPECT_TRUE(b->collisions.descendingSlope || b->collisions.below);
    float x2 = Feet(*b).x;
    EXPECT_LT(x2, x);
    EXPECT_NEAR(Feet(*b).y, x2 + kSkin, 0.01f);
    EXPECT_NEAR(b->collisions.slopeAngle, 45, 1e-3);
}

TEST_F(MoverTest, EightyDegreesIsStillClimbed) {
    Box("Ground", {-5, -1}, {5, 0});
    double rad = 80.0 * 3.14159265358979 / 180;
    // The horizontal run that makes a face 3 units high have the wanted angle. This test and the
    // next differ by half a degree and so pin the walkable limit between 80 and 80.5.
    float run = static_cast<float>(3 / std::tan(rad));
    Polygon("Steep", {{0, 0}, {run, 3}, {run + 2, 3}, {run + 2, 0}});
    Body* b = MakeBody({-kSkin - 0.02f, 0});
    b->Move({0.1f, -0.01f}, false);
    EXPECT_TRUE(b->collisions.climbingSlope);
    EXPECT_FALSE(b->collisions.right);
}

TEST_F(MoverTest, EightyAndAHalfDegreesIsAWall) {
    Box("Ground", {-5, -1}, {5, 0});
    double rad = 80.5 * 3.14159265358979 / 180;
    float run = static_cast<float>(3 / std::tan(rad));
    Polygon("Steep", {{0, 0}, {run, 3}, {run + 2, 3}, {run + 2, 0}});
    Body* b = MakeBody({-kSkin - 0.02f, 0});
    b->Move({0.1f, -0.01f}, false);
    EXPECT_FALSE(b->collisions.climbingSlope);
    EXPECT_TRUE(b->collisions.right);
    // With the column's edge 0.02 before the foot, less than half of the requested 0.1 may be
    // travelled.
    EXPECT_LT(b->collisions.moveAmountOld.x, 0.05f);
}

TEST_F(MoverTest, AFallingCornerOnTooSteepGroundSlides) {
    double rad = 80.5 * 3.14159265358979 / 180;
    float run = static_cast<float>(3 / std::tan(rad));
    // A steep face falling away to the right under the body's left corner.
    Polygon("Steep", {{-2, 0}, {-2, 3}, {0, 3}, {run, 0}});
    Box("Floor", {-5, -2}, {5, -1});
    // The lower left ray starts at x 0.69 - 0.5 + 1/32, about 0.221, just right of the face, which
    // is at about 0.204 at that height. Going down it meets the face after about 0.10, within the
    // move of 0.2, while the floor at -1 is far out of reach.
    Body* b = MakeBody({0.69f, 1.75f});
    b->Move({0, -0.2f}, false);
    EXPECT_TRUE(b->collisions.slidingDownMaxSlope);
    EXPECT_GT(b->collisions.slopeAngle, 80);
}

TEST_F(MoverTest, ACloudIsPassedFromBelowAndFromTheSideAndLandedOnFromAbove) {
    Box("Ground", {-5, -1}, {5, 0});
    // All three bodies meet this one box. The first ends with its feet at the cloud's lower edge,
    // the second beside its middle with the box overlapping it, and the third stops on the top at
    // 2.25 after half of its 0.5 fall.
    Box("Cloud", {-1, 2}, {1, 2.25f}, "Cloud");
    Body* below = MakeBody({0, 1.5f});
    below->Move({0, 0.5f}, false);
    EXPECT_FALSE(below->collisions.above);
    EXPECT_NEAR(Feet(*below).y, 2, 1e-5);

    Body* side = MakeBody({-2, 1.8f});
    side->Move({1, 0}, false);
    EXPECT_FALSE(side->collisions.right);
    EXPECT_NEAR(Feet(*side).x, -1, 1e-5);

    Body* above = MakeBody({0.2f, 2.5f});
    above->Move({0, -0.5f}, false);
    EXPECT_TRUE(above->collisions.below);
    EXPECT_NEAR(Feet(*above).y, 2.25f, 1e-5);
}

TEST_F(MoverTest, GetPotentialMoveMovesNothing) {
    Box("Ground", {-5, -1}, {5, 0});
    Box("Wall", {1, 0}, {2, 2});
    Body* b = MakeBody({0, 0.25f});
    // A marker value: the dry run writes the contact flags of the body but has to leave its last
    // real move alone.
    b->collisions.moveAmountOld = {7, 7};
    Vector2 move = b->GetPotentialMove({0.8f, -0.5f});
    EXPECT_NEAR(move.x, 0.5f, 1e-5);
    EXPECT_NEAR(move.y, -0.25f, 1e-5);
    EXPECT_EQ(Feet(*b), Vector2(0, 0.25f));
    EXPECT_TRUE(b->collisions.right);
    EXPECT_TRUE(b->collisions.below);
    EXPECT_EQ(b->collisions.moveAmountOld, Vector2(7, 7));
    EXPECT_EQ(b->postMoves, 0);
}

TEST_F(MoverTest, CheckVertCollisionsClearsBelowWhenThereIsNoGround) {
    Body* b = MakeBody({0, 3});
    b->collisions.below = true;
    // CheckVertCollisions is called here without Move, so the ray origins have to be brought to
    // the body's position first.
    b->UpdateRaycastOrigins();
    b->CheckVertCollisions({0, -0.1f});
    EXPECT_FALSE(b->collisions.below);
}

TEST_F(MoverTest, NoSelfCollisionsIgnoresTheBodysOwnLayer) {
    Box("Ground", {-5, -1}, {5, 0});
    Body* b = MakeBody({0, 0.5f});
    // The rays start inside the body's own box, which now shares a layer with level geometry. The
    // body must neither stop on itself nor come out of the move on another layer.
    b->gameObject().SetLayer(engine::Layers::NameToLayer("Collide"));
    b->noSelfCollisions = true;
    b->Move({0, -1}, false);
    EXPECT_NEAR(Feet(*b).y, 0, 1e-5);
    EXPECT_EQ(b->gameObject().layer(), engine::Layers::NameToLayer("Collide"));
}

}  // namespace
}  // namespace hero_test
