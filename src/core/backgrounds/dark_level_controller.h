#pragma once
// The darkness of a dark level: the dark overlay's material takes darkessLevel every frame
// (animations change the level).
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

class DarkLevelController : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> darkSR;
    float darkessLevel = 0;

    void Update() override;
};
