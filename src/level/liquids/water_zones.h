#pragma once
// Contact effects of liquids: the water area splashes bodies that cross its surface and puts out
// the hero's chili with steam; the water interaction washes the ground covers it touches away;
// the cool-lava zone turns drops that reach it into cooled-lava blocks that steam into view,
// stand a while, shake and break.
#include <memory>
#include <set>
#include <unordered_set>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/layers.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
class AnimationClip;
class AudioClip;
class SpriteRenderer;
}  // namespace engine

class AudioManager;
class Droplet;
class GameCamera;
class Player;

class WaterArea : public engine::Component {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Ref<engine::GameObject> splash;
    Sound splashSound, steamSound;
    std::unordered_set<const engine::GameObject*> waterList;
    float clearWaterListTimer = 0;
    float sinTime = 0;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<Player> player;
    engine::Ref<AudioManager> am;

    WaterArea() = default;
    WaterArea(const WaterArea&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

  private:
    bool NearSurface(const engine::GameObject& go) const;
    void Play(const Sound& clip);
};

class WaterInteraction : public engine::Component {
  public:
    engine::Ref<engine::GameObject> washOffParticle;
    std::set<float> washedLocations;
    float life = 0.05f;

    WaterInteraction() = default;
    WaterInteraction(const WaterInteraction&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& col) override;
    void WashAway(engine::Vector2 at);
};

class CoolLavaZone : public engine::Component {
  public:
    engine::Ref<engine::GameObject> lavaBlock;
    bool makeLeftAndRight = false;
    engine::LayerMask collisionLayer;

    CoolLavaZone() = default;
    CoolLavaZone(const CoolLavaZone&) = default;

    // Trigger drops never meet a trigger zone, so the zone also looks for drops inside it.
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void Cool(Droplet& drop);
    void MakeBlock(engine::Vector2 pos);
    bool CheckIfBlockIsOpen(engine::Vector2 pos) const;
};

class CooledLava : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Sound = std::shared_ptr<engine::AudioClip>;

    float life = 3;
    float shakeTime = 1;
    Clip shake;
    engine::Ref<engine::GameObject> breakParticle, breakParticle2, steamAppear;
    Sound steamAppearSound, breakSound;
    bool shaking = false;
    float timer = 0.1f;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<AudioManager> am;
    engine::Ref<GameCamera> cam;

    CooledLava() = default;
    CooledLava(const CooledLava&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool OnScreen() const;

  private:
    void Play(const Sound& clip, float pitch, float variance);
};
