#pragma once
// Effects that end themselves: DestroyFinishedAnimation removes its object when its clip has
// played (leaving an optional template behind), DestroyFinishedParticle when its particle system
// stops or after a set time, sizing, seeding and sorting the system on the way; ParticleCurve
// turns a system's particles onto a circle (sine in x, cosine in y) once asked.
#include <memory>
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/particles/particle_values.h"

namespace engine {
class Animator;
class AudioClip;
class GameObject;
class ParticleSystem;
class RenderComponent;
}  // namespace engine

class AudioManager;
class GameManager;

class ParticleCurve : public engine::Component {
  public:
    int frequency = 1;
    float resolution = 20;
    float amplitude = 1;
    bool xSin = true, ySin = true, zSin = true;
    float Xvalue = 1, Yvalue = 1, Zvalue = 1;
    bool set = false;

    void Update() override;
    void CreateCircle();
    static engine::MinMaxCurve Flat(float speed);
    // The curve of one axis: `resolution` keys of amplitude x f(t x 2 x frequency x pi).
    engine::AnimationCurve Wave(bool cosine) const;
};

class DestroyFinishedAnimation : public engine::Component {
  public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> spawnOnDestroy;

    void Start() override;
    void Update() override;
};

class DestroyFinishedParticle : public engine::Component {
  public:
    bool realWorldSpace = false;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::RenderComponent> pRenderer;
    std::string layer;
    bool dontUseRandomSeed = true;
    bool autoSize = true;
    bool autoPlay = true;
    bool maintainScaleToRateRatio = false;
    std::shared_ptr<engine::AudioClip> loopSound;
    float loopTimer = 0;
    float scaleToRateRatio = 0;
    float pixelsToMeter = 32;
    float destroyAfterTime = 0;
    float destroyTime = 0;
    bool dontDestroyOnStop = false;
    engine::Ref<engine::RenderComponent> renderer;
    engine::Ref<GameManager> gm;
    engine::Ref<AudioManager> am;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Resize();
    void SetLayer(const std::string& layerName);
};
