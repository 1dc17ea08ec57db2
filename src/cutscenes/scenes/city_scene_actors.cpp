/*
 * Plays the city scene from three scripts: the hero, a bomber that crosses three times, and late
 * bombers that dive once. Awake builds each list of step names, and Act turns the current name
 * into a duration, a clip and a movement. Nothing links the scripts at run time; the bombers'
 * waits are matched by hand to the sum of the hero's steps.
 */
#include "cutscenes/scenes/city_scene_actors.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

// In Hold time alone, "DiveRight" begins at 8.12, "Flee" at 14.24 and "SceneEnd" at 20.24. The
// list holds seven "FlipX" steps, an odd number, so the hero is turned round from its starting
// side when it flees left; adding or removing one would make it run backwards.
void FuzzleActorCityScene::Awake() {
    actionList = {
        "JumpIn",        "Land",          "Ganbare",       "FreakOut",      "PreFirstRun",
        "FreakOutShort", "FlipX",         "RunLeftSm",     "RestA",         "FlipX",
        "PreDiveRight",  "MakeDust",      "DiveRight",     "DiveRightLand", "SlideRight",
        "PauseC",        "HopUp",         "Land",          "PauseB",        "FreakOutShort",
        "FlipX",         "FreakOutShort", "FlipX",         "FreakOutShort", "FlipX",
        "FreakOutShort", "FlipX",         "FreakOutShort", "FlipX",         "FreakOutShort",
        "PauseB",        "Flee",          "PauseA",        "PauseA",        "SceneEnd"};
}

// Puts the puff behind the hero: 0.33 to the left when unflipped, to the right when flipped. The
// unflipped case also mirrors the copy. A missing sprite renderer counts as unflipped, and a spawn
// that yields nothing is skipped.
void FuzzleActorCityScene::MakeDust() {
    const engine::SpriteRenderer* s = sr.get();
    const bool flipped = s && s->flipX;
    engine::GameObject* copy = Spawn(dust, {flipped ? 0.33f : -0.33f, 0, 0}, "dust");
    if (copy && !flipped) copy->transform().SetLocalScale({-1, 1, 1});
}

void FuzzleActorCityScene::Act() {
    const std::string& s = GetCurrent();
    if (s == "PauseA") {
        Hold(2);
    } else if (s == "PauseB") {
        Hold(1);
    } else if (s == "PauseC") {
        Hold(1.5f);
    } else if (s == "JumpIn") {
        Hold(1);
        PlayAnimation(jump, 1.5f);
        Jump({3.5f, 0}, 1.5f);
    } else if (s == "Land") {
        Hold(0.3f);
        PlayAnimation(land, 1);
    } else if (s == "Ganbare") {
        Hold(1);
        PlayAnimation(ganbare, 1);
    } else if (s == "FreakOut") {
        Hold(1);
        PlayAnimation(freakOut, 1);
    } else if (s == "FreakOutShort") {
        Hold(0.22f);
        PlayAnimation(freakOut, 1);
    } else if (s == "PreFirstRun") {
        Hold(1.8f);
        PlayAnimation(rest, 1);
    } else if (s == "RestA") {
        Hold(2.1f);
        PlayAnimation(rest, 1);
    } else if (s == "RunLeftSm") {
        Hold(0.45f);
        PlayAnimation(run, 2.5f);
        MoveTo({-1.5f, 0}, true);
    } else if (s == "PreDiveRight") {
        Hold(0.25f);
        PlayAnimation(run, 2.5f);
        MoveTo({1, 0}, true);
    } else if (s == "MakeDust") {
        OneFrame();
        // Comes before "DiveRight" in the list, so the puff is placed where the hero takes off.
        MakeDust();
    } else if (s == "DiveRight") {
        Hold(0.5f);
        PlayAnimation(dive, 1);
        Jump({1.75f, 0}, 0.2f);
    } else if (s == "DiveRightLand") {
        Hold(0.15f);
        PlayAnimation(diveLand, 1);
        Jump({0.25f, 0}, 0.06f);
    } else if (s == "SlideRight") {
        Hold(0.15f);
        MoveTo({0.15f, 0}, true);
    } else if (s == "HopUp") {
        Hold(0.2f);
        PlayAnimation(jump, 1);
        Jump({0, 0}, 0.2f);
    } else if (s == "FlipX") {
        OneFrame();
        FlipX();
    } else if (s == "Flee") {
        Hold(2);
        PlayAnimation(run, 2.5f);
        MoveTo({-8, 0}, true);
    } else if (s == "SceneEnd") {
        sceneEnd = true;
    }
}

// In Hold time the dives begin at 2, 4.75 and 7.75. The last is still under way when the hero
// dives at 8.12.
void BomberActorCityScene::Awake() {
    actionList = {"WaitForEntrance", "DiveRight",   "ShortPause", "FlipX",
                  "DiveLeft",        "MediumPause", "FlipX",      "DiveRight"};
}

void BomberActorCityScene::Act() {
    const std::string& s = GetCurrent();
    if (s == "WaitForEntrance") {
        Hold(2);
    } else if (s == "ShortPause") {
        Hold(1);
    } else if (s == "MediumPause") {
        Hold(1.25f);
    } else if (s == "DiveRight") {
        Hold(1.75f);
        // A negative height bends the arc downwards, so the bomber swoops and comes back up.
        Jump({8, 0}, -1.2f);
    } else if (s == "DiveLeft") {
        Hold(1.75f);
        Jump({-8, 0}, -1.2f);
    } else if (s == "FlipX") {
        OneFrame();
        FlipX();
    }
}

// A draw of 0.5 gives a distance of 9.5 and a height of -1. With diveInTime 0 the wait lies around
// 14.2, give or take 0.25, close to the hero's "Flee" at 14.24.
void BomberActorCityScene2::Awake() {
    variableDist = 8 + 3 * engine::Random::value();
    variableHeight = -2 * engine::Random::value();
    variablePause = diveInTime + 14.2f + engine::Random::Range(-0.25f, 0.25f);
    // Replaces all three drawn values, diveInTime included. The straggler starts at 16.9, after
    // "Flee" is over at 16.24, and its 1.75 dive ends at 18.65, before the scene does.
    if (straggaler) {
        variablePause = 16.9f;
        variableDist = 9;
        variableHeight = -0.25f;
    }
    actionList = {"WaitForEntrance", "DiveLeft"};
}

void BomberActorCityScene2::Act() {
    const std::string& s = GetCurrent();
    if (s == "WaitForEntrance") {
        Hold(variablePause);
    } else if (s == "DiveLeft") {
        Hold(1.75f);
        Jump({-variableDist, 0}, variableHeight);
    }
}
