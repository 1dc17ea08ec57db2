// The mover tester scene as `fuzzle --scene "Mover Tester"` plays it: the gamepad's A button
// makes the test body jump, it never slides on flat ground, and the older movers it shows stand
// where they were put.
#include "engine/object/world.h"
#include "play_fixture.h"
#include "player/hero/player_tester.h"
#include "player/movement/legacy/controller_2d_simple.h"

namespace play_test {
namespace {

TEST_F(PlayTest, TheTesterJumpsOnTheGamepadsAButton) {
    std::string error;
    ASSERT_TRUE(game_level::Prepare("", error)) << error;
    ASSERT_TRUE(rt().GetSystem<engine::InputSystem>().UseScriptText(
        "frame 40 pad 0 button down A\nframe 42 pad 0 button up A\n", "jump", error))
        << error;
    ASSERT_TRUE(rt().scenes().LoadSceneNow("Mover Tester", error)) << error;
    rt().Run(40);
    engine::GameObject* go = engine::World::Current().Find("Tester");
    ASSERT_NE(go, nullptr);
    PlayerTester* tester = go->GetComponent<PlayerTester>();
    ASSERT_NE(tester, nullptr);
    // It fell onto the ground (top at y -1) and stands there.
    EXPECT_TRUE(tester->collisions.below);
    EXPECT_NEAR(go->transform().position().y, -1, 0.01f);
    float highest = -1;
    for (int i = 0; i < 30; ++i) {
        rt().Step();
        highest = std::max(highest, go->transform().position().y);
    }
    EXPECT_GT(highest, -0.5f);
    // On flat ground a slide ends at once and leaves the sideways speed as it was.
    rt().Run(60);
    ASSERT_TRUE(tester->collisions.below);
    tester->state = "sliding";
    tester->velocity.x = 0.5f;
    rt().Run(2);
    EXPECT_EQ(tester->state, "normal");
    EXPECT_EQ(tester->velocity.x, 0.5f);
    engine::GameObject* simple = engine::World::Current().Find("Simple Mover");
    ASSERT_NE(simple, nullptr);
    EXPECT_NE(simple->GetComponent<Controller2DSimple>(), nullptr);
    EXPECT_EQ(simple->transform().position().y, -1);
}

}  // namespace
}  // namespace play_test
