// The treasure-cat game in its shipped scene: the round's spawning, the cats' choices, speeds and
// taps, the treasures' bounce, drift and edges, the end tally, and the faults mended on the way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/cursor/game_cursor.h"
#include "engine/math/random.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "minigame_world.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/treasure/coin_game_manager.h"
#include "minigames/treasure/pirate_treasure.h"
#include "minigames/treasure/treasure_cat.h"
#include "text/hud/number.h"

namespace {

using engine::Vector3;

// The fixture holds the loaded scene and the two singletons that the tests drive. The world is
// declared first because members are built in that order: the scene has to exist before the
// Instance pointers are read.
struct Treasures {
    MinigameWorld w{"Minigame A"};
    CoinGameManager* game = CoinGameManager::Instance.get();
    MinigameTreasureList* list = MinigameTreasureList::Instance.get();

    // The round is started through the play button's flag and one frame of the world, so the game
    // goes through its own start. An ASSERT here returns from this helper only; the failure is
    // recorded, but the calling test runs on.
    void StartRound() {
        ASSERT_TRUE(game && list && MinigameMenuPlay::Instance);
        MinigameMenuPlay::Instance->readyForPlay = true;
        w.Frames(1);
        ASSERT_TRUE(game->gameStarted);
    }
    // A treasure of the scene's kind lying on the field.
    PirateTreasure* Lay(engine::GameObject* kind, Vector3 at) {
        // The tests run at least one frame after laying before they read the list's count.
        engine::GameObject* made = engine::Instantiate(*kind, at);
        return made->GetComponent<PirateTreasure>();
    }
    // A cat set up by the manager, then put where the test wants it.
    TreasureCat* Cat(Vector3 at, const std::string& state) {
        // SpawnCat chooses a state and perhaps a treasure at random, so both are overridden
        // afterwards. The treasure object is destroyed before the reference is dropped, otherwise
        // it would stay behind in the scene.
        game->SpawnCat();
        TreasureCat* c = game->cats.back().get();
        c->transform().SetPosition(at);
        c->state = state;
        c->stopped = false;
        if (c->hasGem && c->treasure) engine::Destroy(&c->treasure->gameObject());
        c->hasGem = false;
        c->treasure.reset();
        return c;
    }
    // A click on the world point `at`, played over the next frames.
    void ClickAt(Vector3 at) {
        // The cast cuts the screen position down to whole pixels, so a click may land up to a
        // pixel beside the point. The pointer arrives two frames before the press, and the four
        // frames run cover script frames 0 to 3, release included.
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        w.Input("frame 0 mouse move " + std::to_string(static_cast<int>(s.x)) + " " +
                std::to_string(static_cast<int>(s.y)) +
                "\nframe 2 mouse down Left\nframe 3 mouse up Left\n");
        w.Frames(4);
    }
};

// Dividing a zero vector by its length gives NaN, which this check catches.
bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// gameTime counts down, so 60 is the start of the round and 0 its end. The chance grows almost
// eightfold between them and is proportional to catSpawnTimer: half the timer gives half the
// chance.
TEST(TreasureRound, SpawnChanceGrowsOverTheRoundFromItsStartToItsEnd) {
    Treasures t;
    ASSERT_TRUE(t.game);
    t.game->catSpawnTimer = 1;
    t.game->gameTime = 60;
    EXPECT_NEAR(t.game->SpawnChance(), 0.0126f, 1e-6);
    t.game->gameTime = 0;
    EXPECT_NEAR(t.game->SpawnChance(), 0.09765f, 1e-6);
    t.game->catSpawnTimer = 0.5f;
    EXPECT_NEAR(t.game->SpawnChance(), 0.09765f / 2, 1e-6);
}

TEST(TreasureRound, AtMostSixCatsAreMadeAndAGoneOneIsSetUpAgain) {
    Treasures t;
    t.StartRound();
    // Nine calls against a limit of six, so the last ones must add nothing.
    for (int i = 0; i < 9; ++i) t.game->SpawnCat();
    t.w.Frames(1);
    ASSERT_EQ(t.game->cats.size(), 6u);
    // Objects in the world are counted besides the list, which would reveal a cat that was made
    // but never listed. Templates are skipped because they carry the component without being in
    // play.
    int objects = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->isTemplate() && go->GetComponent<TreasureCat>()) ++objects;
    EXPECT_EQ(objects, 6);
    TreasureCat* gone = t.game->cats[2].get();
    // Escape disables the cat and leaves it in the list. Taking one from the middle shows that
    // SpawnCat looks for the disabled cat instead of reusing the last.
    gone->Escape();
    EXPECT_FALSE(gone->enabled());
    t.game->SpawnCat();
    EXPECT_EQ(t.game->cats.size(), 6u);
    EXPECT_TRUE(gone->enabled());
    EXPECT_NEAR(std::fabs(gone->transform().position().x), 4.2f, 0.25f);  // a border spot
}

