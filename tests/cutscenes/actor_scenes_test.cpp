// The shipped scenes' actors, as the scenes place them: where their lists take them and when
// their marked steps begin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cutscene_world.h"
#include "cutscenes/scenes/beach_scene_actors.h"
#include "cutscenes/scenes/choose_graphics_actors.h"
#include "cutscenes/scenes/city_scene_actors.h"
#include "cutscenes/scenes/grass_scene_actors.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Seconds from the actor's first step until `step` (the index into its list) begins.
float SecondsUntilStep(CutsceneWorld& w, Actor& a, int step) {
    int frames = 0;
    bool running = false;
    for (int i = 0; i < 60 * 40 && a.current < step; ++i) {
        running = running || a.initalPause <= 0;
        w.rt.Step();
        if (running) ++frames;
    }
    return frames * kFrame;
}

TEST(ActorScenes, TheChooseGraphicsHeroIsBackWhereItStartedFacingTheSameWayAfterOneRound) {
    CutsceneWorld w;
    ASSERT_TRUE(w.Load("Choose Graphics Scene"));
    auto* hero = w.Find<FuzzleActorChooseGraphicsScene>("Backdrop Fuzzle");
    ASSERT_NE(hero, nullptr);
    const engine::Vector3 start = hero->transform().position();
    const bool facing = hero->GetComponent<engine::SpriteRenderer>()->flipX;
    // No pause: the first frame walks. One round is 6.7 s plus a frame for each of 11 steps.
    w.rt.Step();
    EXPECT_EQ(hero->current, 0);
    EXPECT_EQ(hero->initalPause, 0);
    EXPECT_NEAR(SecondsUntilStep(w, *hero, 11), 6.7f + 11 * kFrame, 3 * kFrame);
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
        if (!hero) hero = fresh.Find<FuzzleActorCityScene>("Fuzzle");
        ASSERT_NE(hero, nullptr);
        ASSERT_EQ(hero->actionList.at(row.index), row.step);
        EXPECT_NEAR(SecondsUntilStep(fresh, *hero, row.index), row.seconds + row.index * kFrame,
                    3 * kFrame);
    }
}

TEST(ActorScenes, APirateJumpsInTowardsTheSignOfItsDirectionAndLeavesAgainstIt) {
    struct Row {
        float direction;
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
        SecondsUntilStep(fresh, *pirate, 2);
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
        hero->GetComponent<engine::SpriteRenderer>()->flipX = flipped;
        hero->MakeDust();
        engine::GameObject* dust = nullptr;
        for (auto* r : engine::World::Current().FindObjectsOfType<engine::SpriteRenderer>())
            if (r->gameObject().name == "City_Dust(Clone)") dust = &r->gameObject();
        ASSERT_NE(dust, nullptr);
        const float dx = dust->transform().position().x - hero->transform().position().x;
        EXPECT_NEAR(dx, flipped ? 0.33f : -0.33f, 1e-5f);
        EXPECT_EQ(dust->transform().localScale().x, flipped ? 1 : -1);
        dust->name = "old dust";
    }
}

}  // namespace
