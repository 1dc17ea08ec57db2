/*
 * Plays the grass scene from two separate scripts, the hero's and the ship's. Awake lists the step
 * names and Act gives the current one its duration, clip and movement. The hero alone raises
 * sceneEnd, so the ship's crossing has no say in when the scene closes.
 */
#include "cutscenes/scenes/grass_scene_actors.h"

// The Hold times add up to 12.53 before "SceneEnd". Four "FlipX" steps leave the hero facing as it
// did before the panic, and the five short pauses after "Fall" keep the scene open once it has
// dropped.
void FuzzleActorGrassScene::Awake() {
    actionList = {"Pause",        "Walk",          "FreakOut",      "Hop",        "TinyPause",
                  "TinyPause",    "TinyPause",     "TinyPause",     "Determined", "Reverse",
                  "PreJumpPause", "Run",           "Jump",          "AddPludes",  "JumpSurpised",
                  "FreakOut",     "FlipX",         "FreakOutShort", "FlipX",      "FreakOutShort",
                  "FlipX",        "FreakOutShort", "FlipX",         "Fall",       "TinyPause",
                  "TinyPause",    "TinyPause",     "TinyPause",     "TinyPause",  "SceneEnd"};
}

void FuzzleActorGrassScene::Act() {
    const std::string& s = GetCurrent();
    if (s == "Pause") {
        Hold(0.75f);
    } else if (s == "TinyPause") {
        Hold(0.25f);
    } else if (s == "Walk") {
        Hold(2.5f);
        PlayAnimation(walk, 1.5f);
        MoveTo({3.5f, 0}, true);
    } else if (s == "FreakOut") {
        Hold(0.25f);
        PlayAnimation(freakOut, 1);
    } else if (s == "FreakOutShort") {
        Hold(0.16f);
        PlayAnimation(freakOut, 1);
    } else if (s == "Hop") {
        Hold(0.3f);
        PlayAnimation(freakOut, 1);
        Jump({-0.2f, 0}, 0.25f);
    } else if (s == "Determined") {
        Hold(1.1f);
        PlayAnimation(determined, 1);
    } else if (s == "Reverse") {
        Hold(2);
        PlayAnimation(walkBackwards, 1);
        MoveTo({-1, 0}, true);
    } else if (s == "PreJumpPause") {
        Hold(0.5f);
        // Stops the backwards walk left playing by "Reverse"; otherwise the hero would step on the
        // spot before its run.
        StopAnimation();
    } else if (s == "Run") {
        Hold(0.4f);
        PlayAnimation(runDetermined, 2.25f);
        MoveTo({1, 0}, true);
    } else if (s == "Jump") {
        Hold(0.9f);
        PlayAnimation(jump, 1.5f);
        Jump({1.75f, 1.3f}, 1);
    } else if (s == "AddPludes") {
        OneFrame();
        Spawn(pludes, {0, 0.6f, 0}, "pludes");
    } else if (s == "JumpSurpised") {
        Hold(0.3f);
        PlayAnimation(jumpSurprised, 1);
    } else if (s == "FlipX") {
        OneFrame();
        PlayAnimation(freakOut, 1);
        // The clip is asked for again on the turn, so the panic carries on through it.
        FlipX();
    } else if (s == "Fall") {
        Hold(0.55f);
        // The jump ended 1.3 up, so a drop of 3.5 lands 2.2 below the walking height.
        Jump({0, -3.5f}, 1);
    } else if (s == "SceneEnd") {
        sceneEnd = true;
    }
}

void ShipActorGrassScene::Awake() {
    actionList = {"Move"};
}

// A single crossing with no restart: once "Move" is done there is nothing left to do.
void ShipActorGrassScene::Act() {
    if (GetCurrent() == "Move") {
        Hold(5.75f);
        MoveTo({8.2f, 0}, true);
    }
}
