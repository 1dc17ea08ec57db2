// The tools that act while the press is held: the stopwatch's hold on the hero, the rope drawn
// while the press lasts, the whip made only at a hook, and each tool charging its own kind.
#include "engine/render/sprite_renderer.h"
#include "level/ropes/walkable_rope.h"
#include "level/ropes/whip.h"
#include "level/ropes/whip_attach_pt.h"
#include "tools/held/stopwatch_co.h"
#include "tools/held/walkable_rope_co.h"
#include "tools/held/whip_co.h"
#include "tools_fixture.h"

namespace tools_test {
namespace {

class HeldTools : public ToolsTest {
  protected:
    Player* Hero() {
        test_support::MakeGround({-10, -1}, {10, 0});
        return test_support::MakeHeroAt({-3, 0});
    }
    template <class T>
    static int Count() {
        return static_cast<int>(engine::World::Current().FindObjectsOfType<T>().size());
    }
    void Press() { Input({{0, "mouse down Left"}}); }
    void Lift() { Input({{0, "mouse up Left"}}); }
};

TEST_F(HeldTools, TheStopwatchHoldsAGroundedHeroAndLetsHimWalkOn) {
    Player* hero = Hero();
    StartWith("Stopwatch", 1);
    rt.Run(30);
    ASSERT_EQ(hero->state, "walk");
    Press();
    rt.Run(10);
    const float x = hero->transform().position().x;
    rt.Run(20);
    // The watch sets "stopwatch" after every frame, the hero turns it into standing "still".
    EXPECT_TRUE(hero->state == "stopwatch" || hero->state == "still") << hero->state;
    EXPECT_FLOAT_EQ(hero->transform().position().x, x) << "he stands still while it is held";
    Lift();
    rt.Run(3);
    EXPECT_EQ(hero->state, "walk");
    EXPECT_EQ(stock->NumTilesLeft(), 1) << "the stopwatch uses no stock";
}

TEST_F(HeldTools, TheStopwatchLeavesAHeroOthersHoldAlone) {
    Player* hero = Hero();
    StartWith("Stopwatch", 1);
    rt.Run(30);
    for (const char* held : {"win", "ganbareforever", "fullstopped", "ridingCart"}) {
        hero->state = held;
        Press();
        rt.Run(5);
        EXPECT_EQ(hero->state, held) << "the watch never takes over " << held;
        Lift();
        rt.Run(2);
        EXPECT_EQ(hero->state, held) << "nor hands " << held << " back as walking";
    }
    // Stopped by the watch, then taken over by a script: the release leaves him to it.
    hero->state = "walk";
    Press();
    rt.Run(5);
    ASSERT_EQ(hero->state, "stopwatch");
    hero->state = "ganbareforever";
    Lift();
    rt.Run(2);
    EXPECT_EQ(hero->state, "ganbareforever");
}

TEST_F(HeldTools, ARopeRunsWhileThePressIsHeldAndItsUnitGoesOnRelease) {
    Hero();
    StartWith("Walkable_Rope", 2);
    cursor = {1, 1};
    rt.Run(2);
    Press();
    rt.Run(5);
    auto* tool = bpc->cursorObject.get();
    ASSERT_NE(dynamic_cast<WalkableRopeCO*>(tool), nullptr);
    ASSERT_EQ(Count<WalkableRope>(), 1);
    EXPECT_TRUE(gm->grabMode);
    EXPECT_EQ(stock->NumTilesLeft(), 2) << "nothing is used while the rope is held";
    Lift();
    rt.Run(2);
    EXPECT_EQ(stock->NumTilesLeft(), 1);
    EXPECT_FALSE(gm->grabMode);
    EXPECT_TRUE(engine::World::Current().FindObjectsOfType<WalkableRope>()[0]->released);

    // The last unit: its release removes the preview.
    Press();
    rt.Run(3);
    Lift();
    rt.Run(2);
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0);
    EXPECT_EQ(bpc->preview.get(), nullptr);
}

TEST_F(HeldTools, EndingAHeldToolChargesItsOwnKindAndNothingOnceItIsGone) {
    StartWith("Walkable_Rope", 2);
    stock->GetTile(Template("Prefabs/Tools/Block"), nullptr, 3);
    auto* rope = Template("Prefabs/Tools/Walkable_Rope")->GetComponent<WalkableRopeCO>();
    stock->TouchSelectTile(1);  // the block is the selected kind now
    rt.Step();
    rope->UseTile();
    EXPECT_EQ(stock->tileTotals, (std::vector<int>{1, 3}));
    rope->UseTile();
    ASSERT_EQ(stock->GetNumTilePrefabs(), 1) << "the rope's kind is used up";
    rope->UseTile();
    EXPECT_EQ(stock->tileTotals, (std::vector<int>{3})) << "the block is never charged for it";
}

TEST_F(HeldTools, AWhipIsMadeOnlyAtAHookAndTakesTheHooksBoost) {
    Hero();
    StartWith("Whip", 3);
    engine::GameObject* hookA =
        engine::Instantiate(*Template("Prefabs/Ropes/Whip_Point"), Vector3{-1, 2.5f, 0});
    hookA->GetComponent<WhipAttachPt>()->releaseBoostY = 2;
    engine::Instantiate(*Template("Prefabs/Ropes/Whip_Point"), Vector3{1, 2.5f, 0});
    cursor = {-2, -3};
    rt.Run(2);
    Press();
    rt.Run(2);
    EXPECT_EQ(Count<Whip>(), 0) << "no hook under the pointer";
    EXPECT_EQ(bpc->previewRenderer->color, bpc->notPlaceableColor);
    Lift();
    rt.Run(2);
    EXPECT_EQ(stock->NumTilesLeft(), 3);

    cursor = {-1, 2.5f};
    rt.Step();
    Press();
    rt.Run(2);
    ASSERT_EQ(Count<Whip>(), 1);
    EXPECT_FLOAT_EQ(engine::World::Current().FindObjectsOfType<Whip>()[0]->addedJumpY, 4);
    // A press on the other hook lets go of the first (one unit) and takes the second.
    Lift();
    cursor = {1, 2.5f};
    rt.Run(2);
    EXPECT_EQ(stock->NumTilesLeft(), 2);
    Press();
    rt.Run(2);
    ASSERT_EQ(Count<Whip>(), 1);
    EXPECT_FLOAT_EQ(engine::World::Current().FindObjectsOfType<Whip>()[0]->addedJumpY, 2);
    Lift();
    rt.Run(2);
    EXPECT_EQ(Count<Whip>(), 0);
    EXPECT_EQ(stock->NumTilesLeft(), 1);
}

}  // namespace
}  // namespace tools_test
