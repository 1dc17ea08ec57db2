/*
 * Runs the two endless scripts behind the graphics menu. As in the other scenes, Awake lists step
 * names and Act carries out the current one, but here the last step calls Restart instead of
 * raising sceneEnd. Moves and flips come in opposite pairs, so a round ends in the place and
 * facing it began with.
 */
#include "cutscenes/scenes/choose_graphics_actors.h"

void FuzzleActorChooseGraphicsScene::Awake() {
    initalPause = 0;
    actionList = {"Walk", "Stop",  "Pause", "Pause", "FlipX",   "WalkBack",
                  "Stop", "Pause", "Pause", "FlipX", "SceneEnd"};
}

void FuzzleActorChooseGraphicsScene::Act() {
    const std::string& s = GetCurrent();
    if (s == "Walk") {
        Hold(1.75f);
        PlayAnimation(walk, 1.5f);
        MoveTo({2, 0}, true);
    } else if (s == "WalkBack") {
        Hold(1.75f);
        // Uses the forward walk clip, because the "FlipX" before it has already turned the hero
        // round.
        PlayAnimation(walk, 1.5f);
        MoveTo({-2, 0}, true);
    } else if (s == "Stop") {
        Hold(0.1f);
        PlayAnimation(stop, 1);
    } else if (s == "Pause") {
        Hold(0.75f);
    } else if (s == "FlipX") {
        OneFrame();
        FlipX();
    } else if (s == "SceneEnd") {
        Restart();  // this backdrop never ends: it paces again
    }
}

// One round holds for 20: two crossings of 7.5 and two pauses of 2.5.
void ShipActorChooseGraphicsScene::Awake() {
    actionList = {"Move", "FlipX", "Pause", "MoveLeft", "FlipX", "Pause", "Repeat"};
}

void ShipActorChooseGraphicsScene::Act() {
    const std::string& s = GetCurrent();
    if (s == "Move") {
        Hold(7.5f);
        MoveTo({9, 0}, true);
    } else if (s == "MoveLeft") {
        Hold(7.5f);
        MoveTo({-9, 0}, true);
    } else if (s == "FlipX") {
        Hold(0);
        FlipX();
    } else if (s == "Pause") {
        Hold(2.5f);
    } else if (s == "Repeat") {
        Restart();
    }
}
