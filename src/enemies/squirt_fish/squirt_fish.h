#pragma once
// The squirt fish: a clickable fish that sprays a stream of droplets while it is on. A droplet
// pushes the hero along the stream into a balancing stance and pushes and turns an enemy; the
// hero bounces on the fish's springy body, and late in its wobble the bounce switches the
// stream off. The stream's length is `squirtLife`, the seconds each droplet lives: the fish's
// button writes it every frame, a scripted scene may write it instead.
#include <vector>

#include "enemies/enemy.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class TypeRegistry;
}
class GameManager;

// The switch the fish's body asks about its stream; the fish's level button is one.
class SquirtFishSwitch {
  public:
    virtual ~SquirtFishSwitch() = default;
    virtual float GetStartingSquirtVal() const = 0;
    virtual void EndSquirt() = 0;
};

class EnemySquirtFish : public engine::Component {
  public:
    engine::Ref<engine::GameObject> squirt;
    bool makeSquirtChild = true;
    float squirtRate = 0.066f;
    engine::Vector2 squirtOrigin;
    float squirtLife = 0;
    engine::Ref<engine::GameObject> squirtEndRef;
    engine::Ref<engine::GameObject> squirtEnd;
    float squirtTimer = 0;
    engine::Ref<engine::SpriteRenderer> sr;
    std::vector<engine::Ref<engine::GameObject>> squirts;
    bool squirting = false;
    std::shared_ptr<engine::AnimationClip> notSquitingAnim, squitingAnim;
    engine::Ref<engine::Animator> anim;

    EnemySquirtFish() = default;
    EnemySquirtFish(const EnemySquirtFish&) = default;

    void Start() override;
    void LateUpdate() override;
    void StartSquirt();
    void Squirt();
    engine::Vector2 GetSquirtPos() const;
    void PlayAppropriateAnimation();
    void EndSquirt() { squirting = false; }

  private:
    void Play(const std::shared_ptr<engine::AnimationClip>& clip);
};

class EnemySquirt : public engine::Component {
  public:
    float life = 0;
    float speed = 6;
    engine::Vector2 angle;
    float maxPlayerVelocity = 4.5f;
    engine::Ref<EnemySquirtFish> fish;
    engine::Ref<engine::GameObject> hitPlayerSplash;
    std::shared_ptr<engine::AudioClip> hitobjectSound;
    engine::Ref<Player> player;
    engine::Ref<GameManager> gm;

    EnemySquirt() = default;
    EnemySquirt(const EnemySquirt&) = default;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void Splash(engine::Vector2 at);
    bool started_ = false;
};

class SquirtFishEnemyClass : public Enemy {
  public:
    engine::Ref<engine::GameObject> bounceOnParticle;
    float bounceOnVelocity = 7;
    float bounceOnForwardVelocity = 3;
    engine::Ref<EnemySquirtFish> fish;
    engine::Ref<engine::Component> fishButton;  // a SquirtFishSwitch
    float bounceTime = 1;
    float timer = 0;
    float _facing = 1;

    void Start() override;
    void States() override;
    void Squish(engine::Transform* t) override;
    static float Wave(float sinTime, float amplitude, float frequency, float inital);
};

void RegisterSquirtFishTypes(engine::TypeRegistry& r);
