#pragma once
// A small cloud the hero rides while the player steers it with its lantern handle. Held, it
// shrinks towards half its size and the camera stands still; it boards a hero standing on it as
// soon as it moves, carries him, and lets him jump off 0.4 s after the let-go (at once when he
// enters the second-chance bubble). Five seconds of hold in total, over all holds, evaporate it
// with a last push to its rider. A dead hero is never boarded, carried or pushed.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/object.h"
#include "player/platforms/platform_controller.h"

namespace engine {
class AnimationClip;
class ParticleSystem;
}  // namespace engine

class GameManager;
class GhostLanturn;

class NimbusPlatform : public PlatformController {
  public:
    std::shared_ptr<engine::AnimationClip> ride;
    std::shared_ptr<engine::AudioClip> moveSound;
    float soundRate = 0.3f;
    std::shared_ptr<engine::AudioClip> dieSound;
    engine::Vector2 rideOffset{-0.02f, 0.5f};
    engine::Ref<engine::GameObject> enterParticle;
    engine::Ref<engine::GameObject> exitParticle;
    engine::Ref<engine::GameObject> dieParticle;
    engine::Ref<engine::GameObject> drainParticle;
    engine::Ref<engine::ParticleSystem> ps;
    bool playerRiding = false;
    float ridingTimer = 0;
    engine::Ref<GhostLanturn> lanturn;
    bool justHeald = false;
    engine::Ref<GameManager> gm;
    float moveSoundTimer = 0;
    float scale = 1;
    float minScale = 0.5f;
    float evaporateTime = 5;
    float evaporateTimer = 5;

    NimbusPlatform() = default;
    NimbusPlatform(const NimbusPlatform&) = default;

    void Start() override;
    void UpdateOverride(engine::Vector2& moveAmount) override;
    void LateUpdate() override;

    void StartRiding();
    void EndRiding();
    void Die();
    void SetScale(float amp, float freq);

  private:
    Player* Hero() const;
    engine::Vector2 Position() const;
    void Spawn(const engine::Ref<engine::GameObject>& effect, engine::Vector2 at);
    // A rider who died on the cloud is let go where he is; his death stays his.
    void DropDeadRider();
};
