#pragma once
// A level coin (or, with bigCoin, the level's carrot): the hero collects it by touching it and
// the level's coin tracker counts it. Its identity is its world position when it was made, so a
// coin collected before a checkpoint is counted again at once after the restart.
#include <memory>

#include "core/links/level_links.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class LevelCoins;

class Coin : public engine::Component, public LevelCoin {
  public:
    bool bigCoin = false;
    std::shared_ptr<engine::AudioClip> pickupSound;
    engine::Ref<engine::GameObject> pickupEffect;  // template
    engine::Ref<engine::ParticleSystem> particle;
    std::shared_ptr<engine::Sprite> alreadyCollectedSprite;
    bool aquired = false;
    engine::Ref<engine::BoxCollider2D> col;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<LevelCoins> levelCoins;
    engine::Vector2 coinPos;
    engine::Ref<engine::GameObject> rotatingStage;
    engine::Ref<engine::GameObject> sparkle;

    Coin() = default;
    Coin(const Coin&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Collect();
    void AquiredCoin(bool alreadyCollected);

    engine::Vector2 CoinPos() const override { return coinPos; }
    bool BigCoin() const override { return bigCoin; }
    bool Aquired() const override { return aquired; }
    void SetAquired() override { aquired = true; }
};
