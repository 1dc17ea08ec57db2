#pragma once
// One block of the block-and-marble game: its colour (or wild, or bomb), its art, how it enters
// the board and the run check that finds the straight lines of three it belongs to. A block
// belongs to its piece while carried and to the scene once placed.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AnimationClip;
class Animator;
class AudioClip;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class GameManager;
class TetrisBlockBreaker;
class TetrisPlayArea;

class TetrisBlock : public engine::Component {
  public:
    int blockType = 0;
    bool bomb = false;
    bool wild = false;
    engine::Vector2 loc;
    bool placed = false;
    std::vector<std::shared_ptr<engine::Sprite>> blockArt;
    std::vector<engine::Ref<engine::GameObject>> blockParticle;
    engine::Ref<engine::GameObject> pointsParticle;
    engine::Ref<engine::GameObject> wildParticle;
    std::shared_ptr<engine::AnimationClip> wildBlockAnimation;
    std::shared_ptr<engine::AnimationClip> bombAnimation;
    std::shared_ptr<engine::AudioClip> bombExplodeSound;
    engine::Ref<engine::GameObject> bombExplodeParticle;
    bool exploding = false;
    bool bombParticleCreated = false;
    float bombTimer = 1;
    std::vector<engine::Ref<TetrisBlock>> xLinked;
    std::vector<engine::Ref<TetrisBlock>> yLinked;
    bool breaking = false;
    float breakShake = 1;
    std::shared_ptr<engine::AudioClip> shakeBlockSound;
    std::shared_ptr<engine::AudioClip> breakBlockSound;
    int breakSoundSlot = 5;
    bool placeNow = false;
    engine::Ref<TetrisPlayArea> playArea;
    engine::Ref<TetrisBlockBreaker> breaker;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Animator> anim;
    bool linksChecked = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void MakeBlockArt();
    void Place();
    void Held();
    void ValidPlacement();
    void InvalidPlacement(engine::Color invalidColor);
    void GetLinkedBlocks(bool forceCheck);
    void BeakBlocks(const std::vector<engine::Ref<TetrisBlock>>& blocksToBreak);
    // Shakes, then breaks after addWaitTime + 0.25 s of real time.
    void BreakBlock(float addWaitTime);
    // Breaks at once: effects, 50 points, the cell emptied, the object destroyed. A block
    // breaks once: a second call (a bomb's blast over a block already shaking) does nothing.
    void Break();
    void BombExplode();
    void BombExplodeParticle();

    // A count of fewer colours than the pieces draw from is refused at load.
    static constexpr size_t kColours = 7;

  private:
    void FetchReferences();
    engine::Routine PlaceRoutine();
    engine::Routine BreakRoutine(float wait);
    bool broken_ = false;
};
