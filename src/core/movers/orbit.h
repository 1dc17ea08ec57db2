#pragma once
// Circles around the world point it starts at, by the game's scaled clock.
#include "engine/math/vector.h"
#include "engine/object/component.h"

class Orbit : public engine::Component {
  public:
    float speed = 0.1f;
    float radius = 0.1f;

    void Start() override;
    void Update() override;

  private:
    engine::Vector3 startPosition;
};
