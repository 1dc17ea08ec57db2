// Moving platforms in the shipped levels: the hero rides one across a gap too wide to jump, and
// a crusher drops on him when he walks under it.
#include <cmath>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "play_fixture.h"
#include "player/platforms/platform_controller.h"
#include "player/platforms/platfrom_path.h"

namespace play_test {
namespace {

constexpr int kMaxFrames = 60 * 60;

PlatformController* LivePlatform(const std::string& name) {
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->name == name && !go->destroyRequested() && go->activeInHierarchy())
            if (auto* p = go->GetComponent<PlatformController>()) return p;
    return nullptr;
}

TEST_F(PlayTest, TheHeroRidesTheFerryAcrossTheGapAndWins) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("platform_ride.tmj"), SolutionOf("platform_ride.tmj"), error))
        << error;
    PlatformController* ferry = nullptr;
    bool rode = false;
    float ferryStartX = 0;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            if (!ferry && (ferry = LivePlatform("Ferry")))
                ferryStartX = ferry->transform().position().x;
            if (ferry && ferry->playerIsPassenger && ferry->lastMove.x > 0) rode = true;
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    ASSERT_NE(ferry, nullptr);
    EXPECT_TRUE(rode) << "the ferry never carried the hero";
    // It waited at its first stop until the hero stood on it.
    EXPECT_EQ(ferryStartX, 8.5f);
}

TEST_F(PlayTest, TheFerrysRouteIsDottedAndTheWheelHangsOnItsChain) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("platform_ride.tmj"), "", error)) << error;
    rt().Run(2);
    PlatformController* ferry = LivePlatform("Ferry");
    PlatformController* wheel = LivePlatform("Wheel");
    ASSERT_TRUE(ferry && wheel);
    // Three units at 0.2 apart: 15 dots, the last short of the far stop.
    EXPECT_EQ(ferry->GetComponent<PlatfromPath>()->dots.size(), 15u);
    // Radius 2 at 0.4 apart: 5 links.
    EXPECT_EQ(wheel->GetComponent<PlatfromPath>()->chain.size(), 5u);
}

TEST_F(PlayTest, TheCrusherDropsOnTheHeroWalkingUnderIt) {
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("crusher.tmj"), "", error)) << error;
    bool crushed = false;
    for (int i = 0; i < 600 && !crushed; ++i) {
        rt().Step();
        crushed = log.Contains("player crushed by: Crusher");
    }
    ASSERT_TRUE(crushed);
    // Under it, not beside it; easy mode turns the first death into the second-chance bubble.
    PlatformController* crusher = LivePlatform("Crusher");
    ASSERT_NE(crusher, nullptr);
    EXPECT_LT(std::fabs(hero().transform().position().x - crusher->transform().position().x),
              1.25f);
    EXPECT_TRUE(hero().state == "easyBubble" || hero().state == "death") << hero().state;
    EXPECT_FALSE(session().won());
}

}  // namespace
}  // namespace play_test
