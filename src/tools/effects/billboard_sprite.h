#pragma once
// Turns its object to face the main camera every frame.
#include "engine/math/quaternion.h"
#include "engine/object/component.h"

class BillboardSprite : public engine::Component {
  public:
    void Update() override;

    // The rotation whose forward axis (+z) points along `forward`, with world up as up.
    static engine::Quaternion LookRotation(engine::Vector3 forward);
};
