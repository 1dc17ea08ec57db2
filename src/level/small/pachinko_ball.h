#pragma once
// A physics ball thrown again and again: every `restTime` seconds, wherever it has got to, it is
// put back at `restPos` and given `initialVelocity`. The camera rig keeps looking at it.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Rigidbody2D;
}

class CameraMan;

class PachinkoBall : public engine::Component {
  public:
    engine::Vector2 restPos;
    float restTime = 5;
    engine::Vector2 initialVelocity;
    float timer = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<CameraMan> cameraMan;

    void Start() override;
    void Update() override;
    void ResetBall();

  private:
    void LookAtBall();
};
