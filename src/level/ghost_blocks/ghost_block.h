#pragma once
// A block that fades out and back in on a fixed cycle: solid, a wavering fade to nothing, a gap
// the hero falls through, a wavering fade back. Its picture's "_AmplitudeX" and "_Alpha" follow
// the fade. It runs from the start, from the moment it first comes into view, or (in a group)
// from the moment the hero enters the group's activator.
#include <memory>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "level/small/checked_fields.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class BoxCollider2D;
class Material;
class SpriteRenderer;
}  // namespace engine

class GameManager;

class GhostBlock : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    bool actiavateimmedaitly = true;
    bool vanished = false;
    float solidTime = 1;
    float vanishedTime = 1;
    Clip normalClip, vanishClip;
    Sound appearSound, vanishSound;
    int appearSlot = 3;
    int vanishSlot = 4;
    float xAmpMax = 0.7f;
    PositiveFloat transitionTime = 2.0f;
    float timer = 0;
    bool transitioning = false;
    bool activated = false;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Animator> anim;

    GhostBlock() = default;
    GhostBlock(const GhostBlock&) = default;

    void Start() override;
    void Update() override;

    // The sprite, grown by `addedBuffer`, overlaps the camera's view.
    bool Activate(float addedBuffer);
    // Within 6 units of the camera and only on a silent channel.
    void PlaySound(const Sound& sound, float vol, int slot);

  private:
    void SetLook(float amplitude, float alpha);
};

// A trigger that holds the ghost blocks under `activationGroup` still until the hero first
// walks into it, then starts them together.
class GhostBlockActivator : public engine::Component {
  public:
    engine::Ref<engine::GameObject> activationGroup;
    bool active = false;

    GhostBlockActivator() = default;
    GhostBlockActivator(const GhostBlockActivator&) = default;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;

  private:
    void SwitchBlocks(bool on);
};
