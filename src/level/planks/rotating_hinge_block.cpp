/*
 * Tips a plank like a balance and brings it back to level. In a running frame Hinge builds one
 * number, rotChange: TryToZeroOut sets it to the levelling pull, PassengerApplyForce adds the
 * passengers' weight, and RayHit may alter it before it turns the plank. That order matters,
 * because TryToZeroOut overwrites rotChange.
 */
#include "level/planks/rotating_hinge_block.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/time/time.h"

using engine::Vector2;

void RotatingHingeBlock::Start() {
    RunStartRoutine();
}

void RotatingHingeBlock::Update() {
    if (ActiveThisFrame()) Hinge();
}

void RotatingHingeBlock::Hinge() {
    TryToZeroOut();
    GetPassengers();
    PassengerApplyForce();
    // The sweep is tested with the unscaled change.
    RayHit(rotChange);
    const float z = engine::mathf::Repeat(Z() + rotChange * 100 * engine::Time::deltaTime, 360);
    SetZ(z);
    const float now = Z();
    const float tilt = now <= 180 ? now : std::fabs(now - 360);
    // Tipped this far, the plank lets its passengers go.
    if (tilt < 70) CalculatePassengerMovement(rotChange);
}

// The pull to level is a smoothed step away from level, negated: at z = 10 a step to 10.2 gives
// rotChange = 10 - 10.2 = -0.2.
void RotatingHingeBlock::TryToZeroOut() {
    const float z = Z();
    const bool hadPassengers = !passengerMovement.empty();
    angle = z;
    const float k = engine::mathf::Clamp01(std::fabs(engine::mathf::DeltaAngle(z, 0)) / 25);
    const float smoothTime = hadPassengers ? 5 + (4.5f - 5) * k : 5 + (3.5f - 5) * k;
    // One critically damped step towards 180, taken the short way round.
    const float dt = engine::Time::deltaTime;
    const float target = angle + engine::mathf::DeltaAngle(angle, 180);
    const float w = 2 / smoothTime;
    const float x = w * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = angle - target;
    const float t = (angleSmoothVelocity + w * c) * dt;
    angleSmoothVelocity = (angleSmoothVelocity - w * t) * e;
    float result = target + (c + t) * e;
    if ((target - angle > 0) == (result > target)) {
        result = target;
        angleSmoothVelocity = 0;
    }
    angle = result;
    rotChange = z - angle;
}

void RotatingHingeBlock::PassengerApplyForce() {
    const Vector2 at = transform().position();
    for (const PassengerMovement& p : passengerMovement) {
        // A passenger two units right of centre adds 0.75 * 2 * -1 = -1.5, which lowers that end.
        const float d = (p.makerPos - at).magnitude();
        rotChange += 0.75f * d * engine::mathf::Sign(at.x - p.makerPos.x);
    }
}
