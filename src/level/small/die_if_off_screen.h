#pragma once
// Removes its object once it has fallen more than dieIfOffscreenLeft units behind (left of) the
// main camera; objects to the right stay however far away. Drawn cart-track pieces carry it.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Camera;
}

class DieIfOffScreen : public engine::Component {
  public:
    float dieIfOffscreenLeft = 10;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;
};
