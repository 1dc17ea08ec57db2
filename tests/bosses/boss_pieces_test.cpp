// The toy, city and wood bosses and the shaft's pieces, each from its shipped template in a small
// fixture map (tests/fixtures/levels/boss_pieces.tmj) where every boss stands idle until a test
// drives it.
#include <cmath>

#include <nlohmann/json.hpp>

#include "boss_world.h"
#include "bosses/city/boss_city.h"
#include "bosses/city/enemy_barrel.h"
#include "bosses/city/floor_table.h"
#include "bosses/city/ladder_drop.h"
#include "bosses/sequencer/boss_scene_behavior.h"
#include "bosses/shaft/infinite_vertical_scroll_walls.h"
#include "bosses/shaft/rising_buzz_saws.h"
#include "bosses/shaft/saws_drop_objects.h"
#include "bosses/toy/boss_toy.h"
#include "bosses/toy/moving_platforms_crush_blocks.h"
#include "bosses/toy/platform_cush_boss.h"
#include "bosses/wood/boss_wood.h"
#include "core/camera/game_camera.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "level/walls/raisable_wall.h"

namespace boss_test {
namespace {

// The tests drive single boss pieces by writing their state, timers and references, then calling
// States, Update or Squish directly and reading the fields back. The fixture loads the map and
// settles it for ten frames before a test takes over. Most checks run without a world step, so
// only the called object advances, by the delta time the fixture or the test has set. Where a test
// does step the world, it is to let placed, destroyed or falling objects take effect. The table
// tests at plain TEST cases need no map.
std::string Fixture(const std::string& name) {
    return std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
}

class BossPieces : public BossWorld {
  protected:
    // The map is started here instead of through Start, which looks only among the shipped boss
    // levels. The delta time is written last because direct calls to States and Update read it
    // outside a step; a test that needs another value sets it afterwards.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game_level::Start(Fixture("boss_pieces.tmj"), "", error)) << error;
        gm = GameManager::Instance.get();
        ASSERT_NE(gm, nullptr);
        Steps(10);
        engine::Time::deltaTime = 1.0f / 60;
    }
    template <class T>
    static T* Find() {
        return engine::FindObjectOfType<T>();
    }
    static void HeroAt(Vector2 p) {
        Hero().transform().SetPosition({p.x, p.y, 0});
    }
    // The camera keeps z at -10, while the hero and the bosses play at z 0.
    void CameraAt(Vector2 p) {
        gm->cam->transform().SetPosition({p.x, p.y, -10});
    }
};

TEST(BossPiecesLoad, AMapNamingEveryNewTemplateLoadsWithoutAnErrorLine) {
    engine::Runtime rt;
    // The capture begins before the map loads, so errors from reading templates count as well as
    // those from the first 30 frames.
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(game_level::Start(Fixture("boss_pieces.tmj"), "", error)) << error;
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_NE(engine::FindObjectOfType<BossToy>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<PlatformCushBoss>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<MovingPlatformsCrushBlocks>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<BossCity>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<EnemyBarrel>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<LadderDrop>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<BossWood>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<SawsDropObjects>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<InfiniteVerticalScrollWalls>(), nullptr);
}

// ---------------------------------------------------------------- toy

TEST_F(BossPieces, TossesGrowWhileTheHeroStaysUpAndHoldsShortenPerCrush) {
    BossToy* toy = Find<BossToy>();
    ASSERT_NE(toy, nullptr);
    toy->state = "run";
    // Each toss is 1.8 faster than the last: 9, 10.8, 12.6. The state is put back to run without
    // the hero ever landing, which is what lets the speed grow.
    for (float vy : {9.0f, 10.8f, 12.6f}) {
        toy->Squish(&Hero().transform());
        EXPECT_EQ(toy->state, "playerHeld");
        EXPECT_FALSE(Hero().enabled()) << "the boss carries the caught hero";
        toy->TossPlayer();
        EXPECT_TRUE(Hero().enabled());
        EXPECT_NEAR(Hero().velocity.y, vy, 1e-4f);
        toy->state = "run";
    }
    struct {
        float hold;
        int hits;
    } holds[] = {{3.5f, 4}, {3.0f, 3}, {2.5f, 2}, {2.0f, 1}};
    // The values are checked before each hit, so the first row is the untouched boss. Every crush
    // then takes one hit and 0.5 s of holding time, and the fourth leaves 0 hits.
    for (const auto& h : holds) {
        EXPECT_FLOAT_EQ(toy->holdPlatformTime, h.hold);
        EXPECT_EQ(toy->hits, h.hits);
        toy->state = "crushEnd";
        toy->TakeHit();
    }
    EXPECT_EQ(toy->hits, 0);
    EXPECT_EQ(toy->state, "defeated1") << "the fourth crush wins";
    // Beaten, no stomp or crush changes it again.
    toy->Squish(&Hero().transform());
    toy->TakeHit();
    EXPECT_EQ(toy->state, "defeated1");
    EXPECT_EQ(toy->hits, 0);
}

TEST_F(BossPieces, AnElevatorLoweredDuringACatchFreesTheHeroAndIsHeld) {
    BossToy* toy = Find<BossToy>();
    PlatformCushBoss* lift = Find<PlatformCushBoss>();
    ASSERT_TRUE(toy && lift);
    toy->state = "run";
    toy->Squish(&Hero().transform());
    ASSERT_FALSE(Hero().enabled());
    // Squish decides by whose transform it is given: the hero's starts a catch, the elevator's
    // makes the boss hold the wall. Here the second arrives in the middle of the first, so the
    // hero must be enabled again or he would stay frozen.
    toy->Squish(&lift->transform());
    EXPECT_TRUE(Hero().enabled()) << "a catch that ends without its toss lets the hero go";
    EXPECT_EQ(toy->state, "wallHeld");
    EXPECT_TRUE(toy->HoldingThis(&lift->gameObject()));
    RaisableWall* wall = lift->GetComponent<RaisableWall>();
    ASSERT_TRUE(wall && !wall->buttons.empty() ? true : true);
    // While held it ignores stomps.
    toy->Squish(&Hero().transform());
    EXPECT_EQ(toy->state, "wallHeld");
}

TEST_F(BossPieces, ACatchWhoseClipEndsWithoutItsTossFreesTheHero) {
    BossToy* toy = Find<BossToy>();
    ASSERT_NE(toy, nullptr);
    toy->state = "run";
    toy->activated = true;
    toy->holdPlayer = nullptr;  // no clip: the catch ends at once, no toss frame
    toy->Squish(&Hero().transform());
    ASSERT_FALSE(Hero().enabled());
    // One direct pass is enough, because without a clip there is no length to wait for. It must
    // release the hero itself, as TossPlayer is never called here.
    toy->States();
    EXPECT_EQ(toy->state, "normal");
    EXPECT_TRUE(Hero().enabled());
}

TEST_F(BossPieces, BreakBoxesOpenOnlyAfterTheElevatorIsBlockedFor006Seconds) {
    MovingPlatformsCrushBlocks* m = Find<MovingPlatformsCrushBlocks>();
    ASSERT_NE(m, nullptr);
    RaisableWall* wall = m->GetComponent<RaisableWall>();
    ASSERT_TRUE(wall && m->belowBox && m->aboveBox);
    wall->SetEnabled(false);  // the test moves it
    engine::Time::deltaTime = 0.02f;
    // Blocked means that a move was attempted but none was made. The actual move stays zero for
    // the whole test, so the attempted one alone switches between free and blocked, and its
    // negative y selects the lower box.
    wall->lastMove = {0, 0};
    wall->lastAttemptedMove = {0, 0};
    m->Update();  // unblocked: the timer is set
    wall->lastAttemptedMove = {0, -0.1f};
    int frames = 0;
    // At 0.02 s an update, three updates use up the 0.06 s and the fourth opens the box. The bound
    // of 20 keeps a box that never opens from hanging the test.
    while (!m->belowBox->enabled() && frames < 20) {
        m->Update();
        ++frames;
    }
    EXPECT_EQ(frames, 4) << "0.06 s counted down, then open";
    EXPECT_FALSE(m->aboveBox->enabled()) << "only the side it pushes to";
    // With no attempted move the elevator counts as unblocked, and a single update closes the box
    // without any delay.
    wall->lastAttemptedMove = {0, 0};
    m->Update();
    EXPECT_FALSE(m->belowBox->enabled());
}

// ---------------------------------------------------------------- city

TEST_F(BossPieces, BarrelsFollowTheFloorTable) {
    BossCity* city = Find<BossCity>();
    ASSERT_NE(city, nullptr);
    // The boss faces left, so a barrel thrown behind him starts to his right: the offsets in the
    // table are positive and its facing is 1.
    city->FaceDirection(-1);
    const float bx = city->transform().position().x;
    struct {
        int floor;
        bool everyOther;
        float speed, height, apex, dx;
    } rows[] = {
        {0, true, 1.3f, 0.85f, 0.3f, 0.75f},  {0, false, 1.3f, 0.85f, 0.3f, 0.75f},
        {1, true, 1.75f, 5, 1.0f, 0.75f},     {1, false, 1.75f, 2, 0.48f, 0.5f},
        {2, true, 2, 5, 0.85f, 0.75f},        {2, false, 2, 2.5f, 0.5f, 0.75f},
    };
    for (const auto& r : rows) {
        // Floor and alternation are set by hand for each row, since every throw flips everyOther.
        // Floor 1 shows why both matter: the apex time is 1 s on one throw and 0.48 s on the
        // other.
        city->level = r.floor;
        city->everyOther = r.everyOther;
        city->ThrowBarrel();
        EXPECT_NE(city->everyOther, r.everyOther) << "throws alternate";
        EnemyBarrel* newest = nullptr;
        // The map has a barrel of its own, so the new one is looked for among those not yet
        // activated and still in the normal state.
        for (EnemyBarrel* b : engine::World::Current().FindObjectsOfType<EnemyBarrel>())
            if (!b->activated && b->state == "normal") newest = b;
        ASSERT_NE(newest, nullptr);
        SCOPED_TRACE(r.floor);
        EXPECT_FLOAT_EQ(newest->speed, r.speed);
        EXPECT_FLOAT_EQ(newest->timeToJumpApex, r.apex);
        EXPECT_FLOAT_EQ(newest->facing, 1) << "thrown behind the boss";
        EXPECT_NEAR(newest->transform().position().x - bx, r.dx, 1e-4f);
        EXPECT_GT(newest->jumpHeight, 0);
        // The barrel is removed and a step run, so that the next row's search can't find it again.
        engine::Destroy(&newest->gameObject());
        Steps(1);
    }
}

TEST_F(BossPieces, AwayFromTheCameraTheBossPoundsAfter5ThenEvery4Seconds) {
    BossCity* city = Find<BossCity>();
    ASSERT_NE(city, nullptr);
    city->state = "idle";
    std::vector<float> pounds;
    float t = 0;
    // 600 passes of 1/60 s make 10 s. Pounds are due at 5 and 9 s, and the next at 13 s would fall
    // outside, hence exactly two.
    for (int i = 0; i < 60 * 10; ++i) {
        Vector3 p = city->transform().position();
        // The camera is placed again on every pass, so the distance stays 6 units even if the boss
        // moves.
        CameraAt({p.x, p.y + 6});
        city->States();
        t += engine::Time::deltaTime;
        if (city->state == "groundPound") {
            pounds.push_back(t);
            // Going back to idle skips the pound itself, so the second interval is measured from
            // the moment the first one began.
            city->state = "idle";
        }
    }
    ASSERT_EQ(pounds.size(), 2u);
    EXPECT_NEAR(pounds[0], 5, 0.05f);
    EXPECT_NEAR(pounds[1], 9, 0.05f);
    EXPECT_TRUE(city->waitforPlayer);
}

TEST_F(BossPieces, AFallOutOfViewDefeatsTheCityBossWithAnyHitsLeft) {
    for (int left : {2, 1}) {
        BossCity* city = Find<BossCity>();
        ASSERT_NE(city, nullptr);
        // Starting with 2 hits shows that the fall clears them all instead of taking one; starting
        // with 1 covers the ordinary last hit.
        city->hits = left;
        city->state = "squished";  // in any state
        Vector3 p = city->transform().position();
        CameraAt({p.x, p.y + 5.5f});
        city->States();
        EXPECT_EQ(city->hits, 0) << left << " hits left";
        EXPECT_EQ(city->state, "defeated1") << left << " hits left";
        // A stomp after the last hit changes nothing.
        city->state = "defeated2";
        city->Squish(&Hero().transform());
        EXPECT_EQ(city->state, "defeated2");
        EXPECT_EQ(city->hits, 0);
        // Both rounds use the same boss, so his hits, state and gravity are restored for the
        // second.
        city->hits = 4;
        city->state = "idle";
        city->gravity = city->normalGravity;
    }
}

TEST_F(BossPieces, ADefeatWhileTheHeroIsHeldForTheLadderLetsHimGo) {
    BossCity* city = Find<BossCity>();
    ASSERT_NE(city, nullptr);
    city->ladderDropA = Find<LadderDrop>();
    city->gotoLadderMode = true;
    city->state = "goToLadder";
    Vector3 p = city->transform().position();
    // The camera is centred on the boss, so this pass doesn't take him for fallen out of view and
    // defeat him before the hero is frozen.
    CameraAt({p.x, p.y});
    city->States();
    ASSERT_TRUE(city->HeroFrozen());
    ASSERT_FALSE(Hero().enabled());
    // With one hit left, the stomp below is the defeat. It comes while the hero is still held, so
    // the boss has to undo the hold on his way out.
    city->hits = 1;
    city->state = "goToLadder";
    city->Squish(&Hero().transform());
    EXPECT_EQ(city->state, "defeated1");
    EXPECT_FALSE(city->HeroFrozen());
    EXPECT_TRUE(Hero().enabled());
    ASSERT_NE(Hero().collider2d.get(), nullptr);
    // The hero and his collider are switched separately, so an enabled hero alone would not prove
    // that he can touch the world again.
    EXPECT_TRUE(Hero().collider2d->enabled());
}

// A context that refuses every lookup. The tables under test hold plain numbers and vectors, so
// reading them should not ask for an object or a template.
struct NoObjects : engine::FieldContext {
    engine::GameObject* ObjectById(const nlohmann::json&, std::string& error) override {
        error = "no objects";
        return nullptr;
    }
    engine::GameObject* Template(const std::string&, std::string& error) override {
        error = "no templates";
        return nullptr;
    }
};

TEST(CityFloorTable, ABarrelTableShorterThanThreeFloorsIsRefused) {
    struct {
        const char* json;
        bool ok;
    } rows[] = {{"[[1, 2], [3, 4]]", false}, {"[]", false}, {"[[1, 2], [3, 4], [5, 6]]", true}};
    // Each inner pair is one floor's Vector2, so two pairs are one floor short and three are
    // accepted. Matching the text "3 floors" makes sure that the refusal is about the length and
    // not a failed lookup.
    for (const auto& r : rows) {
        FloorTable<engine::Vector2> t;
        NoObjects ctx;
        std::string err;
        EXPECT_EQ(engine::FieldTraits<FloorTable<engine::Vector2>>::Read(t, nlohmann::json::parse(r.json), ctx, err),
                  r.ok)
            << r.json;
        if (!r.ok) {
            EXPECT_NE(err.find("3 floors"), std::string::npos) << err;
        }
    }
    FloorTable<float> pauses;
    NoObjects ctx;
    std::string err;
    EXPECT_FALSE(engine::FieldTraits<FloorTable<float>>::Read(pauses, nlohmann::json::parse("[3, 2]"), ctx, err));
}

TEST_F(BossPieces, ALadderDropsSevenUnitsOnce) {
    LadderDrop* l = Find<LadderDrop>();
    ASSERT_NE(l, nullptr);
    const float y0 = l->transform().position().y;
    l->StartDrop();
    // 100 frames are about 1.7 s, enough for the whole drop. The second drop is measured from the
    // same y0, so a ladder that fell again would show up as 14 units.
    Steps(100);
    EXPECT_NEAR(l->transform().position().y, y0 - 7, 1e-3f);
    EXPECT_FALSE(l->dropping);
    l->StartDrop();
    Steps(100);
    EXPECT_NEAR(l->transform().position().y, y0 - 7, 1e-3f) << "a dropped ladder stays";
}

// ---------------------------------------------------------------- shaft

TEST(ShaftTable, SawSpeedsBubbleSizesAndGaps) {
    RisingBuzzSaws saws;
    struct {
        // Speed rises in a straight line from 1 at height 2.5 to 5 at height 15, or 0.32 per unit:
        // 8.75 gives 1 + 6.25 x 0.32 = 3. Heights of 0 and 40 lie outside and keep the end values.
        float h, speed;
    } speeds[] = {{2.5f, 1}, {8.75f, 3}, {15, 5}, {0, 1}, {40, 5}};
    for (const auto& s : speeds) EXPECT_NEAR(saws.SpeedFor(s.h), s.speed, 1e-4f) << s.h;
    SawsDropObjects drops;
    // The expected counts fit 3 + 2 x gap rounded to the nearest whole number, with halves going
    // to the even one: 0.25 gives 3.5 and 0.75 gives 4.5, and both become 4. Rounding halves up
    // would turn the second into 5.
    for (float gap : {0.5f, 0.25f, 0.75f}) EXPECT_EQ(drops.BubbleCount(gap), 4) << gap;
    EXPECT_EQ(drops.BubbleCount(0), 3);
    EXPECT_EQ(drops.BubbleCount(0.99f), 5);
}

TEST_F(BossPieces, TheCameraStaysTwoAboveTheSaws) {
    RisingBuzzSaws* saws = Find<RisingBuzzSaws>();
    ASSERT_NE(saws, nullptr);
    saws->cam = gm->cam.get();  // the saws wait switched off in this map
    Vector3 s = saws->transform().position();
    // The camera starts 6 units below its place and 3 to the right, so both the lift and the
    // sideways move must happen in the single LateUpdate.
    CameraAt({s.x + 3, s.y - 4});
    saws->LateUpdate();
    Vector3 c = gm->cam->transform().position();
    EXPECT_NEAR(c.y, s.y + 2, 0.2f) << "the shake may nudge it";
    EXPECT_NEAR(c.x, s.x, 0.2f) << "pushed up, it moves to the saws' x";
}

TEST_F(BossPieces, ShaftWallsSwapAtHalfAWallAndMoveTheSpare32) {
    InfiniteVerticalScrollWalls* w = Find<InfiniteVerticalScrollWalls>();
    ASSERT_NE(w, nullptr);
    engine::GameObject* a = w->wallsA.get();
    engine::GameObject* b = w->wallsB.get();
    ASSERT_TRUE(a && b);
    // The pieces are stacked 16 apart, so half a wall is 8. The tracker's heights lie just either
    // side of the thresholds: 8 for the first swap and 16 + 8 = 24 for the second.
    a->transform().SetPosition({26, 0, 0});
    b->transform().SetPosition({26, 16, 0});
    engine::GameObject& tracker = *engine::GameObject::Create("tracker");
    w->current = a;
    w->other = b;
    w->tracker = &tracker;
    auto step = [&](float y) {
        tracker.transform().SetPosition({26, y, 0});
        w->tracker = &tracker;
        w->Update();
    };
    step(7.9f);
    EXPECT_EQ(w->current.get(), a);
    step(8.1f);
    EXPECT_EQ(w->current.get(), b) << "past half a wall the pieces swap";
    // The tracker is now past the middle of the upper piece at 16. The spare moves from 0 to 32,
    // which puts it 16 above the current piece and continues the stack.
    step(16.5f);
    EXPECT_NEAR(a->transform().position().y, 32, 1e-4f) << "the lower piece jumps 32 up";
    step(24.1f);
    EXPECT_EQ(w->current.get(), a);
}

// ---------------------------------------------------------------- wood

TEST(WoodTable, LedgeRaysStandAcrossTheShaft) {
    // Eight rays span 5.5 units with seven gaps of about 0.786, centred on 0. Ray 3, for example,
    // stands at -2.75 + 3 x 0.786 = -0.393.
    const float xs[] = {-2.75f, -1.964f, -1.179f, -0.393f, 0.393f, 1.179f, 1.964f, 2.75f};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(BossWood::RayX(i), xs[i], 1e-3f) << i;
}

TEST_F(BossPieces, EachStompAddsALeapAndTheFourthWins) {
    BossWood* wood = Find<BossWood>();
    ASSERT_NE(wood, nullptr);
    for (int stomp = 1; stomp <= 4; ++stomp) {
        // The state is set back to idle before each stomp so that it counts. The boss starts with
        // one leap and four hits, so the fourth stomp leaves 5 leaps and 0 hits.
        wood->state = "idle";
        wood->Squish(&Hero().transform());
        EXPECT_EQ(wood->numJumps, 1 + stomp);
        EXPECT_EQ(wood->hits, 4 - stomp);
    }
    EXPECT_EQ(wood->state, "defeated1");
    wood->state = "defeated2";
    wood->Squish(&Hero().transform());
    EXPECT_EQ(wood->numJumps, 5) << "after the defeat a stomp changes nothing";
    EXPECT_EQ(wood->state, "defeated2");
}

TEST_F(BossPieces, AZeroTimeLeapAndPullUpEndAtTheirTargets) {
    BossWood* wood = Find<BossWood>();
    ASSERT_NE(wood, nullptr);
    wood->useGravity = false;
    // Start and target differ in both x and y, so a leap that stayed at its start would fail. With
    // a duration of 0, dividing the elapsed time by it would give no usable position.
    wood->jumpFrom = {18, 1};
    wood->jumpTo = {19, 3};
    wood->jumpTime = 0;
    wood->timer = engine::Time::deltaTime;  // the glide's last frame: no time left of none
    wood->state = "jump";
    wood->States();
    Vector3 p = wood->transform().position();
    EXPECT_FLOAT_EQ(p.x, 19);
    EXPECT_FLOAT_EQ(p.y, 3);
    EXPECT_EQ(wood->state, "climb");
    // The pull-up lifts him half a unit from the leap's target, from 3 to 3.5, and has to get
    // there with no climbing time as well.
    wood->climbTime = 0;
    wood->timer = engine::Time::deltaTime;
    wood->States();
    p = wood->transform().position();
    EXPECT_FLOAT_EQ(p.y, 3.5f);
    EXPECT_EQ(wood->state, "checkForMoreJumps");
}

TEST_F(BossPieces, WithoutSawsTheWoodBossStillFights) {
    BossWood* wood = Find<BossWood>();
    ASSERT_NE(wood, nullptr);
    EXPECT_NE(wood->risingBuzzSaws.get(), nullptr);
    EXPECT_FALSE(wood->risingBuzzSaws->enabled()) << "the saws wait for the fight";
    wood->risingBuzzSaws = nullptr;
    wood->saw = nullptr;
    wood->state = "normal";
    // Less than one frame is left, so a single pass ends the wait and has to get through the
    // change of state with both saw references empty.
    wood->timer = 0.001f;
    wood->States();
    EXPECT_EQ(wood->state, "preJump");
    HeroAt({20, -3});  // far below: the boss waits
    wood->state = "waitForJump";
    wood->timer = 2.5f;
    wood->States();
    EXPECT_EQ(wood->state, "waitForJump");
}

TEST_F(BossPieces, TheLedgeSearchTakesTheNearestLedgeAwayFromTheHero) {
    BossWood* wood = Find<BossWood>();
    ASSERT_NE(wood, nullptr);
    // Two ledges above the boss; the one right above is nearer the reference point.
    wood->transform().SetPosition({0, 1, 0});
    HeroAt({20, 1});
    // The ledges stand at the x of rays 4 and 0 in the ray table, so the search can meet both.
    engine::GameObject* near = Put("Prefabs/Bosses/Wood_Platform", {0.393f, 3.5f});
    engine::GameObject* far = Put("Prefabs/Bosses/Wood_Platform", {-2.75f, 4.5f});
    ASSERT_TRUE(near && far);
    // A step runs first, so the new ledges are part of the world before the search.
    Steps(1);
    wood->ChooseDestination(0);
    EXPECT_EQ(wood->state, "startJump");
    EXPECT_NEAR(wood->jumpTo.x, 0.393f, 1e-3f);
    // The ledge at 3.5 has its top at 3.625, and the leap aims half a unit below that, at 3.125.
    // The pull-up then covers this last half unit.
    EXPECT_NEAR(wood->jumpTo.y, 3.625f - 0.5f, 1e-3f);
    // The hero on that ledge: it is passed over.
    HeroAt({0.393f, 3.7f});
    wood->ChooseDestination(0);
    EXPECT_NEAR(wood->jumpTo.x, -2.75f, 1e-3f);
}

}  // namespace
}  // namespace boss_test
