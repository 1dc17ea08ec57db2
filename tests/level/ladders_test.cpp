// Ladders from their shipped template: the floors a ladder finds, the way and goal it chooses,
// the climb it gives the walking hero, the merge of ladders stacked in a column and the
// re-board cooldown.
#include <cmath>

#include "engine/physics/box_collider_2d.h"
#include "level/ladders/ladder.h"
#include "springs_world.h"

namespace level_test {
namespace {

class LadderTest : public SpringsWorld {
  protected:
    // The level's ladder with its foot at `foot` (four cells, two units tall).
    static Ladder* MakeLadder(Vector2 foot) { return CopyOf<Ladder>("Prefabs/Level/Ladder", foot); }
    static std::vector<bool> Bits(std::initializer_list<int> v) {
        std::vector<bool> out;
        for (int b : v) out.push_back(b != 0);
        return out;
    }
    // Runs until the hero has climbed off, or `frames` pass.
    bool ClimbOff(Player* hero, int frames = 600) {
        bool climbed = false;
        return StepUntil(
            [&] {
                climbed = climbed || hero->state == "ladder";
                return climbed && hero->state != "ladder";
            },
            frames);
    }
};

TEST_F(LadderTest, TheFarthestFloorIsTheGoalElseTheWayFollowsTheHeightOnTheLadder) {
    struct Case {
        const char* name;
        std::vector<bool> floors, blocked;
        int current;
        float dir;
        int goal;
    };
    const Case cases[] = {
        {"floors 0 and 3, from 0", Bits({1, 0, 0, 1}), Bits({0, 1, 1, 0}), 0, 1, 3},
        {"cell 2 of 5, floors 0 and 4: the lower", Bits({1, 0, 0, 0, 1}), Bits({0, 1, 1, 1, 0}), 2,
         -1, 0},
        {"no other floor, cell 0 of 4", Bits({1, 0, 0, 0}), Bits({0, 1, 1, 0}), 0, 1, 3},
        {"the same, top blocked", Bits({1, 0, 0, 0}), Bits({0, 1, 1, 1}), 0, 1, 2},
        {"no other floor, cell 3 of 4", Bits({0, 0, 0, 1}), Bits({1, 1, 1, 0}), 3, -1, 0},
        {"cell 7 of 20 (0.35 of the way)", std::vector<bool>(20, false),
         std::vector<bool>(20, true), 7, -1, 0},
        {"cell 6 of 20", std::vector<bool>(20, false), std::vector<bool>(20, true), 6, 1, 18},
        {"one cell, blocked top", Bits({0}), Bits({1}), 0, 1, 0},
        {"one cell, blocked top, hero below it", Bits({0}), Bits({1}), -1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LadderChoice got = ChooseLadderGoal(c.floors, c.blocked, c.current);
        EXPECT_EQ(got.climbDir, c.dir);
        EXPECT_EQ(got.goalFloor, c.goal);
    }
}

TEST_F(LadderTest, AWalkingHeroClimbsFromTheGroundToTheTopCellAndLeavesThere) {
    Ladder* l = MakeLadder({0, 0});
    Player* hero = MakeHero({-2, 0});
    rt.Run(1);
    ASSERT_EQ(l->floors.size(), 4u);
    EXPECT_EQ(l->floors, Bits({1, 0, 0, 1}));
    EXPECT_EQ(l->blockedFloors, Bits({0, 1, 1, 0}));
    EXPECT_FLOAT_EQ(l->floorGroundHeight[0], 0);
    ASSERT_TRUE(ClimbOff(hero));
    EXPECT_EQ(l->goalFloor, 3);
    EXPECT_NEAR(hero->transform().position().y, 1.5f, 1e-4f);
    EXPECT_NEAR(hero->transform().position().x, 0, 1e-4f);
    // Off at the top, he stands on the ladder's walkable top.
    rt.Run(20);
    EXPECT_EQ(hero->state, "walk");
    EXPECT_NEAR(hero->transform().position().y, 1.5f, 0.05f);
}

TEST_F(LadderTest, LevelWithTheGoalIsShortOfItGoingUpAndThereGoingDown) {
    Ladder* l = MakeLadder({0, 0});
    rt.Run(1);
    l->goalFloor = 2;
    l->climbDir = 1;
    EXPECT_FALSE(l->ReachedFloor({0, 1}));
    EXPECT_TRUE(l->ReachedFloor({0, 1.01f}));
    l->climbDir = -1;
    EXPECT_TRUE(l->ReachedFloor({0, 1}));
    EXPECT_FALSE(l->ReachedFloor({0, 1.01f}));
}

TEST_F(LadderTest, ABlockedFloorPausesTheHeroAndHeClimbsTheWayChosenAgain) {
    // Cell 2 is a floor (a ledge at 1.1) and blocked (its ray starts inside a bar at 1.3); the
    // top cell is blocked only (a bar at 1.8), so cell 2 is the farthest floor from the ground.
    Ground({-0.05f, 1.02f}, {0.05f, 1.1f});
    Ground({-0.05f, 1.25f}, {0.05f, 1.35f});
    Ground({-0.05f, 1.75f}, {0.05f, 1.85f});
    Ladder* l = MakeLadder({0, 0});
    Player* hero = MakeHero({-2, 0});
    rt.Run(1);
    ASSERT_EQ(l->floors, Bits({1, 0, 1, 0}));
    ASSERT_EQ(l->blockedFloors, Bits({0, 1, 1, 1}));
    ASSERT_TRUE(StepUntil([&] { return hero->state == "ladder" && hero->ladderPause > 0; }));
    EXPECT_NEAR(hero->transform().position().y, 1.0f, 0.03f);
    int paused = 0;
    while (hero->ladderPause > 0 && paused < 120) {
        rt.Run(1);
        ++paused;
    }
    EXPECT_NEAR(paused * engine::Time::unscaledDeltaTime, 1.0f, 0.05f);
    EXPECT_EQ(l->goalFloor, 0) << "the farthest floor from cell 2";
    // Chosen again while he climbs: he turns, and gets off at the bottom.
    ASSERT_TRUE(StepUntil([&] { return hero->state != "ladder"; }, 240));
    EXPECT_NEAR(hero->transform().position().y, 0, 0.05f);
}

TEST_F(LadderTest, LaddersStackedInAColumnActAsOneWhateverTheOrder) {
    struct Case {
        const char* name;
        std::vector<float> feet;  // in the order they are placed
        float bottom, top;
        int topCollider;  // the placed ladder whose walkable top stays on
    };
    const Case cases[] = {
        {"placed above", {0, 2}, 0, 4, 1},
        {"placed below", {2, 0}, 0, 4, 0},
        {"under a merged pair", {0, 2, -2}, -2, 4, 1},
        {"over a merged pair", {0, 2, 4}, 0, 6, 2},
        {"overlapping, off the grid", {0, 1.9f}, 0, 3.9f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Ladder*> placed;
        std::vector<engine::BoxCollider2D*> tops;  // each ladder's own walkable top
        for (float y : c.feet) {
            placed.push_back(MakeLadder({5, y}));
            tops.push_back(placed.back()->topFloorCollider.get());
            rt.Run(1);
        }
        Ladder* live = placed.back();
        for (Ladder* l : placed) EXPECT_EQ(l->enabled(), l == live);
        const int cells = static_cast<int>(std::lround((c.top - c.bottom) / 0.5f));
        EXPECT_EQ(live->ladderHeight, static_cast<float>(cells));
        EXPECT_EQ(std::floor(live->ladderHeight), live->ladderHeight) << "whole cells";
        EXPECT_EQ(live->floors.size(), static_cast<size_t>(cells));
        EXPECT_EQ(live->blockedFloors.size(), static_cast<size_t>(cells));
        EXPECT_EQ(live->floorGroundHeight.size(), static_cast<size_t>(cells));
        const engine::Bounds b = live->boxCollider2D->bounds();
        EXPECT_NEAR(b.min().y, live->Base().y, 1e-4f);
        EXPECT_NEAR(b.max().y, live->Base().y + live->ladderHeight * 0.5f, 1e-4f);
        EXPECT_NEAR(live->Base().y, c.bottom, 0.26f);
        for (size_t i = 0; i < placed.size(); ++i)
            EXPECT_EQ(tops[i]->enabled(), static_cast<int>(i) == c.topCollider)
                << "top of ladder " << i;
        EXPECT_EQ(live->topFloorCollider.get(), tops[static_cast<size_t>(c.topCollider)]);
        for (Ladder* l : placed) engine::Destroy(&l->gameObject());
        rt.Run(1);
    }
}

TEST_F(LadderTest, AHeroWhoLeftInsideTheTriggerIsNotTakenAgainForTheCooldown) {
    Ladder* l = MakeLadder({0, 0});
    Player* hero = MakeHero({0.3f, 0});
    hero->SetEnabled(false);  // stands still inside the trigger
    rt.Run(2);
    ASSERT_EQ(l->player.get(), hero);
    l->LeaveLadder();
    int frames = 0;
    while (!l->player && frames < 120) {
        rt.Run(1);
        ++frames;
    }
    // Not before the cooldown is over; then at the next contact report.
    EXPECT_GE(frames * engine::Time::unscaledDeltaTime, 0.75f - 1e-3f);
    EXPECT_LE(frames * engine::Time::unscaledDeltaTime, 0.85f);
    // A fresh entry is tracked at once, cooldown or not.
    l->LeaveLadder();
    hero->transform().SetPosition({3, 0, 0});
    rt.Run(2);
    hero->transform().SetPosition({0.3f, 0, 0});
    rt.Run(1);
    EXPECT_GT(l->cooldownTimer, 0);
    EXPECT_EQ(l->player.get(), hero);
}

}  // namespace
}  // namespace level_test