TEST(TreasureRound, ANewCatCarriesByTheFieldsCountPeeksThreeTimesInTenAndTakesTheQualitysKind) {
    Treasures t;
    t.StartRound();
    // Seven lie on the field: one new cat in 0.21 carries; three in ten of the others peek.
    for (int i = 0; i < 7; ++i) t.Lay(t.game->coin.get(), {-2.f + i * 0.5f, 0, 0});
    t.w.Frames(1);
    ASSERT_EQ(t.list->Count(), 7);
    t.game->SpawnCat();
    TreasureCat* c = t.game->cats.back().get();
    // The seed makes the 3000 draws repeat on every run. The tolerances below are still wide
    // enough for chance: about 630 cats carry, and 0.025 is over three standard errors of that
    // share.
    engine::Random::InitState(63);
    const int n = 3000;
    int carried = 0, peeked = 0;
    std::vector<int> kinds(4);
    const std::vector<engine::GameObject*> templates = {t.game->coin.get(), t.game->greenGem.get(),
                                                         t.game->blueGem.get(),
                                                         t.game->redGem.get()};
    for (int i = 0; i < n; ++i) {
        // One cat is set up again and again, so the limit on cats plays no part in the sample.
        t.game->SetupCat(*c, 4.2f, 0);
        if (c->state == "peek") ++peeked;
        if (c->state == "crossScreen") {
            ++carried;
            const int points = c->treasure->points;
            // A treasure is a copy of its template, so its kind is recognised by its points. This
            // needs the four templates to have different points.
            for (size_t k = 0; k < 4; ++k)
                if (templates[k]->GetComponent<PirateTreasure>()->points == points) ++kinds[k];
            // Each treasure is destroyed once counted, so that hundreds of them don't pile up on
            // the field.
            engine::Destroy(&c->treasure->gameObject());
        }
    }
    EXPECT_NEAR(carried / double(n), 0.21, 0.025);
    // Peeking is measured among the cats without a treasure only, hence n - carried as the base.
    EXPECT_NEAR(peeked / double(n - carried), 0.3, 0.03);
    // The quality (0 to 0.6) splits at 0.25, 0.4 and 0.53.
    const double shares[] = {0.25 / 0.6, 0.15 / 0.6, 0.13 / 0.6, 0.07 / 0.6};
    // Each share is the width of its band over 0.6. Of 630 carriers that makes about 262 coins,
    // 157 green, 136 blue and 73 red gems.
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(kinds[k] / double(carried), shares[k], 0.05) << k;
    EXPECT_TRUE(t.w.log.ContainsSubstring("GEM CHANCE: 0.21 : "));
    // With the field empty every new cat carries.
    t.list->ClearTreasure();
    t.w.Frames(1);
    for (int i = 0; i < 20; ++i) {
        t.game->SetupCat(*c, -4.2f, 1);
        EXPECT_EQ(c->state, "crossScreen");
        engine::Destroy(&c->treasure->gameObject());
    }
}

// Each threshold passed adds 0.12, and the count must exceed it: 2 treasures give nothing, 3 give
// 0.12, and 5 are past both two and four, so 0.24. Beyond ten the bonus stays at 0.6, as the row
// with 14 shows.
TEST(TreasureRound, ACatRunsFasterPastTwoFourSixEightAndTenTreasures) {
    Treasures t;
    t.StartRound();
    TreasureCat* c = t.Cat({0, 0, 0}, "flee");
    struct Row {
        int treasures;
        float bonus;
    };
    int laid = 0;
    for (Row row : {Row{2, 0}, Row{3, 0.12f}, Row{5, 0.24f}, Row{7, 0.36f}, Row{9, 0.48f},
                    Row{11, 0.6f}, Row{14, 0.6f}}) {
        // The count laid carries over between rows, so each row only tops up the field; the rows
        // must therefore stay in ascending order.
        for (; laid < row.treasures; ++laid) t.Lay(t.game->coin.get(), {0, -2, 0});
        t.w.Frames(1);
        // Starting from zero leaves the bonus alone in speed, without the cat's own pace or an
        // earlier row's result.
        c->speed = 0;
        c->MoreGemsMeansFaster();
        EXPECT_NEAR(c->speed, row.bonus, 1e-5) << row.treasures;
    }
}

