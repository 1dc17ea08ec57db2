// The shipped scenes' actors, as the scenes place them: where their lists take them and when
// their marked steps begin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cutscene_world.h"
#include "cutscenes/scenes/beach_scene_actors.h"
#include "cutscenes/scenes/choose_graphics_actors.h"
#include "cutscenes/scenes/city_scene_actors.h"
#include "cutscenes/scenes/grass_scene_actors.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Runs until the actor begins step `step` (the index into its list; with `rounds`, until its
// list has started again that often): the lengths of the steps it passed, and the frames.
struct Passed {
    float seconds = 0;
    int steps = 0;
    int frames = 0;
};
// Leaves the actor in the first frame that shows the wanted step. With step 0 and rounds 1 the
// index test is met at once, so the loop runs on rounds alone until the index falls back to the
// start.
Passed RunUntilStep(CutsceneWorld& w, Actor& a, int step, int rounds = 0) {
    Passed p;
    bool running = false;
    // The cap of 2400 frames, 40 s at 60 a second, ends the loop for an actor that never gets
    // there; callers notice by the step count or the index.
    for (int i = 0; i < 60 * 40 && (a.current < step || rounds > 0) && a.enabled(); ++i) {
        // Frames spent in the initial pause are not counted, since they belong to no step. The
        // pause is looked at before the frame, so counting starts with the first frame that begins
        // without one.
        running = running || a.initalPause <= 0;
        const int before = a.current;
        w.rt.Step();
        if (running) ++p.frames;
        // The index is negative until the list starts, so entering step 0 does not count as
        // passing a step.
        if (a.current != before && before >= 0) {
            // Relies on actionTime still holding the length of the step just finished when the
            // index changes. One-frame steps carry a negative length, which must count as 0 here.
            p.seconds += std::max(a.actionTime, 0.0f);
            ++p.steps;
            if (a.current < before) --rounds;
        }
    }
    return p;
}

// Each step lasts its length and one frame more, plus less than a frame of rounding.
void ExpectFramesFit(const Passed& p) {
    // For 6.7 s in 11 steps this allows 402 + 11 - 1 = 412 up to 402 + 22 + 1 = 425 frames. Adding
    // 0.5 before the cast rounds to the nearest frame instead of cutting off.
    EXPECT_GE(p.frames, static_cast<int>(p.seconds * 60 + 0.5f) + p.steps - 1);
    EXPECT_LE(p.frames, static_cast<int>(p.seconds * 60 + 0.5f) + 2 * p.steps + 1);
}

TEST(ActorScenes, TheChooseGraphicsHeroIsBackWhereItStartedFacingTheSameWayAfterOneRound) {
    CutsceneWorld w;
    ASSERT_TRUE(w.Load("Choose Graphics Scene"));
    auto* hero = w.Find<FuzzleActorChooseGraphicsScene>("Backdrop Fuzzle");
    ASSERT_NE(hero, nullptr);
    // Position and facing are taken before any frame runs, as the first one already walks.
    const engine::Vector3 start = hero->transform().position();
    const bool facing = hero->GetComponent<engine::SpriteRenderer>()->flipX;
    // No pause: the first frame walks. One round is 6.7 s plus a frame for each of 11 steps.
    w.rt.Step();
    EXPECT_EQ(hero->current, 0);
    EXPECT_EQ(hero->initalPause, 0);
    const Passed round = RunUntilStep(w, *hero, 0, 1);
    EXPECT_NEAR(round.seconds, 6.7f, 1e-4f);
    EXPECT_EQ(round.steps, 11);
    ExpectFramesFit(round);
    EXPECT_EQ(hero->current, 0) << "the round starts again";
    EXPECT_NEAR(hero->transform().position().x, start.x, 1e-4f);
    EXPECT_EQ(hero->GetComponent<engine::SpriteRenderer>()->flipX, facing);
    EXPECT_FALSE(hero->sceneEnd) << "the backdrop never ends its scene";
}

TEST(ActorScenes, TheGrassHeroEndsOffItsStartByItsMovesAndRaisesTheSceneEnd) {
    CutsceneWorld w;
    ASSERT_TRUE(w.Load("Grass Zone"));
    auto* hero = w.Find<FuzzleActorGrassScene>("Fuzzle");
    ASSERT_NE(hero, nullptr);
    const engine::Vector3 start = hero->transform().position();
    // Stops in the frame that raises the flag, so the position read below is the one at the scene
    // end. After 20 s without it the assertion fails instead of the loop hanging.
    for (int i = 0; i < 60 * 20 && !hero->sceneEnd; ++i) w.rt.Step();
    ASSERT_TRUE(hero->sceneEnd);
    const engine::Vector3 end = hero->transform().position();
    EXPECT_NEAR(end.x - start.x, 5.05f, 1e-3f);
    EXPECT_NEAR(end.y - start.y, -2.2f, 1e-3f);
}

