#pragma once
// A winged stone head with two lives in one body: it flies bobbing along its facing and swoops
// in an arc through the hero's point when he is close ahead; a wall, a ceiling or a first stomp
// takes its feathers, and from then on it hops about until a second stomp kills it.
#include "enemies/enemy.h"

class SinY;
namespace engine {
class TypeRegistry;
}

class EnemyAztecHead : public Enemy {
  public:
    bool flyMode = true;
    float speed = 1.25f;
    float jumpSpeed = 1.5f;
    float swoopRange = 3;
    float timeToDiveApex = 1.5f;
    Clip fly, preSwoop, recoil, idle, jump, land;
    engine::Ref<SinY> sinY;
    float hopHeight = 1;
    float recoilShake = 1;
    float recoilTime = 0.5f;
    engine::Ref<engine::GameObject> squishParticle;
    float preSwoopTime = 0.5f;
    float timer = 0;
    bool flipAllowed = true;
    float diveYDist = 0;
    float diveYSpeed = 0;
    float diveXSpeed = 0;

    void Start() override;
    void States() override;
    void Squish(engine::Transform* t) override;
    void CalculateJumpValues();

  private:
    void Flying();
    void Hopping();
    void StartSwoop();
    void FirstHit();
    bool InRange() const;
    bool FacingHero() const;
    bool ClipDone(const Clip& clip) const;
};

void RegisterSwoopingHeadTypes(engine::TypeRegistry& r);
