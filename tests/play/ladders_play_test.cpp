// The ladder, checkpoint and heavy-block levels played by their solution scripts, and lost
// without them.
#include <cmath>

#include "enemies/enemy.h"
#include "engine/object/world.h"
#include "level/ladders/ladder.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Plays three levels twice, once with the solution script and once with an empty script path, so
// that each win is shown to depend on the scripted input. A callback given to RunUntil watches the
// hero or an enemy as the level runs and keeps what it saw in local flags and extremes, because
// states such as climbing are gone by the end. The checks after the run then read those values
// together with the session's result.
constexpr int kMaxFrames = 60 * 60;

// Skips objects that are inactive or about to be destroyed, but not ladders whose component is
// switched off. Callers that want only working ladders must test enabled() themselves.
std::vector<Ladder*> Ladders() {
    std::vector<Ladder*> out;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->destroyRequested() && go->activeInHierarchy())
            if (auto* l = go->GetComponent<Ladder>()) out.push_back(l);
    return out;
}

TEST_F(PlayTest, APlacedLadderTakesTheHeroUpTheCliffAndTheStandingPairActsAsOne) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("ladders/ladder_ledge.tmj"),
                                  SolutionOf("ladders/ladder_ledge.tmj"), error))
        << error;
    float highestClimb = 0;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            // Height counts only in the ladder state, so a jump or a walk on high ground cannot
            // pass for a climb.
            if (hero().state == "ladder")
                highestClimb = std::max(highestClimb, hero().transform().position().y);
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    EXPECT_GT(highestClimb, 6.0f) << "up the two-piece ladder to the upper ledge at 6.5";
    int placed = 0, live = 0;
    for (Ladder* l : Ladders()) {
        placed += l->gameObject().name == "Ladder(Clone)";
        // Matches both pieces of the standing pair by the start of their names. The placed ladder
        // is named "Ladder(Clone)" and falls outside both prefixes.
        if (l->gameObject().name.rfind("Ladder High", 0) == 0 ||
            l->gameObject().name.rfind("Ladder Low", 0) == 0) {
            // A merged pair leaves one piece enabled, and that one must carry the joint height of
            // 8. Two enabled pieces would make live 2 and fail the count below.
            if (!l->enabled()) continue;
            ++live;
            EXPECT_EQ(l->ladderHeight, 8);
        }
    }
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(live, 1) << "the standing pair merged";
}

TEST_F(PlayTest, WithoutALadderTheHeroNeverReachesTheLedge) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("ladders/ladder_ledge.tmj"), "", error)) << error;
    bool climbed = false;
    // The return value is ignored since no win is expected; the run is capped at 1200 frames, 20
    // seconds.
    game_level::RunUntil(
        true, [&] { climbed = climbed || hero().state == "ladder"; }, 60 * 20);
    EXPECT_FALSE(session().won());
    EXPECT_FALSE(climbed);
    EXPECT_LT(hero().transform().position().y, 2);
}

TEST_F(PlayTest, AfterOneDeathTheHeroStartsAgainAtTheCheckpointWithHisCoinsAndWins) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("ladders/checkpoint_pit.tmj"),
                                  SolutionOf("ladders/checkpoint_pit.tmj"), error))
        << error;
    // The sign stands at x 7.5 on ground at 1.5; the restart point is 0.25 before it, 3 up,
    // and the hero starts on the ground under it.
    int retriesSeen = 0;
    // A value outside the expected range, so the position checks fail if no retry was ever seen.
    engine::Vector2 firstAfterRetry{-1, -1};
    ASSERT_TRUE(game_level::RunUntil(
        false,
        [&] {
            // Takes the position once per retry, in the first frame after the death state. When
            // retries goes from 0 to 1, 1 > 0 stores the position and sets retriesSeen to 1, so
            // later frames leave it alone.
            if (session().retries() > retriesSeen && hero().state != "death") {
                retriesSeen = session().retries();
                const engine::Vector3 p = hero().transform().position();
                firstAfterRetry = {p.x, p.y};
            }
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_EQ(session().retries(), 1);
    EXPECT_NEAR(firstAfterRetry.x, 7.25f, 0.3f);
    EXPECT_NEAR(firstAfterRetry.y, 1.5f, 0.05f) << "snapped down to the ground";
    const nlohmann::json report = session().Report();
    // The report holds the restart point itself, 7.5 - 0.25 and 1.5 + 3, not the ground position
    // the hero was snapped to. Both numbers are exact in binary, so they can be compared for
    // equality.
    EXPECT_EQ(report["hero"]["checkpoint"], nlohmann::json({7.25f, 4.5f}));
    EXPECT_EQ(report["hero"]["coins"]["collected"], 6) << "the two before the sign were kept";
}

TEST_F(PlayTest, WithoutABlockAfterTheCheckpointTheHeroKeepsFallingIntoThePit) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("ladders/checkpoint_pit.tmj"), "", error)) << error;
    game_level::RunUntil(
        false, [] {}, 60 * 45);
    EXPECT_FALSE(session().won());
    // A second retry shows that he fell again after restarting, not just once on the way.
    EXPECT_GE(session().retries(), 2);
}

TEST_F(PlayTest, TheDroppedHeavyBlockCrushesTheWalkerAndTheChiliRunsTheHeroOverTheGap) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("ladders/heavy_chili.tmj"),
                                  SolutionOf("ladders/heavy_chili.tmj"), error))
        << error;
    // The squished walker is removed later, so it is watched through a reference that empties.
    engine::Ref<Enemy> walker;
    bool seen = false, squished = false, onFire = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            // The search runs every frame until a walker turns up and then stops for good, so a
            // walker that has been removed is not looked for again.
            if (!seen)
                for (engine::GameObject* go : engine::World::Current().objects())
                    if (go->name.rfind("Walker", 0) == 0)
                        if (auto* e = go->GetComponent<Enemy>()) {
                            walker = e;
                            seen = true;
                        }
            // Once the reference is empty the flag keeps its last value, so a squish seen before
            // the removal still counts.
            if (Enemy* e = walker.get()) squished = squished || e->dead;
            onFire = onFire || hero().chili;
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    ASSERT_TRUE(seen);
    EXPECT_TRUE(squished);
    EXPECT_TRUE(onFire);
}

TEST_F(PlayTest, WithoutTheHammerTheWalkerMeetsTheHero) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("ladders/heavy_chili.tmj"), "", error)) << error;
    // In easy mode the touch costs him the second-chance bubble instead of his life.
    bool hit = false;
    // Either outcome counts as being hit, and the flag holds it because the bubble state may have
    // passed by the end of the run.
    game_level::RunUntil(
        true, [&] { hit = hit || hero().state == "easyBubble" || session().died(); }, 60 * 12);
    EXPECT_TRUE(hit);
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->name.rfind("Walker", 0) == 0)
            if (auto* e = go->GetComponent<Enemy>()) {
                EXPECT_FALSE(e->dead);
            }
}

}  // namespace
}  // namespace play_test
