#pragma once
// Three small dressings of scenes.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// Hides its sprite until `showAfter` seconds of game time have passed.
class ShowAfterTime : public engine::Component {
  public:
    float showAfter = 0;
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override;
    void Update() override;
};

// Scatters copies of a template around itself, one attempt every `rate` seconds of game time.
class SpawnInRadius : public engine::Component {
  public:
    engine::Ref<engine::GameObject> obj;
    engine::Vector3 rotation{0, 0, 0};
    float rate = 1;
    float radius = 1;
    float initalDelay = 0;
    float chanceToSpawn = 1;
    float timer = 0;
    engine::Vector2 spawnPos{0, 0};

    void Start() override;
    void Update() override;

  private:
    bool warned_ = false;
};

// Removes its object unless motion controls are played on a docked console.
class RemoveIfNotMotion : public engine::Component {
  public:
    void Start() override;
};
