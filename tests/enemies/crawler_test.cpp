// The crawlers: the surface the ant takes at start, and its sleep out of view.
#include "enemies/crawlers/crawlers.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

class CrawlerTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        Ground({-30, -1}, {30, 0});
        Player* p = MakeHero({-20, 0});
        p->state = "fullstopped";
    }
};

TEST_F(CrawlerTest, AnAntTakesTheLastSurfaceItFindsAndCrawlsAlongIt) {
    Ground({0.3f, 0}, {1.3f, 4});  // a wall just right of the ant, over the floor under it
    auto* ant = MakeEnemy<EnemyAnt>({0, 0});
    ant->activeImmediatly = true;
    rt.Step();
    EXPECT_EQ(ant->floorDir, Vector2(1, 0)) << "the wall wins over the floor";
    ASSERT_TRUE(ant->antGraphic);
    EXPECT_NEAR(ant->antGraphic->transform().localEulerAngles().z, 90, 0.01f);
    float y = ant->transform().position().y;
    rt.Run(30);
    EXPECT_GT(ant->transform().position().y, y + 0.2f) << "it climbs the wall";
}

TEST_F(CrawlerTest, AnAntSleepsOnceItsGrownSpriteLeavesTheView) {
    auto* ant = MakeEnemy<EnemyAnt>({0, 0});
    rt.Run(3);
    ASSERT_TRUE(ant->activated);
    ant->transform().SetPosition({6.2f, 0, 0});  // its sprite box grown by 1 ends at 5.2
    rt.Step();
    EXPECT_FALSE(ant->activated);
    float x = ant->transform().position().x;
    rt.Run(10);
    EXPECT_FLOAT_EQ(ant->transform().position().x, x);
}

}  // namespace
}  // namespace enemy_test
