#pragma once
// A pickup bubble: when the hero touches it, the level's stock gains its tools and the bubble
// goes. It shows the tool's icon inside an animated bubble with the count beside it, and stays
// upright while a rotating level turns.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class AudioClip;
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class PickupNumbers;
class TileInventory;

class Pickup : public engine::Component {
  public:
    engine::Ref<engine::GameObject> tilePrefab;
    int pickupNumber = 1;
    engine::Ref<PickupNumbers> numberRef;
    std::shared_ptr<engine::AnimationClip> bubbleAnimation;
    std::shared_ptr<engine::AudioClip> pickupSound;
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<TileInventory> inventory;
    engine::Ref<engine::GameObject> rotatingStage;  // the rotation container's object

    Pickup() = default;
    Pickup(const Pickup&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Collect();
    void SetInventory();

  private:
    bool collected_ = false;
};
