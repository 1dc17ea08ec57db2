// Hunter ghosts and the light, the spook ring's members and quarter turns, the spooks' kill
// while time stands still, and the ghost-cat emitter's cycle.
#include <cmath>

#include "enemies/ghosts/ghosts.h"
#include "enemy_world.h"

namespace enemy_test {
namespace {

// Drives the ghosts, the spook ring and the cat emitter frame by frame and reads their public
// fields afterwards. The fixture lays flat ground with its top at y 0, and each test adds a hero
// held in "fullstopped" so that he stays where he is put. Frame counts stand for sixtieths of a
// second. Tests that loop over rows destroy the whole world and call SetUp by hand, since the
// ground and the hero go with it and every row needs a fresh start.
class GhostTest : public EnemyWorld {
  protected:
    void SetUp() override {
        StartServices();
        Ground({-30, -1}, {30, 0});
    }
    Player* StillHero(Vector2 feet) {
        Player* p = MakeHero(feet);
        p->state = "fullstopped";
        return p;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }
};

TEST_F(GhostTest, AHunterGhostIgnoresLightForHalfASecondAfterEngaging) {
    struct Row {
        float litAt;
        bool flees;
    };
    for (Row row : {Row{0.4f, false}, Row{0.6f, true}}) {
        SCOPED_TRACE(row.litAt);
        engine::World::Current().DestroyAll();
        SetUp();
        StillHero({0, 0});
        auto* g = MakeEnemy<EnemyHunterGhost>({5, 1});
        g->collisionMask = {};
        Steps(2);  // it wakes, then engages: 5 units is inside its range
        ASSERT_TRUE(g->inRange);
        // 0.4 s gives 24 - 1 = 23 more frames and 0.6 s gives 35, so the light falls clearly on
        // either side of the 30 frames that make half a second.
        Steps(static_cast<int>(std::lround(row.litAt * 60)) - 1);
        g->GostLight(nullptr);
        EXPECT_EQ(g->state == "touchedByLight", row.flees) << g->state << " " << g->fullyActive << " " << g->fullyActiveTimer;
    }
}

TEST_F(GhostTest, AHunterGhostStaysUnseenAndHarmlessBeyondItsRange) {
    StillHero({0, 0});
    auto* g = MakeEnemy<EnemyHunterGhost>({9, 1});
    Steps(30);
    EXPECT_FALSE(g->inRange);
    EXPECT_EQ(g->sr->color.a, 0);
    EXPECT_FALSE(g->enemyTrigger->enabled());
}

TEST_F(GhostTest, ALeaderMakesItsRingAtItsSpacing) {
    StillHero({0, 0});
    auto* leader = MakeEnemy<EnemySpook>({0, 3});
    leader->totalGhosts = 4;
    leader->startAngle = 90;
    leader->angleSpacing = 30;
    rt.Step();
    // The total counts the leader itself, so four ghosts leave three entries in its list.
    ASSERT_EQ(leader->spooks.size(), 3u);
    rt.Step();
    std::vector<float> angles{leader->startAngle};
    for (auto& s : leader->spooks) angles.push_back(s->startAngle);
    // Member i starts at startAngle + i * angleSpacing, so the last one sits at 90 + 3 * 30 = 180.
    EXPECT_EQ(angles, (std::vector<float>{90, 120, 150, 180}));
}

// The stage turns a quarter either way from 90 degrees while the hero is switched off; each
// member keeps its place on the turned stage.
TEST_F(GhostTest, TheRingFollowsTheStagesRealTurnFromAnyStartAngle) {
    for (float turn : {90.0f, -90.0f}) {
        SCOPED_TRACE(turn);
        engine::World::Current().DestroyAll();
        SetUp();
        Player* hero = StillHero({0, 0});
        engine::GameObject* stage = engine::GameObject::Create("Stage");
        stage->transform().SetEulerAngles({0, 0, 90});
        auto* leader = MakeEnemy<EnemySpook>({0, 3});
        leader->transform().SetParent(&stage->transform(), true);
        leader->totalGhosts = 2;
        leader->startAngle = 90;
        leader->angleSpacing = 30;
        // With no orbit speed, any change in the member's angle must come from the stage's turn.
        leader->degPerSec = 0;
        Steps(3);
        ASSERT_EQ(leader->spooks.size(), 1u);
        EnemySpook* member = leader->spooks[0].get();
        float before = member->angle;
        hero->SetEnabled(false);
        for (int i = 1; i <= 10; ++i) {
            // Ten steps of 9 degrees take the stage from 90 to 180, or back to 0.
            stage->transform().SetEulerAngles({0, 0, 90 + turn * static_cast<float>(i) / 10});
            rt.Step();
        }
        Vector2 carried(member->transform().position());
        hero->SetEnabled(true);
        Steps(2);
        // The angle moves against the stage: a member at 120 would read 30 after a turn of +90 and
        // 210 after -90. That cancels the turn, so the next lines find it where the stage carried
        // it.
        EXPECT_FLOAT_EQ(member->angle, before - turn);
        Vector2 now(member->transform().position());
        EXPECT_NEAR((now - carried).magnitude(), 0, 0.05f);
    }
}

TEST_F(GhostTest, AtTimeScaleZeroOnlyAnArmedSpookKills) {
    struct Row {
        const char* what;
        bool lit, dontHurt, kills;
    };
    for (Row row : {Row{"circling", false, false, true}, Row{"fleeing", true, false, false},
                    Row{"harmless", false, true, false}}) {
        SCOPED_TRACE(row.what);
        engine::World::Current().DestroyAll();
        SetUp();
        Player* hero = StillHero({0, 0});
        auto* s = MakeEnemy<EnemySpook>({4, 0.4f});
        // With no radius and no speed the spook's place is its centre, so it stays where the test
        // puts it.
        s->circleRadius = 0;
        s->degPerSec = 0;
        s->dontHurtPlayer = row.dontHurt;
        Steps(2);
        if (row.lit) s->GostLight(nullptr);
        // No contact event arrives while time stands still: only the spook's own test kills.
        engine::Time::timeScale = 0;
        // Centre and spook move together; the spook's place is worked out from its centre, so
        // moving the spook alone would not hold.
        s->centerObj->transform().SetPosition({0, 0.4f, 0});
        s->transform().SetPosition({0, 0.4f, 0});
        Steps(2);
        // The scale is global and this fixture does not reset it, so it goes back to 1 before the
        // next row starts.
        engine::Time::timeScale = 1;
        EXPECT_EQ(hero->dead || hero->state == "death", row.kills) << hero->state;
    }
}

TEST_F(GhostTest, TheLeaderSkipsMembersTheLightHasRemoved) {
    StillHero({0, 0});
    auto* leader = MakeEnemy<EnemySpook>({0, 2});
    leader->totalGhosts = 3;
    rt.Step();
    ASSERT_EQ(leader->spooks.size(), 2u);
    // The later read of index 1 relies on the removed member keeping its slot in the list, which
    // the leader therefore has to step over.
    engine::Destroy(&leader->spooks[0]->gameObject());
    cam->transform().SetPosition({100, 100, 0});  // the ring leaves the view
    Steps(3);
    EXPECT_FALSE(leader->spooks[1]->fullyActive);
}

TEST_F(GhostTest, TheEmitterCyclesItsIntervalsAndStopsWithoutAny) {
    Player* hero = StillHero({0, 0});
    (void)hero;
    engine::GameObject* cat = Effect("Cat");
    cat->AddComponent<EnemyGhostCat>()->speed = {0, 0};
    engine::GameObject* go = engine::GameObject::Create("Emitter");
    auto* e = go->AddComponent<EnemyGhostCatEmittor>();
    e->ghostCat = cat;
    e->initial = 0.5f;
    e->frequencies = {1, 2};
    e->activeBounds = {-2, -2, 4, 4};
    std::vector<int> made;
    // Six seconds are 360 frames. The release after the fourth would fall near frame 390, so
    // exactly four are expected.
    for (int i = 1; i <= 60 * 6; ++i) {
        rt.Step();
        int live = 0;
        for (engine::GameObject* o : engine::World::Current().objects())
            if (o->name == "Cat(Clone)" && !o->destroyRequested()) ++live;
        // A release is noted when more cats are alive than were noted so far. This works only
        // while earlier cats stay alive, and two cats in one frame would count as one.
        if (live > static_cast<int>(made.size())) made.push_back(i);
    }
    // 0.5 s, then after 2 s, 1 s and 2 s: the cycle goes on from the interval after the first.
    // (Each countdown may end a frame late by the rounding of the summed frame times.)
    std::vector<int> want{30, 150, 210, 330};
    ASSERT_EQ(made.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(made[i], want[i], static_cast<int>(i) + 1);

    auto* empty = engine::GameObject::Create("Empty")->AddComponent<EnemyGhostCatEmittor>();
    empty->ghostCat = cat;
    rt.Step();
    // Without any interval to count down, the emitter switches itself off in its first step.
    EXPECT_FALSE(empty->enabled());
}

}  // namespace
}  // namespace enemy_test
