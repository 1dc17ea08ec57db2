#pragma once
// Switches its object's box collider off `time` seconds after the object is made, so a blast
// touches only in its first moment.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
}

class TimedHitbox : public engine::Component {
  public:
    float time = 0.1f;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;

    void Start() override;
    void Update() override;
};
