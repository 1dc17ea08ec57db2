#pragma once
// A camera override on the camera object: while enabled, the camera follows one object
// (normally the hero) directly with its own smoothing, still stopped by the camera walls. The
// game camera calls Position() just before it applies its move.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameCamera;

class StayOnObjectXYCam : public engine::Component {
  public:
    engine::Ref<engine::GameObject> attachTo;
    bool attachToPlayer = false;
    engine::Vector2 offset;
    bool onlySetX = false;
    bool onlySetY = false;
    engine::Vector3 _offset;
    engine::Vector3 pos;
    engine::Ref<engine::GameObject> player;
    engine::Ref<GameCamera> cam;
    engine::Vector3 velocity;

    void Start() override;
    void Position();
};
