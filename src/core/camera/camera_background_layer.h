#pragma once
// A parallax layer that moves with the camera (the stage backgrounds implement it and add
// themselves to GameCamera::backgroundLayers).
#include "engine/math/vector.h"

class CameraBackgroundLayer {
  public:
    virtual ~CameraBackgroundLayer() = default;
    virtual void CamUpdate(engine::Vector2 moveAmount) = 0;
};
