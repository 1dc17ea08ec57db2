// The surf game in its shipped scene: the round's scoring, penalties and speed-up, the rider's
// taps, jumps and wipeouts, what the wave brings, and the results once the rider has left.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "minigame_world.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/surf/surf_fuzzle.h"
#include "minigames/surf/surf_game_manager.h"
#include "minigames/surf/surf_objects.h"
#include "text/hud/number.h"

namespace {

using engine::Vector3;

struct Surf {
    MinigameWorld w{"Minigame C"};
    // These two read instances that exist once the scene is loaded, so they must stay declared
    // after w, whose constructor loads it.
    SurfGameManager* game = SurfGameManager::Instance.get();
    SurfFuzzle* rider = SurfFuzzle::Instance.get();

    // The ASSERTs leave this function but not the test that called it. The flag is taken up by the
    // next frame, which starts the round.
    void StartRound() {
        ASSERT_TRUE(game && rider && MinigameMenuPlay::Instance);
        MinigameMenuPlay::Instance->readyForPlay = true;
        w.Frames(1);
        ASSERT_TRUE(game->gameStarted);
        // Nothing comes by itself: the tests bring what they need.
        game->pickupSawpnChance = game->enemySawpnChance = 0;
    }
    // The rider surfing level at `y`, past the start's ramp-up of pull and lift.
    void Surfing(float y) {
        rider->jumping = false;
        rider->wipingOut = false;
        rider->invincibility = 0;
        // Position and state are set together, so a test that wants a jump or blinking must ask
        // for it after this call, which clears both.
        rider->initalDriftoffTimer = 10;
        rider->speed = 0;
        rider->transform().SetPosition({-2, y, 0});
    }
    engine::GameObject* Make(const char* prefab, Vector3 at) {
        // Searches the pickups and then the enemies by template name. An unknown name fails the
        // test and returns null, which the callers here do not check.
        for (const auto& t : game->pickups)
            if (t && t->name == prefab) return engine::Instantiate(*t.get(), at);
        for (const auto& t : game->enemies)
            if (t && t->name == prefab) return engine::Instantiate(*t.get(), at);
        ADD_FAILURE() << "no template " << prefab;
        return nullptr;
    }
    int Score() const { return game->score->number; }
    // The points texts shown so far, oldest first.
    std::vector<int> Texts() const {
        std::vector<int> out;
        // Entries may be null once their object has gone, and other spawned things have no
        // ScorePoint; both are skipped.
        for (const auto& o : game->spawnedStuff)
            if (o && o->GetComponent<ScorePoint>())
                out.push_back(o->GetComponent<ScorePoint>()->score->number);
        return out;
    }
};

// Steps until `done` holds, at most ten seconds.
template <class F>
bool RunUntil(Surf& s, F done) {
    // The condition is tested before each step, so no frame runs if it holds already, and once
    // more after the last of the 600.
    for (int i = 0; i < 600; ++i) {
        if (done()) return true;
        s.w.Frames(1);
    }
    return done();
}

TEST(SurfScore, FruitRampsAndWipeoutsScoreWithTheirMultipliersAndTheScoreStaysAtOrAboveZero) {
    Surf s;
    s.StartRound();
    // Fruit multiplies by 1, 3 and 5 in turn. Ramps below count on their own, starting again at 1
    // and then 3, which makes 450 + 4000 = 4450.
    for (int expected : {50, 150, 250}) {
        const int before = s.Score();
        s.game->AddPoints(true, 50);
        EXPECT_EQ(s.Score() - before, expected);
    }
    for (int expected : {1000, 3000}) {
        const int before = s.Score();
        s.game->AddPoints(false, 1000);
        EXPECT_EQ(s.Score() - before, expected);
    }
    ASSERT_EQ(s.Score(), 4450);
    s.game->HitPentalty(5000);
    EXPECT_EQ(s.Score(), 0);  // 4450 - 5000, kept at 0
    // Set high enough for the second penalty, three times 5000, to be taken in full: 20000 - 15000
    // = 5000.
    s.game->score->number = 20000;
    s.game->HitPentalty(5000);
    EXPECT_EQ(s.Score(), 5000);  // the second costs 15000
    // Texts show the whole penalty, so the first reads -5000 although just 4450 could be taken. No
    // frame has run, so none of the texts has expired.
    EXPECT_EQ(s.Texts(), (std::vector<int>{50, 150, 250, 1000, 3000, -5000, -15000}));
    // A new round starts from nothing.
    s.game->GameStart();
    EXPECT_EQ(s.Score(), 0);
    s.game->AddPoints(true, 50);
    EXPECT_EQ(s.Score(), 50);
}

TEST(SurfScore, SpeedAndLoosenessGrowToTheirTopAt84SecondsAndAJumpsFirstArcAddsOne) {
    Surf s;
    s.StartRound();
    struct Row {
        float at, speed, looseness;
    };
    for (Row row : {Row{0, 1, 1}, Row{42.075f, 1.75f, 2}, Row{84.15f, 2.5f, 3}, Row{95, 2.5f, 3}}) {
        s.Surfing(0);
        // The frame adds its own length to the timer, so one frame less is set here to arrive
        // exactly at the row's time.
        s.game->maxSpeedTimer = row.at - engine::Time::deltaTime;
        s.w.Frames(1);
        // Growth is linear up to 84.15 s. Halfway, at 42.075, speed is 1 + 1.5 / 2 = 1.75 and
        // looseness 1 + 2 / 2 = 2; at 95 both stay at their top.
        EXPECT_NEAR(s.game->speedMultiplier, row.speed, 1e-3) << row.at;
        EXPECT_NEAR(s.game->controlLooseness, row.looseness, 1e-3) << row.at;
    }
    s.game->maxSpeedTimer = 0;
    s.rider->HitJump();
    s.w.Frames(1);
    // With the timer back near 0 the base is 1, and the jump adds 1. The growth over one frame is
    // about 0.0003, inside the margin.
    EXPECT_NEAR(s.game->speedMultiplier, 2, 1e-3);
}

TEST(SurfRider, AJumpLeavesAt12FallsAt22AndBouncesOnceBeforeLanding) {
    Surf s;
    s.StartRound();
    s.Surfing(-1);
    s.rider->HitJump();
    EXPECT_EQ(s.rider->jumpVelocity, 12);
    const float dt = engine::Time::deltaTime;
    s.w.Frames(1);
    EXPECT_NEAR(s.rider->jumpVelocity, 12 - 22 * dt, 1e-4);
    // The move uses the velocity from before the pull: at 60 frames a second the rider goes from
    // -1 to -0.8, while the velocity drops to about 11.63.
    EXPECT_NEAR(s.rider->transform().position().y, -1 + 12 * dt, 1e-4);
    // Touching the water the first time does not end the jump: the rider bounces, still jumping
    // but able to touch things, and lands on a later frame.
    ASSERT_TRUE(RunUntil(s, [&] { return s.rider->jumpBounced; }));
    EXPECT_TRUE(s.rider->jumping);
    EXPECT_TRUE(s.rider->canInterract);
    ASSERT_TRUE(RunUntil(s, [&] { return !s.rider->jumping; }));
    EXPECT_NEAR(s.rider->speed, 1.5f, 0.2f);  // landed (and one frame of surfing since)
}

TEST(SurfRider, TheWavesEdgesAndObstaclesWipeOutExceptInAJumpWhileBlinkingOrAfterTheTime) {
    struct Row {
        const char* name;
        float y;          // where the rider is put
        bool obstacle;    // an obstacle sits on it
        int state;        // 0 surfing, 1 jumping, 2 blinking, 3 time is up
        bool wipesOut;
    };
    // Blinking shields from obstacles but not from the wave's edges, while a jump or the end of
    // the time shields from both.
    for (Row row : {Row{"the top", 2.42f, false, 0, true},
                    Row{"the bottom", -3.2f, false, 0, true},
                    Row{"an obstacle", 0, true, 0, true},
                    Row{"the top in a jump", 2.6f, false, 1, false},
                    Row{"an obstacle in a jump", 0, true, 1, false},
                    Row{"an obstacle while blinking", 0, true, 2, false},
                    Row{"the top while blinking", 2.42f, false, 2, true},
                    Row{"an obstacle after the time", 0, true, 3, false},
                    Row{"the bottom after the time", -3.2f, false, 3, false}}) {
        SCOPED_TRACE(row.name);
        Surf s;
        s.StartRound();
        s.Surfing(row.y);
        // Well above the penalty, so that the floor at 0 cannot hide how much was taken. A new
        // round for each row also keeps the penalty at its first step, 5000.
        s.game->score->number = 100000;
        if (row.state == 1) s.rider->HitJump();
        if (row.state == 2) s.rider->invincibility = 3;
        if (row.state == 3) {
            s.game->gameTime = 0.001f;
            // Time must run out with the rider in the middle of the wave, as the bottom row's
            // position could cause a wipeout before the game is over. The row's height is put back
            // afterwards.
            s.rider->transform().SetPosition({-2, 0, 0});
            s.w.Frames(1);
            ASSERT_TRUE(s.game->gameOver);
            s.rider->transform().SetPosition({-2, row.y, 0});
        }
        // Held where the test put it for the frame.
        s.rider->downPullMax = 0;
        s.rider->jumpVelocity = 0;
        s.rider->jumpGravity = 0;
        if (row.obstacle) s.Make("Surf_Rock", {-2 + 0.05f, row.y - 0.1f, 0});
        s.w.Frames(2);
        EXPECT_EQ(s.rider->wipingOut, row.wipesOut);
        // Two frames have run and just one penalty is gone, so a rider already wiping out is not
        // charged again.
        EXPECT_EQ(s.Score(), row.wipesOut ? 95000 : 100000);
    }
}

TEST(SurfRider, AWipeoutLastsTwoSecondsThenTheRiderBlinksForThreeAtTheStart) {
    Surf s;
    s.StartRound();
    s.Surfing(0);
    s.rider->Wipeout(false, nullptr);
    ASSERT_TRUE(s.rider->wipingOut);
    // 115 frames are about 1.92 s, just short of the two seconds. The ten that follow reach about
    // 2.08 s, just past them, so the blinking has barely begun to run down from 3.
    s.w.Frames(115);
    EXPECT_TRUE(s.rider->wipingOut);
    s.w.Frames(10);
    EXPECT_FALSE(s.rider->wipingOut);
    EXPECT_NEAR(s.rider->invincibility, 3, 0.2f);
    EXPECT_NEAR(s.rider->transform().position().x, -2, 1e-4);
}

TEST(SurfRider, FruitIsMissedOnAJumpsRisingArcAndTakenWhenFallingBackNearTheWater) {
    Surf s;
    s.StartRound();
    s.Surfing(-1);
    s.rider->HitJump();
    s.w.Frames(3);
    ASSERT_FALSE(s.rider->canInterract);
    // Placed right on the rider, so that the rising arc is the one thing that can keep it from
    // being taken.
    engine::GameObject* fruit = s.Make("Surf_Apple", s.rider->transform().position());
    s.w.Frames(1);
    EXPECT_FALSE(fruit->destroyRequested());
    EXPECT_EQ(s.Score(), 0);
    // Falling back within 0.65 of the water line it takes one.
    ASSERT_TRUE(RunUntil(s, [&] { return s.rider->canInterract; }));
    s.game->speedMultiplier = 0;
    s.Make("Surf_Pear", s.rider->transform().position() + Vector3{0, -0.1f, 0});
    s.w.Frames(1);
    // A fruit taken earlier would have raised the multiplier and the total; exactly 50 shows that
    // this is the first of the round.
    EXPECT_EQ(s.Score(), 50);
}

TEST(SurfRider, ARampLaunchesAndLandingOnOneLaunchesAgain) {
    Surf s;
    s.StartRound();
    s.Surfing(0);
    engine::GameObject* ramp = s.Make("Surf_Ramp", {-2, 0, 0});
    auto* r = ramp->GetComponent<SuftRamp>();
    // Without speed or gravity the ramp stays where the test puts it, so the contacts happen on
    // chosen frames.
    r->speed = r->waveGravity = 0;  // it waits for the rider
    s.w.Frames(1);
    // Put the take-off zone on the rider.
    ramp->transform().SetPosition(
        {-2 - r->rampBoundsOffset.x, 0 - r->rampBoundsOffset.y, 0});
    s.w.Frames(1);
    ASSERT_TRUE(s.rider->jumping);
    EXPECT_EQ(s.Score(), 1000);
    ramp->transform().SetPosition({3, 0, 0});  // out of the way until the rider falls back
    // Falling back onto a ramp's body: a new jump, and 3000 more.
    ASSERT_TRUE(RunUntil(s, [&] { return s.rider->canInterract; }));
    const Vector3 p = s.rider->transform().position();
    // Landing is checked against the ramp's body, a different area from the take-off zone, so
    // another offset lines it up with the rider.
    ramp->transform().SetPosition(
        {p.x - r->bounceOffRampBoundsOffset.x, p.y - r->bounceOffRampBoundsOffset.y, 0});
    s.w.Frames(1);
    // The second ramp in a row counts three times: 1000 + 3000. The rider is on a new rising arc
    // and so out of reach again.
    EXPECT_EQ(s.Score(), 4000);
    EXPECT_FALSE(s.rider->canInterract);
}

TEST(SurfRider, AfterTheTimeTheRiderSurfsOffAndTheResultsShowPastSixteen) {
    Surf s;
    s.StartRound();
    s.Surfing(0);
    s.game->score->number = 1234;
    s.game->gameTime = 0.001f;
    s.w.Frames(1);
    ASSERT_TRUE(s.game->gameOver);
    MinigameScores* table = MinigameScores::Instance.get();
    ASSERT_TRUE(table);
    ASSERT_TRUE(RunUntil(s, [&] {
        // Checked on each poll: the round has to end soon after the rider passes 16, with half a
        // unit left for the distance of the last step.
        EXPECT_TRUE(!s.game->gameStarted || s.rider->transform().position().x <= 16.5f);
        return !s.game->gameStarted;
    }));
    EXPECT_FALSE(table->hidden);
    EXPECT_EQ(table->scores[0], 1234);
    // The result goes to the table on screen and to the save record alike; both were empty, so
    // 1234 comes first.
    EXPECT_EQ(s.w.record().miniGameScoresC[0], 1234);
    EXPECT_TRUE(s.game->hudHidden);
}

TEST(SurfText, APointsTextIsCentredOnItsCharactersRisesAndGoesAfterHalfASecond) {
    Surf s;
    s.StartRound();
    s.game->MakeSurfPoints(-15000, {1, 0, 0});
    ScorePoint* text = s.game->spawnedStuff.back()->GetComponent<ScorePoint>();
    ASSERT_TRUE(text && text->score);
    // "-15000" has six characters, sign included, each 8 / 32 = 0.25 wide: half of 1.5 puts the
    // start at -0.75.
    EXPECT_NEAR(text->score->transform().localPosition().x, -(8 / 32.f) * 6 * 0.5f, 1e-5);
    s.w.Frames(10);
    EXPECT_GT(text->transform().position().y, 0);
    s.w.Frames(25);
    // After 35 frames, about 0.58 s, the object may already be freed, so this asks the list's own
    // reference and not the text pointer from before.
    EXPECT_TRUE(!s.game->spawnedStuff.back() ||
                s.game->spawnedStuff.back()->destroyRequested());
}

TEST(SurfScene, EveryClassIsRegisteredAndTheSceneLoadsWithoutAnError) {
    Surf s;
    s.w.Frames(30);
    // Comparing with an empty list, in place of checking the size, makes a failure print the error
    // lines themselves.
    EXPECT_EQ(s.w.Errors(), std::vector<std::string>{});
    // The names must match the registered spelling exactly, as scene data finds its types by them.
    for (const char* type : {"SurfGameManager", "SurfFuzzle", "SuftPickup", "SuftRamp",
                             "SurfEnemy", "ScorePoint"})
        EXPECT_TRUE(engine::TypeRegistry::Get().Find(type)) << type;
    EXPECT_TRUE(s.game->hudHidden);
    EXPECT_LT(s.rider->transform().position().x, -8);  // off screen before a round
}

}  // namespace
