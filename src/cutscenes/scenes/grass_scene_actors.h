#pragma once
// The grass interstitial: the hero walks in, panics, backs off, runs and jumps, then drops out
// of sight while a ship sails past. The hero's "SceneEnd" ends the scene.
#include "cutscenes/actors/actor.h"

namespace engine {
class GameObject;
}

class FuzzleActorGrassScene : public Actor {
  public:
    Clip walk, freakOut, walkBackwards, jump, jumpSurprised, determined, runDetermined;
    engine::Ref<engine::GameObject> pludes;  // the puff shown above the hero's head

    void Awake() override;
    void Act() override;
};

class ShipActorGrassScene : public Actor {
  public:
    void Awake() override;
    void Act() override;
};
