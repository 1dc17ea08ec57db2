#pragma once
// The coins and gems of the treasure-cat game, the registry of those on the field, and the end
// tally that turns what is left into points. The field is seen from above: a treasure has a
// ground position and a fake height, and its shadow stays on the ground.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class CoinGameManager;
class GameManager;
class MinigameTreasureList;
class TreasureCat;

class PirateTreasure : public engine::Component {
  public:
    int32_t points = 100;
    std::shared_ptr<engine::Sprite> treasureArt;
    std::shared_ptr<engine::Sprite> shadowArt;
    std::shared_ptr<engine::AudioClip> bounceSound;
    engine::Ref<TreasureCat> carriedBy;
    engine::Vector2 realPos;
    bool moving = false;
    engine::Vector2 xyDir;
    float zVelocity = 0;
    float zHeight = 0;
    float bonce = 0.53f;
    float zGravity = 16;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::SpriteRenderer> shadowSr;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<MinigameTreasureList> treasureList;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void MakeShadow();
    // A cat lets go: it jumps up and drifts off.
    void DropTreasure();
    void ConstrainToPlayArea();
    void ZSort();

    // Gone, or on its way out this frame.
    static bool Gone(const PirateTreasure* t) { return !t || t->destroyRequested(); }
};

class MinigameTreasureList : public engine::Component {
  public:
    static inline engine::Ref<MinigameTreasureList> Instance;
    // Every treasure on the field, carried ones included, in order of first registration.
    std::vector<engine::Ref<PirateTreasure>> treasure;
    // The registered treasures no cat carries.
    std::vector<engine::Ref<PirateTreasure>> availibleTreasure;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void AddTreasure(PirateTreasure* t);
    PirateTreasure* GetAvailibleTreasure();
    // Takes the first treasure off the list (none when it is empty).
    PirateTreasure* CountTreasure();
    void ClearTreasure();
    // Live entries of `treasure`.
    int Count() const;

  private:
    void Prune();
};

class MiniGameEnd : public engine::Component {
  public:
    engine::Ref<engine::GameObject> score500partcile;
    engine::Ref<engine::GameObject> score1000partcile;
    engine::Ref<engine::GameObject> score2000partcile;
    engine::Ref<engine::GameObject> score4000partcile;
    std::shared_ptr<engine::AudioClip> scoreSound;
    float timer = 0;
    float timeToNextTreasure = 0.1f;
    engine::Ref<CoinGameManager> cgm;
    engine::Ref<MinigameTreasureList> treasureList;
    engine::Ref<GameManager> gm;

    void Start() override;
    // The round's time is up.
    void GameEnd() { timer = 2; }
    // One step of the tally; the manager calls it each frame the tally runs.
    void EndGameUpdate();
    float GetTimer() const { return timer; }
};

// Marks a cat of the treasure-cat game's art; it has nothing to do.
class CoinCat : public engine::Component {};
