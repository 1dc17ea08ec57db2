// The older movers on tiny fixtures: the slope-less mover, the slope movers a platform does not
// carry, and the first mover's descent on a level move.
#include "core/movers/register_core_mover_types.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/scene_loader.h"
#include "player/movement/legacy/controller_2d_simple.h"
#include "player/movement/legacy/controller_2d_v1.h"
#include "player/movement/legacy/controller_2d_v2.h"
#include "player/platforms/platform_controller.h"
#include "world_fixture.h"

namespace hero_test {
namespace {

class LegacyMoverTest : public WorldTest {
  protected:
    LegacyMoverTest() { RegisterCoreMoverTypes(); }

    // A body whose 0.375-unit box has its bottom centre at `feet`.
    template <class T>
    T* MakeBody(Vector2 feet) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        go->SetLayer(engine::Layers::NameToLayer("Player"));
        go->transform().SetPosition(feet);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.375f, 0.375f});
        box->SetOffset({0, 0.1875f});
        T* b = go->AddComponent<T>();
        b->collisionMask = GroundMask();
        b->CalculateRaySpacing();
        return b;
    }
    static Vector2 Feet(const engine::Component& b) { return b.transform().position(); }
};

TEST_F(LegacyMoverTest, TheSimpleMoverStandsOnlyOnLevelGround) {
    Box("Floor", {-5, -1}, {-1, 0});
    Box("Ceiling", {-5, 2}, {-1, 3});
    Polygon("Slope", {{1, -2}, {5, -2}, {5, 0.3094f}});  // 30 degrees, rising to the right
    auto* lander = MakeBody<Controller2DSimple>({-3, 0.5f});
    lander->Move({0, -1}, false);
    EXPECT_NEAR(Feet(*lander).y, 0, 1e-5f);
    EXPECT_TRUE(lander->collisions.below);

    auto* riser = MakeBody<Controller2DSimple>({-2, 1.5f});
    riser->Move({0, 1}, false);
    EXPECT_NEAR(Feet(*riser).y, 2.5f, 1e-5f);  // through the level ceiling
    EXPECT_FALSE(riser->collisions.above);

    auto* faller = MakeBody<Controller2DSimple>({3, -0.6f});
    faller->Move({0, -1}, false);
    EXPECT_NEAR(Feet(*faller).y, -1.6f, 1e-5f);  // into the slope
    EXPECT_FALSE(faller->collisions.below);
}

TEST_F(LegacyMoverTest, APlatformCarriesTheSimpleMoverButNotTheSlopeMovers) {
    std::string error;
    engine::GameObject* t = rt.loader().Template("Prefabs/Platforms/Moving_Platform", error);
    ASSERT_NE(t, nullptr) << error;
    auto* shipped = t->GetComponent<PlatformController>();
    shipped->localWaypoints = {{0, 0}, {2, 0}};
    shipped->speed = 1;
    shipped->newPassengerDip = false;
    shipped->ingoreActiveDistance = true;
    engine::Instantiate(*t, engine::Vector3(0, -0.25f, 0));
    auto* simple = MakeBody<Controller2DSimple>({-1, 0});
    auto* v1 = MakeBody<Controller2Dv1>({0, 0});
    auto* v2 = MakeBody<Controller2Dv2>({1, 0});
    rt.Run(30);
    EXPECT_NEAR(Feet(*simple).x, -0.5f, 0.02f);
    EXPECT_EQ(Feet(*v1).x, 0);
    EXPECT_EQ(Feet(*v2).x, 1);
}

TEST_F(LegacyMoverTest, TheFirstSlopeMoverDescendsOnALevelMove) {
    // A slope falling to the right: its surface is y = -x / 2.
    Polygon("Slope", {{-2, -2}, {2, -2}, {2, -1}, {-2, 1}});
    const float corner = -0.1875f + RaycastController::skinWidth;
    auto* v1 = MakeBody<Controller2Dv1>({0, -corner / 2});
    v1->Move({0.1f, 0}, false);
    EXPECT_TRUE(v1->collisions.descendingSlope);
    EXPECT_TRUE(v1->collisions.below);
    EXPECT_LT(Feet(*v1).y, -corner / 2 - 0.04f);
    EXPECT_NEAR(v1->collisions.slopeAngle, 26.565f, 0.01f);
}

}  // namespace
}  // namespace hero_test
