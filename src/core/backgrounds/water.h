#pragma once
// Water surfaces: WaterScrolling drifts the front and back water textures and moves them against
// the camera's travel; WaterSplash is a trigger area that splashes where the hero enters it, and
// where he leaves it while in the air.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class GameCamera;

class WaterScrolling : public engine::Component {
  public:
    float scrollXSpeed = -0.5f;
    float xOffset = 0;
    float unitRate = 0;
    engine::Ref<engine::SpriteRenderer> front;
    engine::Ref<engine::SpriteRenderer> back;
    engine::Vector3 lastCamPos;
    float camDelta = 0;
    engine::Ref<GameCamera> cam;

    void Start() override;
    void LateUpdate() override;
};

class WaterSplash : public engine::Component {
  public:
    engine::Ref<engine::GameObject> splash;
    std::shared_ptr<engine::AudioClip> splashSound;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Splash(engine::Vector2 pos);
};
