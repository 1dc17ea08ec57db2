#include "player/hero/player_tester.h"

#include <cmath>

#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"

using engine::Time;
using engine::Vector2;

void PlayerTester::OnEnable() {
    inputs_ = InputManager::Instance.get();
}

const PlayerInputs* PlayerTester::playerInputs() const {
    InputManager* m = inputs_.get();
    return m ? m->playerInputs.get() : nullptr;
}

void PlayerTester::Update() {
    float dt = Time::deltaTime;
    // The hero's gravity rule; a slide keeps pulling down the slope as a too steep one does.
    CollisionInfo fall = collisions;
    if (state == "sliding") fall.slidingDownMaxSlope = true;
    FallUnderGravity(velocity, fall, gravity, dt);
    const PlayerInputs* in = playerInputs();
    if (collisions.below && in) {
        if (in->AButton.WasPressed() || in->BButton.WasPressed()) velocity.y = jumpVelocity;
        if (collisions.onSlope && in->DpadDown.WasPressed() && state != "sliding")
            state = "sliding";
    }
    if (state == "sliding") {
        Sliding(velocity);
        if (!collisions.below || !collisions.onSlope) state = "normal";
    }
    Move(velocity * dt, false);
}

void PlayerTester::Sliding(Vector2& v) {
    Vector2 n = collisions.slopeNormal;
    // The angle between the normal and straight up; nothing for a normal too short to tell.
    if (n.magnitude() * Vector2::up().magnitude() < 1e-15f) return;
    float a = SurfaceAngle(n);
    if (a <= 0) return;
    v.x = n.x * std::fabs(v.y) / std::tan(a * engine::mathf::Deg2Rad);
    collisions.slidingDownMaxSlope = true;
}
