// Scripted play with the plain walking enemy: stomped on the way to the win zone in one level,
// deadly from the front in another.
#include "../level/level_play.h"
#include "enemies/enemy.h"
#include "engine/platform/log.h"

namespace level_play {
namespace {

Enemy* Walker() {
    return engine::FindObjectOfType<Enemy>();
}

TEST_F(LevelPlay, TheHeroJumpsAWallComesDownOnTheWalkingEnemyAndWins) {
    ASSERT_NO_FATAL_FAILURE(Play("enemy_stomp.tmj"));
    ASSERT_NE(Walker(), nullptr);
    bool stomped = false;
    ASSERT_TRUE(RunUntil(true, [&] {
        Enemy* e = Walker();
        if (!stomped && e && e->dead) {
            stomped = true;
            EXPECT_EQ(hero().state, "jump");
            EXPECT_GT(hero().velocity.y, 0);
        }
    }));
    EXPECT_TRUE(stomped);
    EXPECT_TRUE(session().won());
    EXPECT_FALSE(session().died());
}

TEST_F(LevelPlay, AWalkingEnemyMetFromTheFrontKillsTheHero) {
    ASSERT_NO_FATAL_FAILURE(Play("enemy_side.tmj"));
    gm->easyMode = false;
    engine::LogCapture log;
    ASSERT_TRUE(RunUntil(true, [] {}));
    EXPECT_TRUE(session().died());
    EXPECT_FALSE(session().won());
    EXPECT_TRUE(log.ContainsSubstring("player killed by enemy: "));
    ASSERT_NE(Walker(), nullptr);
    EXPECT_FALSE(Walker()->dead);
}

}  // namespace
}  // namespace level_play
