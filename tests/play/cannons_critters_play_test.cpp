// The cannon and critter levels played by the executable's own path: their solutions win as
// the levels teach them (the balls burst on the placed block high over the hero; the berries
// are eaten one after the other; the button cannon throws the hero in slow motion), and without
// the clicks the hero is hit.
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "level/cannons/button_cannon.h"
#include "level/critters/caterpillar_head.h"
#include "play_fixture.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 60;

int LiveNamed(const std::string& prefix) {
    int n = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->destroyRequested() && !go->isTemplate() && go->name.rfind(prefix, 0) == 0) ++n;
    return n;
}

// Hit: dead, or saved by the easy mode's bubble.
bool HeroHit() {
    Player* p = Player::Instance.get();
    return p && (p->state == "death" || p->state == "easyBubble");
}

TEST_F(PlayTest, TheBlockInFrontOfTheCannonTakesEveryBallAndTheHeroWalksByUnhurt) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("cannons/block_the_shot.tmj"),
                                  SolutionOf("cannons/block_the_shot.tmj"), error))
        << error;
    int bangs = 0;
    bool hit = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            bangs = std::max(bangs, LiveNamed("Cannon Bang"));
            hit = hit || HeroHit();
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(hit);
    EXPECT_GT(bangs, 0) << "the balls burst on the block";
}

TEST_F(PlayTest, TheCannonAndTheCaterpillarHitTheHeroWithoutTheClicks) {
    for (const char* level : {"cannons/block_the_shot.tmj", "critters/berry_lure.tmj"}) {
        Fresh();
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level), "", error)) << error;
        bool hit = false;
        game_level::RunUntil(
            true, [&] { hit = hit || HeroHit(); }, kMaxFrames);
        EXPECT_TRUE(hit) << level;
        EXPECT_FALSE(session().won()) << level;
    }
}

TEST_F(PlayTest, BerriesPlacedInFrontOfTheCaterpillarAreEatenOneAfterTheOther) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("critters/berry_lure.tmj"),
                                  SolutionOf("critters/berry_lure.tmj"), error))
        << error;
    size_t mostFood = 0;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            if (CaterpillarHead* h = CaterpillarHead::Instance.get())
                mostFood = std::max(mostFood, h->food.size());
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_EQ(mostFood, 2u) << "both berries went to the caterpillar";
    ASSERT_TRUE(CaterpillarHead::Instance);
    EXPECT_TRUE(CaterpillarHead::Instance->food.empty()) << "and both were eaten";
    EXPECT_EQ(LiveNamed("Caterpillar Berry"), 0);
}

TEST_F(PlayTest, TheButtonCannonThrowsTheHeroInSlowMotionOntoTheLedge) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("cannons/button_bounce.tmj"), "", error)) << error;
    bool slowed = false;
    ASSERT_TRUE(game_level::RunUntil(
        true, [&] { slowed = slowed || engine::Time::timeScale == ButtonCannon::kSlowScale; },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_TRUE(slowed);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
}  // namespace play_test
