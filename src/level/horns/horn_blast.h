#pragma once
// Horn blasts: short-lived objects blown by the horn tool or a loudspeaker. Each frame a blast
// scares the hero once (he jumps in fright, turning away from a blast ahead of him) and stuns
// every enemy within reach whose stun has run out. The three kinds differ in how far ahead of
// the hero they look, which clip and state he gets and whether they spare him; `HornV2` also
// makes spores puff or burst harmlessly.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"

namespace engine {
class AudioClip;
class Collider2D;
class Transform;
}  // namespace engine

class Enemy;
class Player;

// What the three blast kinds share: the hero once, the enemies by their stun.
class HornBlastBase : public engine::Component {
  public:
    static constexpr float kReach = 0.8f;

    engine::Ref<engine::GameObject> stunEnemyParticle;
    bool blasingPlayer = false;
    // Collider transform -> its enemy, filled as the blast meets them.
    std::unordered_map<const engine::Transform*, engine::Ref<Enemy>> enemyDictionary;
    engine::Ref<Player> player;

    void Start() override;
    void Update() override;

    void PlayerCollide(engine::Collider2D& col);
    void EnemyCollide(engine::Collider2D& col);

    // How far ahead of the hero the blast is looked for (Horn 0.18, HornV2 0.45, HornV3 0.3).
    virtual float ProbeDistance() const = 0;
    // Whether the blast lies ahead of the hero: sign(blast x - (hero x + facing x k)) = facing.
    bool BlastAhead(const Player& hero) const;

  protected:
    HornBlastBase() = default;
    HornBlastBase(const HornBlastBase&) = default;

    // What the blast overlaps this frame, kept for its storage.
    engine::Scratch<std::vector<engine::Collider2D*>> touching_;

    // Nothing more happens to the hero after the once-per-blast mark when this is false.
    virtual bool SparesNobody(const Player&) const { return true; }
    // The kind's fright: clip, turn and state.
    virtual void Scare(Player& hero) = 0;
    virtual void OnCollider(engine::Collider2D&) {}
    // Stun effect height, tilt and sound.
    virtual float ParticleHeight() const { return 0.4f; }
    virtual float ParticleTilt() const { return 80; }
    virtual void StunSound() {}
};

class Horn : public HornBlastBase {
  public:
    bool workWhenGrounded = true;

    float ProbeDistance() const override { return 0.18f; }

  protected:
    void Scare(Player& hero) override;
};

class HornV2 : public HornBlastBase {
  public:
    bool dontAllowDirectionChange = false;
    std::shared_ptr<engine::AudioClip> stunEnemySound;

    void Update() override;
    float ProbeDistance() const override { return 0.45f; }
    void SporeCollide(engine::Collider2D& col);

  protected:
    bool SparesNobody(const Player& hero) const override;
    void Scare(Player& hero) override;
    void OnCollider(engine::Collider2D& col) override { SporeCollide(col); }
    float ParticleHeight() const override { return 0.75f; }
    float ParticleTilt() const override { return 70; }
    void StunSound() override;
};

class HornV3 : public HornBlastBase {
  public:
    bool dontAllowDirectionChange = false;

    float ProbeDistance() const override { return 0.3f; }

  protected:
    void Scare(Player& hero) override;
};
