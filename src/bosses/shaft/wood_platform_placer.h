#pragma once
// Rides up the shaft with the saws and drops a bubble of wood platforms (2 to 4, more after a
// longer gap) `dropAbove` units above itself after each rise of 1 to 4 units.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

class WoodPlatformPlacer : public engine::Component {
  public:
    engine::Ref<engine::GameObject> woodPlatform;
    float dropAbove = 8;
    float dropXRadius = 2.75f;
    float dropPerMeterMin = 1;
    float dropPerMeterMax = 4;
    float nextDropY = 0;
    float lastDropDist = 0.5f;

    WoodPlatformPlacer() = default;
    WoodPlatformPlacer(const WoodPlatformPlacer&) = default;

    void Start() override;
    void Update() override;
    void Drop();
    void GetNextDropDist();
};
