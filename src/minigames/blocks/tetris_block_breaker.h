#pragma once
// Gathers the blocks the run checks of one frame hand over into one batch, awards the batch
// bonus, draws a slash along every broken line of three or more and breaks the blocks one after
// another. Breaking never moves other blocks, so a break never makes new runs.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

class GameManager;
class Number;
class TetrisBlock;

class TetrisBlockBreaker : public engine::Component {
  public:
    static inline engine::Ref<TetrisBlockBreaker> Instance;

    engine::Ref<engine::GameObject> cutParticle;
    engine::Ref<engine::GameObject> cutParticleV;
    std::shared_ptr<engine::AudioClip> slash;
    int slashSoundSlot = 4;
    engine::Ref<Number> score;
    std::vector<engine::Ref<TetrisBlock>> blocksToBreak;
    float perBlockTimeDelay = 0.05f;
    int delayBreakFrame = 0;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A block already in the batch is ignored.
    void BreakBlock(TetrisBlock* b);
    void AddToScore(int addScore);
    // The bonus of a batch of n blocks: 100 n - 300 from four blocks on.
    static int BatchBonus(int n) { return n >= 4 ? 100 * n - 300 : 0; }

  private:
    void BreakBlocks();
    void MakeCutParticles(const std::vector<TetrisBlock*>& sorted);
    engine::Routine SlashSound(float delay);
};