TEST(TreasureRound, ATapScoresFiftyAndDropsTheTreasureButAStunnedCatScoresNothing) {
    Treasures t;
    t.StartRound();
    t.game->maxCats = 1;  // the round spawns no other cat to get in the way
    TreasureCat* c = t.Cat({1, 0.5f, 0}, "crossScreen");
    PirateTreasure* gem = t.Lay(t.game->redGem.get(), {1, 0.5f, 0});
    c->CarryTreasure(gem);
    c->destinaiton = {1, 0.5f};  // it stands still for the test
    t.ClickAt({1, 0.5f, 0});
    EXPECT_EQ(t.game->score, 50);
    EXPECT_EQ(c->state, "hit");
    EXPECT_FALSE(c->hasGem);
    EXPECT_FALSE(gem->carriedBy);
    // The sum is positive both at the moment of launch, when the height may still be 0, and once
    // the gem is in the air.
    EXPECT_GT(gem->zVelocity + gem->zHeight, 0);  // it jumps off
    // Tapped again while stunned: nothing, and the stun starts over.
    t.ClickAt(c->transform().position());
    EXPECT_EQ(t.game->score, 50);
    EXPECT_EQ(c->state, "hit");
    // Once it flees, a tap scores again.
    t.w.Frames(20);
    ASSERT_EQ(c->state, "flee");
    // A running cat would leave the spot during the two frames between the pointer's arrival and
    // the press.
    c->stopped = true;
    t.ClickAt(c->transform().position());
    EXPECT_EQ(t.game->score, 100);
    // A miss scores nothing.
    t.ClickAt({-3, -3, 0});
    EXPECT_EQ(t.game->score, 100);
}

// Thrown up at 6, the treasure should leave the ground at roughly 3.18, 1.69 and 0.89; the next
// would be 0.47, which is under 0.8, so it rests. All this takes about a second and a half of the
// four seconds run.
TEST(TreasureTally, ADroppedTreasureKeepsHalfItsSpeedAtEachBounceAndRestsBelowPointEight) {
    Treasures t;
    PirateTreasure* gem = t.Lay(t.game->coin.get(), {0, 0, 0});
    t.w.Frames(1);
    gem->zVelocity = 6;
    gem->xyDir = {0, 0};
    std::vector<float> bounces;
    float before = 0;
    for (int i = 0; i < 240; ++i) {
        before = gem->zVelocity;
        t.w.Frames(1);
        // The drift is cleared after every frame, so only the vertical motion is under test.
        gem->xyDir = {0, 0};
        // A landing is a frame that began falling and ended at height 0 without falling. At rest
        // the earlier speed is 0, so no further landing is recorded.
        if (before < 0 && gem->zVelocity >= 0 && gem->zHeight == 0) {
            bounces.push_back(gem->zVelocity);
            // The speed kept is 0.53 of the speed it hit the ground with (within a frame's
            // fall); under 0.8 it rests.
            const float kept = -before * 0.53f;
            const float slack = 16 * 0.53f / 60 + 1e-3f;
            if (gem->zVelocity == 0)
                EXPECT_LT(kept, 0.8f + slack);
            else
                EXPECT_NEAR(gem->zVelocity, kept, slack);
        }
    }
    ASSERT_GE(bounces.size(), 2u);
    EXPECT_EQ(bounces.back(), 0);  // the last one leaves it at rest
    for (size_t i = 0; i + 1 < bounces.size(); ++i) EXPECT_GE(bounces[i], 0.8f);
    EXPECT_FALSE(gem->moving);
    EXPECT_EQ(gem->zHeight, 0);
}

