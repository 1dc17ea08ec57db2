#pragma once
// Keeps its object exactly on a target (an object, the game camera, the hero or the cursor) plus
// an offset after every frame. On the cursor it also shows or hides the cursor marker by input
// mode: in touch mode only while a finger is down away from the touch time button, in D-pad
// mode always.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
}

class StayOnObjectXY : public engine::Component {
  public:
    engine::Ref<engine::GameObject> attachTo;
    bool gameCamera = false;
    bool player = false;
    bool cursor = false;
    engine::Vector3 offset;
    bool zeroZ = false;
    engine::Ref<engine::SpriteRenderer> spriteObject;
    bool attachToCursor = false;
    bool onlySetX = false;
    bool onlySetY = false;

    void Start() override;
    void LateUpdate() override;
    // Puts the object on its target now.
    void Position();
    void CursorSpriteRendererBehavior();

  private:
    engine::Vector3 pos;
};
