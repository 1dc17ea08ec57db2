// The first boss in its shipped scene: the breaking jump, the butt-stomp, the stomps on its head
// and the end of its defeat.
#include "boss_world.h"
#include "engine/platform/log.h"
#include "tools/placing/block_place_controller.h"
#include "tools/removers/breakable_object.h"

namespace boss_test {
namespace {

// Step limits are written as seconds times this value: at 60 steps to a second, 3 * kSecond allows
// 180 steps.
constexpr int kSecond = 60;

class FirstBossTest : public BossWorld {
  protected:
    // A placed block (the shipped tool's template) in the container of placed tools.
    engine::GameObject* PlaceBlock(Vector2 at) {
        engine::GameObject* b = Put("Prefabs/Tools/Block", at);
        // The block moves under the container only when both the placer and its container exist;
        // otherwise it stays where Put made it and is returned all the same.
        if (b && gm->tilePlacer && gm->tilePlacer->blockContainer)
            b->transform().SetParent(&gm->tilePlacer->blockContainer->transform(), true);
        return b;
    }
};

TEST_F(FirstBossTest, ABreakingJumpLandsWhileRisingOrStompsOnceFalling) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    BossFirst* boss = Boss();
    struct {
        const char* what;
        bool breaking;
        float vy;
        const char* next;
    } rows[] = {
        {"a breaking jump still rising", true, 1, "land"},
        {"a breaking jump falling", true, -1, "buttstomp"},
        {"a normal jump falling", false, -1, "land"},
    };
    // Each row writes the state by hand and calls States() directly, with no world step between,
    // so the velocity and ground contact are still the row's own when the jump is judged.
    for (const auto& r : rows) {
        boss->breakJump = r.breaking;
        boss->state = "jump";
        boss->velocity = {0, r.vy};
        boss->collisions.below = true;
        boss->States();
        EXPECT_EQ(boss->state, r.next) << r.what;
    }
}

TEST_F(FirstBossTest, AWallStartsTheBreakingJumpWhoseStompBreaksEveryPlacedBlockAndLiftsTheHero) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    BossFirst* boss = Boss();
    Hero().state = "fullstopped";  // he stands where he is
    const Vector3 b = boss->transform().position();
    // Both blocks are held by Ref because the stomp destroys them and Alive is asked about them
    // afterwards. The wall stands two units to the left of the boss.
    engine::Ref<engine::GameObject> wall = PlaceBlock({b.x - 2, b.y + 0.5f});
    engine::Ref<engine::GameObject> far = PlaceBlock({1, 6.5f});
    ASSERT_GT(StepUntil([&] { return boss->state == "crouch"; }, 3 * kSecond), 0);
    EXPECT_TRUE(boss->breakJump);
    ASSERT_GT(StepUntil([&] { return boss->state == "buttstomp"; }, 2 * kSecond), 0);
    // The distant block must still be whole when the stomp begins, so that its loss further down
    // is the work of the stomp and not of the jump.
    EXPECT_TRUE(Alive(far));
    float heroVy = 0;
    ASSERT_GT(StepUntil([&] {
                  // The speed is read inside the condition, so the value kept belongs to the same
                  // check that finds buttstompEnd, before later steps can change it.
                  heroVy = Hero().velocity.y;
                  return boss->state == "buttstompEnd";
              }, 2 * kSecond),
              0);
    EXPECT_FALSE(Alive(wall));
    EXPECT_FALSE(Alive(far)) << "the stomp breaks every placed block, not just the near ones";
    EXPECT_GT(heroVy, 2) << "a standing hero is thrown up";
}

TEST_F(FirstBossTest, TheStompLeavesAHeroInTheAirAlone) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    BossFirst* boss = Boss();
    Vector3 h = Hero().transform().position();
    Hero().transform().SetPosition({h.x, h.y + 3, 0});
    Hero().state = "fullstopped";
    Hero().collisions.below = false;
    // The small upward speed is a marker: the stomp must leave exactly 0.5 behind.
    Hero().velocity = {0, 0.5f};
    boss->state = "buttstomp";
    boss->collisions.below = true;
    boss->States();
    EXPECT_EQ(boss->state, "buttstompEnd");
    EXPECT_FLOAT_EQ(Hero().velocity.y, 0.5f);
}

TEST_F(FirstBossTest, StompsCountOnlyOutsideTheSquishAndNotAfterTheLast) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    BossFirst* boss = Boss();
    boss->Squish(nullptr);
    EXPECT_EQ(boss->hits, 2);
    EXPECT_EQ(boss->state, "squished");
    boss->Squish(nullptr);
    EXPECT_EQ(boss->hits, 2) << "a stomp during the squish is ignored";
    ASSERT_GT(StepUntil([&] { return boss->state != "squished"; }, 3 * kSecond), 0);
    boss->Squish(nullptr);
    // Leaving the squish by hand makes the third counted stomp possible at once; the count has
    // gone from 2 to 0 by then.
    boss->state = "normal";
    boss->Squish(nullptr);
    EXPECT_EQ(boss->hits, 0);
    EXPECT_EQ(boss->state, "defeated1");
    boss->Squish(nullptr);
    EXPECT_EQ(boss->hits, 0);
    EXPECT_EQ(boss->state, "defeated1") << "a stomp pulled the boss out of its defeat";
}

TEST_F(FirstBossTest, TheDefeatEndsByItsSafetyTimerWhenTheBossNeverLands) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    BossFirst* boss = Boss();
    boss->hits = 1;
    boss->Squish(nullptr);
    ASSERT_EQ(boss->state, "defeated1");
    // Without gravity or speed, and three units up, the boss cannot reach the ground, so only the
    // timer can end the defeat.
    boss->useGravity = false;
    boss->velocity = Vector2::zero();
    Vector3 p = boss->transform().position();
    boss->transform().SetPosition({p.x, p.y + 3, 0});
    const int left = StepUntil([&] { return gm->levelTransitioning; }, 8 * kSecond);
    // The timer must fire after 330 steps, give or take two, well inside the limit of 480.
    EXPECT_NEAR(left, 5.5f * kSecond, 2);
    EXPECT_EQ(boss->state, "defeated4");
}

}  // namespace
}  // namespace boss_test

