#pragma once
// A test body for the collision mover that a developer steers with a gamepad to try jumps and
// slope sliding: the hero's gravity rule without his state machine, walking or contacts.
#include <string>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "player/movement/controller_2d.h"

class InputManager;
class PlayerInputs;

class PlayerTester : public Controller2D {
  public:
    float jumpVelocity = 3;
    // Added to the vertical speed each second: a falling body needs a negative value.
    float gravity = 1;
    engine::Vector2 velocity;
    std::string state = "normal";  // "normal" or "sliding"

    PlayerTester() = default;
    PlayerTester(const PlayerTester&) = default;

    void OnEnable() override;
    void Update() override;

    void Jump() { velocity.y = jumpVelocity; }
    void Sliding(engine::Vector2& velocity);
    // The input manager's named controls, taken when enabled (null without them).
    const PlayerInputs* playerInputs() const;

  private:
    engine::Ref<InputManager> inputs_;
};
