#pragma once
// One log of a built bridge: hidden until its turn to pop up (one after another from the
// hero's side), sagging a few pixels under the hero's feet, and, once the bridge is cut,
// jittering, falling and going away.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class BridgeLog : public engine::Component {
  public:
    std::shared_ptr<engine::AnimationClip> bridgeFall;
    engine::Ref<engine::GameObject> poofParticle;
    float logNum = 0;
    std::shared_ptr<engine::AudioClip> buildSound;
    bool usedUnscaledTime = false;
    float appearSpacing = 0.05f;
    float appearTimer = 0;
    bool setupComplete = false;
    bool appeared = false;
    engine::Vector2 defaultPos;
    float maxDown = 4;
    float pixWidthRange = 12;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::BoxCollider2D> col;
    bool falling = false;
    int stage = 0;
    float shakeDir = 1;
    float grav = 1;
    float gravMod = 1;

    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void BridgeCut();

  private:
    void Appear();
    void FallStep(float dt);
    void SetPos(engine::Vector2 p);
};

// How many pixels a log sags with the hero `pixels` away from it horizontally.
float BridgeLogSag(float pixels, float maxDown, float pixWidthRange);
