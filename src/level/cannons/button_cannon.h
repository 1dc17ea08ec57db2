#pragma once
// A cannon the hero bounces on: a stomp doesn't hurt it but sets off its `fire` clip, whose
// frame event `Shoot` fires one cannonball, and the game runs at a quarter of its speed until
// the clip ends (a paused game stays paused). A cannon switched off or removed while firing
// gives the normal speed back.
#include "enemies/enemy.h"

class ButtonCannon : public Enemy {
  public:
    Clip fire, idle;
    engine::Ref<engine::GameObject> cannonBall;
    engine::Vector2 shootPoint;
    bool firing = false;

    ButtonCannon() = default;
    ButtonCannon(const ButtonCannon&) = default;

    void Start() override;
    void Squish(engine::Transform* t) override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The fire clip's frame event.
    void Shoot();

    static constexpr float kSlowScale = 0.25f;

  private:
    // Ends the slow motion this cannon started.
    void StopFiring();
};
