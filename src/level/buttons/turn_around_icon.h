#pragma once
// The wrong-way arrow above the hero: it grows to full size in a quarter second of real time
// and leaves a small puff on the hero when it goes.
#include "engine/object/component.h"
#include "engine/object/object.h"

class TurnAroundIcon : public engine::Component {
  public:
    engine::Ref<engine::GameObject> dieParticle;
    float startSize = 0;
    float endSize = 1;
    float time = 0;

    TurnAroundIcon() = default;
    TurnAroundIcon(const TurnAroundIcon&) = default;

    void Update() override;
    void OnDisable() override;
};
