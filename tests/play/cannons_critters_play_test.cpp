// The cannon and critter levels played by the executable's own path: their solutions win as
// the levels teach them (the balls burst on the placed block high over the hero; the berries
// are eaten one after the other; the button cannon throws the hero in slow motion), and without
// the clicks the hero is hit.
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"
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
    // Without the block the wall turns him back before the pit.
    ASSERT_TRUE(game_level::Start(LevelPath("cannons/button_bounce.tmj"), "", error)) << error;
    game_level::RunUntil(true, [] {}, kMaxFrames);
    EXPECT_FALSE(session().won());

    Fresh();
    ASSERT_TRUE(game_level::Start(LevelPath("cannons/button_bounce.tmj"),
                                  SolutionOf("cannons/button_bounce.tmj"), error))
        << error;
    bool slowed = false;
    ASSERT_TRUE(game_level::RunUntil(
        true, [&] { slowed = slowed || engine::Time::timeScale == ButtonCannon::kSlowScale; },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    EXPECT_TRUE(slowed);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// Every new level template placed in one map: the game builds it and runs a while without one
// error line (the pachinko ball takes the camera; nothing else needs it).
TEST_F(PlayTest, AMapNamingEveryCannonAndCritterTemplateLoadsWithoutAnError) {
    engine::TiledMap map;
    std::string mapDir, error;
    ASSERT_TRUE(engine::ReadTiledMap(LevelPath("critters/berry_lure.tmj"), map, mapDir, error))
        << error;
    engine::TiledLayer* objects = nullptr;
    for (engine::TiledLayer& l : map.layers)
        if (l.name == "Objects") objects = &l;
    ASSERT_NE(objects, nullptr);
    int id = 1000;
    float x = 64;
    for (const char* t :
         {"Enemy_Cannon", "Cannonball", "Cannon_Bang", "Cannon_Burst", "Cannon_Smoke",
          "Button_Cannon", "Button_Cannonball", "Caterpillar_Segment", "Butterfly",
          "Pachinko_Ball", "Splash_Pool"}) {
        engine::TiledObject o;
        o.id = ++id;
        o.name = t;
        o.className = std::string("Prefabs/Level/") + t;
        o.shape = engine::TiledShape::Point;
        o.x = x += 48;
        o.y = 100;
        objects->objects.push_back(o);
    }
    engine::LogCapture log;
    ASSERT_TRUE(game_level::StartMap(std::move(map), mapDir, "", error)) << error;
    rt().Run(120);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (const auto& line : log.lines())
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
}  // namespace play_test