TEST(TreasureTally, ATreasureDriftsAtItsVectorTimesItsLengthAndTurnsBackAtTheEdges) {
    Treasures t;
    struct Row {
        const char* name;
        Vector3 from;
        engine::Vector2 dir;
        engine::Vector2 expectDirSign;
    };
    for (Row row : {Row{"open ground", {0, 0, 0}, {0.5f, 0}, {1, 0}},
                    Row{"the right edge", {3.54f, 0, 0}, {1, 0}, {-1, 0}},
                    Row{"the left edge", {-3.54f, 0, 0}, {-1, 0}, {1, 0}},
                    Row{"the top edge", {0, 2.99f, 0}, {0, 1}, {0, -1}},
                    Row{"the bottom edge", {0, -3.24f, 0}, {0, -1}, {0, 1}}}) {
        SCOPED_TRACE(row.name);
        PirateTreasure* gem = t.Lay(t.game->coin.get(), row.from);
        t.w.Frames(1);
        // The frame after laying may already have moved the treasure, so it is put back before the
        // measured drift begins.
        gem->transform().SetPosition(row.from);
        gem->moving = true;
        gem->xyDir = row.dir;
        const float t0 = engine::Time::time;
        t.w.Frames(60);
        const float dt = engine::Time::time - t0;
        const Vector3 p = gem->transform().position();
        // Only the open-ground row meets this condition; the others turn at an edge, or do not
        // move along x.
        if (row.expectDirSign.x > 0 && row.from.x == 0) {
            EXPECT_NEAR(p.x, 0.25f * dt, 1e-3);  // 0.5 long: 0.25 units a second
        }
        EXPECT_GE(p.x, -3.55f - 1e-3);
        EXPECT_LE(p.x, 3.55f + 1e-3);
        EXPECT_GE(p.y, -3.25f - 1e-3);
        EXPECT_LE(p.y, 3.f + 1e-3);
        // Only "greater than zero" is compared, so an axis without motion counts the same as a
        // negative one.
        EXPECT_EQ(gem->xyDir.x > 0, row.expectDirSign.x > 0);
        EXPECT_EQ(gem->xyDir.y > 0, row.expectDirSign.y > 0);
        engine::Destroy(&gem->gameObject());
    }
}

TEST(TreasureTally, TwoSecondsThenATreasureEachTenthThenTwoSecondsAndTheTimeRefillsIn30Frames) {
    Treasures t;
    t.StartRound();
    t.game->maxCats = 0;
    const std::vector<engine::GameObject*> kinds = {t.game->coin.get(), t.game->redGem.get(),
                                                    t.game->blueGem.get()};
    for (size_t i = 0; i < kinds.size(); ++i) t.Lay(kinds[i], {-1.f + i, 0, 0});
    t.game->score = 150;
    // So little time is left that the next frame ends the round.
    t.game->gameTime = 0.001f;
    t.w.Frames(1);
    ASSERT_TRUE(t.game->gameEnd);
    const float end = engine::Time::time;
    std::vector<float> counted;
    int last = t.list->Count();
    ASSERT_EQ(last, 3);
    std::vector<int> shown;
    float refillStart = -1;
    // The whole tally needs under five seconds; the limit of 600 frames keeps a stuck one from
    // looping forever.
    for (int i = 0; i < 600 && t.game->gameEnd; ++i) {
        t.w.Frames(1);
        if (t.list->Count() != last) {
            counted.push_back(engine::Time::time - end);
            last = t.list->Count();
        }
        // The time stays at 0 while treasures are counted, so its first positive value marks the
        // start of the refill.
        if (t.game->gameTime > 0 && refillStart < 0) refillStart = engine::Time::time - end;
        if (t.game->gameTime > 0) shown.push_back(t.game->gameTimer->number);
    }
    ASSERT_EQ(counted.size(), 3u);
    const float frame = 1 / 60.f + 1e-3f;
    EXPECT_NEAR(counted[0], 2.f, 2 * frame);
    EXPECT_NEAR(counted[1] - counted[0], 0.1f, frame);
    EXPECT_NEAR(counted[2] - counted[1], 0.1f, frame);
    EXPECT_NEAR(refillStart - counted[2], 2.f, 2 * frame);
    // 0 to 60 by 2 a frame, then the table.
    ASSERT_GE(shown.size(), 30u);
    EXPECT_EQ(shown[0], 2);
    // The thirtieth frame of the refill shows 2 * 30 = 60.
    EXPECT_EQ(shown[29], 60);
    EXPECT_FALSE(t.game->gameEnd);
    MinigameScores* table = MinigameScores::Instance.get();
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->hidden);
    // The round's 150 and the three treasures make 6250, which must reach both the table and the
    // save record before the score returns to 0.
    EXPECT_EQ(table->scores[0], 150 + 100 + 4000 + 2000);
    EXPECT_EQ(t.w.record().miniGameScoresA[0], 150 + 100 + 4000 + 2000);
    EXPECT_EQ(t.game->score, 0);
    EXPECT_FALSE(t.game->gameStarted);
}

// 2.5 shows as 2 and 3.5 as 4, where rounding halves up would show 3 for the first.
TEST(TreasureTally, TheTimeShowsRoundedHalvesToEven) {
    Treasures t;
    for (auto [time, shown] : {std::pair{2.5f, 2}, {3.5f, 4}, {2.49f, 2}, {59.6f, 60}}) {
        t.game->gameTime = time;
        t.game->DisplayTime();
        EXPECT_EQ(t.game->gameTimer->number, shown) << time;
    }
}

