#pragma once
// Turns its sprite the way its object moves: mirrored while it moves right (the art faces
// left), unmirrored while it moves left, as it was while it keeps its x.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}

class FaceMovingDir : public engine::Component {
  public:
    engine::Vector2 pos;
    engine::Ref<engine::SpriteRenderer> sr;

    void Start() override;
    void Update() override;
};
