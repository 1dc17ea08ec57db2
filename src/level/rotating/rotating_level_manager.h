#pragma once
// The level's mark that its stage turns: names the stage's rotating parent, and on its first
// frame puts the container of placed tools under it so that tools turn with the stage. The hero,
// the coins and the placing controller find it as the level's HeroRotatingLevel. One per level:
// a later one removes itself.
#include "core/links/hero_links.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class RotatingLevelManager : public engine::Component, public HeroRotatingLevel {
  public:
    static inline engine::Ref<RotatingLevelManager> Instance;

    engine::Ref<engine::GameObject> rotationContainer;
    bool containerSet = false;

    RotatingLevelManager() = default;
    RotatingLevelManager(const RotatingLevelManager&) = default;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    engine::Transform* RotationContainer() const override;
};