// ---- faults mended

TEST(TreasureFaults, ACatInGetTreasureWithoutATreasureLooksAgain) {
    Treasures t;
    t.StartRound();
    t.game->maxCats = 1;
    TreasureCat* c = t.Cat({2, 0, 0}, "getTreasure");
    // The cat changes state once a frame: first it gives up the missing treasure, then it finds
    // none on the empty field and crosses without one.
    t.w.Frames(1);
    EXPECT_EQ(c->state, "findTreasure");
    t.w.Frames(1);
    EXPECT_EQ(c->state, "crossScreenNoCoin");
    EXPECT_TRUE(Finite(c->moveDir));
}

TEST(TreasureFaults, AfterAnAbandonNoCatCarriesADestroyedTreasureItLetsGoAndRunsOff) {
    Treasures t;
    t.StartRound();
    t.game->maxCats = 1;
    TreasureCat* c = t.Cat({0.5f, 0, 0}, "crossScreen");
    c->CarryTreasure(t.Lay(t.game->blueGem.get(), {0.5f, 0, 0}));
    t.w.Frames(2);
    ASSERT_TRUE(c->hasGem);
    MinigameMenu::Instance->endGameRequest = true;
    // Two frames give the round time to end and the cat time to notice that its treasure is gone.
    t.w.Frames(2);
    EXPECT_FALSE(t.game->gameStarted);
    EXPECT_FALSE(c->hasGem);
    EXPECT_FALSE(c->treasure);
    EXPECT_EQ(c->state, "flee");
    for (int i = 0; i < 300 && c->enabled(); ++i) t.w.Frames(1);
    EXPECT_FALSE(c->enabled());  // it ran off the field
}

TEST(TreasureFaults, NoPressCountsOutsideARoundSoLeftoverCatsScoreNothing) {
    struct Row {
        const char* name;
        bool abandon;  // the round is ended from the pause menu, else its time runs out
    };
    for (Row row : {Row{"a press in the round's last frame, then the tally", false},
                    Row{"an abandoned round", true}}) {
        SCOPED_TRACE(row.name);
        Treasures t;
        t.StartRound();
        t.game->maxCats = 1;
        TreasureCat* c = t.Cat({-1, 1, 0}, "flee");
        c->destinaiton = {-1, 1};
        c->hitFleeSpeed = 0;  // a tapped cat stays under the pointer
        if (row.abandon) {
            MinigameMenu::Instance->endGameRequest = true;
            t.w.Frames(1);
            ASSERT_FALSE(t.game->gameStarted);
        } else {
            // The time runs out in the frame the button goes down (the third of the click).
            t.game->gameTime = 2.5f * engine::Time::deltaTime;
        }
        t.ClickAt({-1, 1, 0});
        const int scored = row.abandon ? 0 : 50;
        EXPECT_EQ(t.game->score, scored);
        // The pointer stays on the cat: no later frame counts as a press.
        t.w.Frames(90);
        EXPECT_FALSE(t.game->clickOccured);
        EXPECT_EQ(t.game->score, scored);  // the tally has not ended yet
        t.game->ResetGame();
        t.StartRound();
        EXPECT_EQ(t.game->score, 0);
    }
}

// With the destination equal to the position the distance is zero, so a direction worked out from
// it could become NaN and spread to the position. The test starts from a valid moveDir and checks
// both.
TEST(TreasureFaults, ACatOnItsDestinationStaysPut) {
    Treasures t;
    t.StartRound();
    t.game->maxCats = 1;
    TreasureCat* c = t.Cat({1, 1, 0}, "flee");
    c->destinaiton = {1, 1};
    c->moveDir = {1, 0};
    t.w.Frames(3);
    EXPECT_TRUE(Finite(c->moveDir));
    const Vector3 p = c->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
}

TEST(TreasureScene, EveryClassIsRegisteredAndTheSceneLoadsWithoutAnError) {
    Treasures t;
    t.w.Frames(30);
    // Comparing with an empty list, not just a count, makes a failure print the error messages
    // themselves.
    EXPECT_EQ(t.w.Errors(), std::vector<std::string>{});
    for (const char* type : {"CoinGameManager", "TreasureCat", "PirateTreasure",
                             "MinigameTreasureList", "MiniGameEnd", "CoinCat"})
        EXPECT_TRUE(engine::TypeRegistry::Get().Find(type)) << type;
    EXPECT_TRUE(t.game->hudHidden);
    EXPECT_TRUE(MinigameWorld::First<MiniGameEnd>());
}

}  // namespace
