#pragma once
// A butterfly that wanders about where it was placed: it flies to a random point within `range`
// of its start at a random speed, rests a random moment there, and picks the next point.
#include "engine/math/vector.h"
#include "engine/object/component.h"

class Butterfly : public engine::Component {
  public:
    engine::Vector2 startPos;
    engine::Vector2 goalPos;
    float range = 3.5f;
    float maxSpeed = 1;
    float minSpeed = 0.35f;
    float maxPause = 0.5f;
    float minPause = 0.15f;
    float speed = 0;
    float pause = 0;

    void Start() override;
    void Update() override;

    // Within this distance of its goal it picks the next one.
    static constexpr float kArrived = 0.15f;

  private:
    void ChooseGoal();
};
