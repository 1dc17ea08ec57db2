#pragma once
// The see-saw: a plank tipped by the weight of its passengers (further from the centre, harder)
// that springs back to level by itself, and lets go of its passengers once it tips too far.
#include "level/planks/rotating_block.h"

class RotatingHingeBlock : public RotatingBlock {
  public:
    float rotChange = 0;
    float angle = 0;
    float angleSmoothVelocity = 0;

    RotatingHingeBlock() = default;
    RotatingHingeBlock(const RotatingHingeBlock&) = default;

    void Start() override;
    void Update() override;

    void Hinge();
    void TryToZeroOut();
    void PassengerApplyForce();
};
