#pragma once
// The squirt fish's click switch: each click turns the stream on or off, and a ramp sets its
// length (the fish's `squirtLife`) every frame, growing while the fish's body is awake and the
// stream is on, shrinking otherwise. Just after it is switched on, a bounce on the fish can't
// switch it off.
#include "enemies/squirt_fish/squirt_fish.h"
#include "level/buttons/controller_button.h"

namespace engine {
class TypeRegistry;
}

class SquirtFishButton : public ControllerButton, public SquirtFishSwitch {
  public:
    bool spitting = false;
    float maxSpit = 1;
    bool debug = false;
    float startingSquirt = 0;
    engine::Ref<EnemySquirtFish> fish;
    engine::Ref<SquirtFishEnemyClass> enemyFish;
    float squirtAmount = 0;
    bool active = false;

    SquirtFishButton() = default;
    SquirtFishButton(const SquirtFishButton&) = default;

    void Start() override;
    void Press() override;
    void LateUpdate() override;

    void EndSquirt() override;
    float GetStartingSquirtVal() const override { return startingSquirt; }
};

void RegisterSquirtFishButtonTypes(engine::TypeRegistry& r);
