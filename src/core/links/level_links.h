#pragma once
// What the scene flow and the current level's state meet of parts that live in folders built on
// the core: the coins and the replacement stuck message (text and HUD), the stage background
// layer and the world map's level point. Components implement the interfaces beside their own
// base class and are found with GetComponent<>(), so they need no connection.
#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace engine {
class AnimationClip;
class GameObject;
class Material;
class Sprite;
}  // namespace engine

// A level coin (Coin) as the coin tracker meets it.
class LevelCoin {
  public:
    virtual ~LevelCoin() = default;
    virtual engine::Vector2 CoinPos() const = 0;
    virtual bool BigCoin() const = 0;
    virtual bool Aquired() const = 0;
    // Marks the coin collected without showing it so.
    virtual void SetAquired() = 0;
};

// The level's replacement for the standard stuck window (ReplaceStuckMessage).
class LevelStuckMessage {
  public:
    virtual ~LevelStuckMessage() = default;
    virtual bool InRange() const = 0;
    // The template shown instead of the standard window.
    virtual engine::GameObject* NewMessage() const = 0;
};

// A world-map level point (Level) that a finished level's result is stored into.
class LevelPoint {
  public:
    virtual ~LevelPoint() = default;
    // totalCoins, coins, completed and bigCoin of the point.
    virtual void SetResult(int totalCoins, int coins, bool completed, bool bigCoin) = 0;
    virtual void CheckSaveDataForLevel() = 0;
    virtual void UploadToGameData() = 0;
    // The world of the point recomputes its figures and the information bar shows the point.
    virtual void ShowOnWorldMap() = 0;
};
