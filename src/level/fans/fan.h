#pragma once
// The wind area of a fan (a trigger). Upward wind lifts the hero (hard when he holds an umbrella),
// tapering off above the fan; sideways or downward wind drags a walking hero with a push that
// grows every frame he stays grounded in it. It also pushes enemies and loose umbrellas.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class Player;

class Fan : public engine::Component {
  public:
    engine::Vector2 windDirection{0, 1};
    float windSpeed = 3;
    float noUmbrellaLiftoff = 3;
    float windSpeedNoUmbrella = 0;
    bool buildUpWalkWind = false;
    int removeWalkWind = 3;
    engine::Vector2 walkWind;
    engine::Vector2 walkWindDir;
    bool noMinforwardDir = false;
    engine::Ref<Player> player;

    Fan() = default;
    Fan(const Fan&) = default;

    void Start() override;
    void LateUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

    // `max` up to 0.5 units above the fan, `min` from 2.05 units up, linear between.
    float GetWindStrength(float max, float min, float ypos) const;

  private:
    void FindHero();
    void BlowHero(Player& hero);
};
