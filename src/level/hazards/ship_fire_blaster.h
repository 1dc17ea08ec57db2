#pragma once
// A fire jet that cycles off, warming up and firing on fixed timers, hurting only while it
// fires. The blasters of a scene share one sound channel through the fire-blast sound manager.
#include <memory>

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
class GameCamera;

class FireBlastSoundManager : public engine::Component {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    static inline engine::Ref<FireBlastSoundManager> Instance;
    Sound preBlast, blast;
    int slot = 4;
    float onTime = 0;
    engine::Ref<AudioManager> am;
    engine::Ref<GameCamera> cam;

    FireBlastSoundManager() = default;
    FireBlastSoundManager(const FireBlastSoundManager&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartPreBlast(engine::Vector2 pos);
    void StartBlast(engine::Vector2 pos, float _blastTime);
    // Stops the channel once no blaster near the camera fires, and only while it plays the
    // blasters' own clips.
    void RequestStop();

  private:
    bool Near(engine::Vector2 pos) const;
};

class ShipFireBlaster : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    Clip fireOff, fireOn, fireStart;
    float offTime = 2;
    float onTime = 1.5f;
    float startTime = 0.5f;
    float timer = 0;
    bool off = false;
    bool starting = false;
    engine::Ref<FireBlastSoundManager> soundBlast;
    engine::Ref<engine::BoxCollider2D> damageBox;
    engine::Ref<engine::Animator> anim;

    ShipFireBlaster() = default;
    ShipFireBlaster(const ShipFireBlaster&) = default;

    void Start() override;
    void Update() override;
};
