// Scripted play of the spring and horn levels with their solution scripts, as `fuzzle --level`
// plays them: a spring placed by the player throws the hero onto a ledge; a horn blast stuns
// the walking enemy in his way, and he walks past it; a mushroom throws him out of a pit, a
// loudspeaker keeps an enemy stunned above his way and a horn blast bursts a spore harmlessly.
#include <algorithm>
#include <cmath>

#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/platform/log.h"
#include "level/springs/spore.h"
#include "level/springs/spring.h"
#include "play_fixture.h"
#include "tools/placing/block_place_controller.h"
#include "tools/stock/tile_inventory.h"

namespace play_test {
namespace {

// Counted in frames: 30 * 60 = 1800 steps, thirty seconds at 60 frames a second.
constexpr int kThirtySeconds = 30 * 60;

class SpringHornPlay : public PlayTest {
  protected:
    // Swaps the four characters of ".tmj" for ".input", so "tools/horn_stun.tmj" plays with
    // "tools/horn_stun.input"; a level name must end in a four-character extension. A failed
    // ASSERT here only leaves this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void PlayWithSolution(const std::string& level) {
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level),
                                      LevelPath(level.substr(0, level.size() - 4) + ".input"),
                                      error))
            << error;
    }
};

TEST_F(SpringHornPlay, APlacedSpringThrowsTheHeroOntoTheLedge) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/spring_ledge.tmj"));
    // Both start at values no real sample should give: launchY below 0 means "not thrown yet", and
    // topY gives way to the first height he stands at.
    float launchY = -1, topY = -100;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            Player& h = hero();
            // Latches the first frame with an upward speed over 9 once a spring exists; later
            // frames can't overwrite it, because launchY is then no longer negative.
            if (launchY < 0 && engine::FindObjectOfType<Spring>() && h.velocity.y > 9)
                launchY = h.transform().position().y;
            // Heights count only while he stands on something, so the peak of the flight, above
            // the ledge, doesn't raise topY.
            if (h.collisions.below) topY = std::max(topY, h.transform().position().y);
        },
        kThirtySeconds))
        << "hero ended in state \"" << hero().state << "\" at " << hero().transform().position();
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    EXPECT_NEAR(launchY, 1.5f, 0.2f) << "thrown from the spring's top";
    EXPECT_FLOAT_EQ(topY, 3.5f) << "stood on the ledge";
    TileInventory* stock = GameManager::Instance->inventory.get();
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->GetNumTilePrefabs(), 0) << "the bubble's two springs were used";
}

TEST_F(SpringHornPlay, AHornBlastStunsTheEnemyAheadAndTheHeroWalksPastIt) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/horn_stun.tmj"));
    GameManager::Instance->easyMode = false;  // a touch of the enemy would kill him
    Enemy* walker = engine::FindObjectOfType<Enemy>();
    ASSERT_NE(walker, nullptr);
    // The reference turns empty when the enemy is destroyed, so the callback can test it on each
    // frame where a raw pointer would dangle.
    engine::Ref<Enemy> e = walker;
    // Left at -1, either value fails its "greater than" check below, so a stun or a passing that
    // never happens is caught too.
    float stunnedAtGap = -1, passedStunLeft = -1;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            if (!e) return;
            // Positive while the enemy is to the right of the hero: enemy at 8 and hero at 5 give
            // 3. It turns negative once he is past.
            const float gap = e->transform().position().x - hero().transform().position().x;
            if (stunnedAtGap < 0 && e->stunTimer > 0) stunnedAtGap = gap;
            // Taken once, on the first frame past the enemy; a stun that has run out by then is
            // kept as 0 and fails the check.
            if (passedStunLeft < 0 && gap < 0) passedStunLeft = e->stunTimer;
        },
        kThirtySeconds));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    EXPECT_GT(stunnedAtGap, 1) << "stunned while still ahead of the hero, out of the blast's reach";
    EXPECT_GT(passedStunLeft, 0) << "the hero passed it while it was stunned";
    EXPECT_EQ(hero().facing, 1) << "the blast was too far away to scare the hero";
    EXPECT_EQ(GameManager::Instance->inventory->GetNumTilePrefabs(), 0)
        << "the one horn was used up when its blow ended";
}

// The counterpart of the run above: the same level with an empty script, so that win is shown to
// depend on the blast.
TEST_F(SpringHornPlay, WithoutTheBlastTheWalkingEnemyKillsTheHero) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tools/horn_stun.tmj"), "", error)) << error;
    GameManager::Instance->easyMode = false;
    ASSERT_TRUE(game_level::RunUntil(true, [] {}, kThirtySeconds));
    EXPECT_TRUE(session().died());
}

TEST_F(SpringHornPlay, TheMushroomTheSpeakerAndTheSecondHornSeeTheHeroThroughTheMeadow) {
    ASSERT_NO_FATAL_FAILURE(PlayWithSolution("tools/spore_meadow.tmj"));
    GameManager::Instance->easyMode = false;
    engine::Ref<Spore> spore = engine::FindObjectOfType<Spore>();
    engine::Ref<Enemy> walker = engine::FindObjectOfType<Enemy>();
    ASSERT_TRUE(spore && walker);
    bool bounced = false, harmless = false, stunnedOverHim = true;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            Player& h = hero();
            // One frame with both speeds is enough, since the result is or-ed over the run.
            bounced |= h.velocity.x == 3 && h.velocity.y > 7;
            // Read while the spore is popping, because the reference is empty once the spore is
            // gone; the last popping frame decides.
            if (spore && spore->popping) harmless = spore->noDamageExplode;
            // Only the horizontal distance counts, so an enemy on the ledge above is included: 0.3
            // apart is checked, 0.6 is not. A single unstunned frame within that range clears the
            // flag for good.
            if (walker && std::abs(walker->transform().position().x - h.transform().position().x) < 0.5f)
                stunnedOverHim &= walker->stunTimer > 0;
        },
        kThirtySeconds));
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
    EXPECT_TRUE(bounced) << "the mushroom threw him out of the pit";
    EXPECT_TRUE(harmless) << "the spore burst from the blast";
    EXPECT_TRUE(stunnedOverHim) << "the enemy on the ledge was stunned while he passed under it";
}

TEST_F(SpringHornPlay, WithoutTheBlastTheBurstingSporeKillsTheHero) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("tools/spore_meadow.tmj"), "", error)) << error;
    GameManager::Instance->easyMode = false;
    // Taken before the run, while the spore still exists, so that the reference found empty at the
    // end shows it was destroyed meanwhile.
    engine::Ref<Spore> spore = engine::FindObjectOfType<Spore>();
    ASSERT_TRUE(game_level::RunUntil(true, [] {}, kThirtySeconds));
    EXPECT_TRUE(session().died());
    EXPECT_FALSE(spore) << "it burst";
}

}  // namespace
}  // namespace play_test
