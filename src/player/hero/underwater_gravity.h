#pragma once
// A level's underwater physics for the hero: floatier jumps, another walking speed and walk-clip
// speed, and the hero's underwater flag. It belongs to the level that holds it: it survives the
// level's own retries, and entering any other level removes it.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;
class Player;

class UnderwaterGravity : public engine::Component {
  public:
    static inline engine::Ref<UnderwaterGravity> Instance;

    float timeToJumpApexIncrease = 2;
    float increaseMaxHumpHeight = 0;
    float reduceMovementSpeedTo = 1;
    float reduceAddedJumpXVelocity = 1;
    float walkAnimationSpeed = 1;
    bool jumpHeightIncreaseForSprings = false;
    bool setup = false;
    engine::Ref<Player> p;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float GetJumpHeightMultiplier() const;
    void Reset() { setup = false; }

    // The scene the modifier came with.
    const std::string& levelScene() const { return levelScene_; }

  private:
    std::string levelScene_;
};