TEST(ActorScenes, MarkedStepsBeginOnTimeIntoTheirLists) {
    struct Row {
        const char* scene;
        const char* step;
        int index;
        float seconds;  // into the list, before a frame for each step before it
    } rows[] = {
        {"beach", "Hit", 38, 14.25f},
        {"beach", "SceneEnd", 44, 17.25f},
        {"City Zone", "Flee", 31, 14.24f},
        {"City Zone", "SceneEnd", 34, 20.24f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " " + row.step);
        CutsceneWorld fresh;
        ASSERT_TRUE(fresh.Load(row.scene));
        Actor* hero = fresh.Find<FuzzleActorBeachScene>("Fuzzle");
        // The two scenes use different actor types under the same object name, so the second type
        // is tried when the first finds nothing.
        if (!hero) hero = fresh.Find<FuzzleActorCityScene>("Fuzzle");
        ASSERT_NE(hero, nullptr);
        // Ties the index to the step's name, so an edited list fails here and not as a puzzling
        // time difference. at() throws on an index past the end.
        ASSERT_EQ(hero->actionList.at(row.index), row.step);
        const Passed p = RunUntilStep(fresh, *hero, row.index);
        EXPECT_EQ(p.steps, row.index);
        EXPECT_NEAR(p.seconds, row.seconds, 1e-3f);
        ExpectFramesFit(p);
    }
}

TEST(ActorScenes, APirateJumpsInTowardsTheSignOfItsDirectionAndLeavesAgainstIt) {
    struct Row {
        float direction;
        // Direction 0 is the odd case: it jumps in by 2 like a positive one, but its leap away
        // goes nowhere. With -1 the pirate lands at -2 and ends at -2 + 4 = 2.
        float in, out;  // x offsets of the jump in and of the leap away
    } rows[] = {{-1, -2, 4}, {0, 2, 0}, {1, 2, -4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.direction);
        CutsceneWorld fresh;
        ASSERT_TRUE(fresh.Load("beach"));
        auto* pirate = fresh.Find<BeachPirateAactor>("Pirate");
        ASSERT_NE(pirate, nullptr);
        pirate->jumpInDirection = row.direction;
        pirate->_initalPause = 0;
        pirate->_dalayToHit = 0;
        const float x0 = pirate->transform().position().x;
        RunUntilStep(fresh, *pirate, 2);
        EXPECT_NEAR(pirate->transform().position().x - x0, row.in, 1e-4f);
        for (int i = 0; i < 60 * 5 && pirate->enabled(); ++i) fresh.rt.Step();
        EXPECT_NEAR(pirate->transform().position().x - x0, row.in + row.out, 1e-4f);
    }
}

TEST(ActorScenes, LateBombersDrawTheirDiveAndTheStragglerKeepsItsOwn) {
    CutsceneWorld w;
    ASSERT_TRUE(w.Load("City Zone"));
    int late = 0, stragglers = 0;
    for (auto* b : engine::World::Current().FindObjectsOfType<BomberActorCityScene2>(true)) {
        ++late;
        SCOPED_TRACE(b->gameObject().name);
        if (b->straggaler) {
            ++stragglers;
            EXPECT_FLOAT_EQ(b->variablePause, 16.9f);
            EXPECT_FLOAT_EQ(b->variableDist, 9);
            EXPECT_FLOAT_EQ(b->variableHeight, -0.25f);
            continue;
        }
        EXPECT_GE(b->variableDist, 8);
        EXPECT_LE(b->variableDist, 11);
        EXPECT_LE(b->variableHeight, 0);
        EXPECT_GE(b->variableHeight, -2);
        EXPECT_NEAR(b->variablePause, b->diveInTime + 14.2f, 0.25f + 1e-5f);
    }
    // Without these counts a search that found no bombers would pass, since the checks above sit
    // inside the loop. Two late ones with a single straggler mean at least one drew its values.
    EXPECT_GE(late, 2);
    EXPECT_EQ(stragglers, 1);
}

TEST(ActorScenes, TheCityHerosDustLiesBehindItWhicheverWayItFaces) {
    CutsceneWorld w;
    ASSERT_TRUE(w.Load("City Zone"));
    auto* hero = w.Find<FuzzleActorCityScene>("Fuzzle");
    ASSERT_NE(hero, nullptr);
    w.rt.Step();
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        // No frame runs between setting the flip and measuring, so the actor's own steps can
        // neither turn nor move the hero in between.
        hero->GetComponent<engine::SpriteRenderer>()->flipX = flipped;
        hero->MakeDust();
        engine::GameObject* dust = nullptr;
        for (auto* r : engine::World::Current().FindObjectsOfType<engine::SpriteRenderer>())
            if (r->gameObject().name == "City_Dust(Clone)") dust = &r->gameObject();
        ASSERT_NE(dust, nullptr);
        const float dx = dust->transform().position().x - hero->transform().position().x;
        EXPECT_NEAR(dx, flipped ? 0.33f : -0.33f, 1e-5f);
        EXPECT_EQ(dust->transform().localScale().x, flipped ? 1 : -1);
        // Renamed so that the second pass cannot pick up the first pass's dust, whose offset and
        // scale belong to the other facing.
        dust->name = "old dust";
    }
}

}  // namespace
