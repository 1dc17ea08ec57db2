#pragma once
// The living backdrop of the graphics-style menu: the hero paces 2 units to and fro and a ship
// crosses 9 units from side to side, both for as long as the scene is open.
#include "cutscenes/actors/actor.h"

namespace engine {
class GameObject;
}

class FuzzleActorChooseGraphicsScene : public Actor {
  public:
    Clip walk, stop, freakOut, walkBackwards, jump, jumpSurprised, determined, runDetermined;
    engine::Ref<engine::GameObject> pludes;

    void Awake() override;
    void Act() override;
};

class ShipActorChooseGraphicsScene : public Actor {
  public:
    void Awake() override;
    void Act() override;
};
