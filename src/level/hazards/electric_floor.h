#pragma once
// A strip of grid cells, across or upward, that builds its own tiles and colliders from
// `length`. Its electricity (a damage zone a little smaller than the strip) is always on, or
// follows a level button, optionally inverted.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class BoxCollider2D;
}  // namespace engine

class AudioManager;
class ControllerButton;

class ElectricFloor : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<ControllerButton> button;
    engine::Ref<engine::BoxCollider2D> damageZone;
    bool invert = false;
    bool vertical = false;
    int length = 6;  // at least 1, checked at load
    bool on = false;
    float reduceDamageEdges = 0.3f;
    Clip electicityOn, electicityOff;
    Sound electricLoopSound, electricOnSound;
    std::vector<engine::Ref<engine::Animator>> floorTiles;
    engine::Ref<engine::BoxCollider2D> solid;
    engine::Ref<AudioManager> am;
    int slot = 5;
    bool zapOn = false;

    ElectricFloor() = default;
    ElectricFloor(const ElectricFloor&) = default;

    void Start() override;
    void Update() override;

    void OnOff(bool noSound);
    void MakeTile(int num);
    void MakeFloor();
    void GetColliderSize();
    void ZapSound();
    void ZapOn(bool noSound);
    void HideShowElectricity(bool show);

  private:
    float CameraDistance() const;
};
