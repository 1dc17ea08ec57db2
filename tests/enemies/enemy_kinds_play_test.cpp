// Scripted play with the deadly kinds: the space cat's bullet, the swooping head and a blue star
// that keeps jumping while the slow control holds time still each end in the hero's death.
#include "../level/level_play.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace level_play {
namespace {

class DeadlyKindPlay : public LevelPlay {
  protected:
    // Plays the level to the hero's death; returns the lowest time scale seen on the way.
    float PlayToDeath(const char* level, const char* logLine) {
        Play(level);
        gm->easyMode = false;
        engine::LogCapture log;
        float lowestScale = 1;
        RunUntil(true, [&] { lowestScale = std::min(lowestScale, engine::Time::timeScale); });
        EXPECT_TRUE(session().died());
        EXPECT_FALSE(session().won());
        EXPECT_TRUE(log.ContainsSubstring(logLine));
        return lowestScale;
    }
};

TEST_F(DeadlyKindPlay, TheSpaceCatsBulletKillsTheHero) {
    PlayToDeath("cat_bullet.tmj", "player killed non-enemy: Space Cat Bullet");
}

TEST_F(DeadlyKindPlay, TheHeadsSwoopKillsTheHero) {
    PlayToDeath("head_swoop.tmj", "player killed by enemy: Aztec Head");
}

TEST_F(DeadlyKindPlay, ABlueStarKillsTheHeroWhileTheSlowControlHoldsTimeStill) {
    EXPECT_EQ(PlayToDeath("blue_star_stop.tmj", "player killed non-enemy: Blue Star"), 0);
}

}  // namespace
}  // namespace level_play
