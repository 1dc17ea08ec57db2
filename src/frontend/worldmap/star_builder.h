#pragma once
// The map's sky: twinkling stars scattered once in a box, and shooting stars that cross it down
// and to the left at random intervals, now and then in a short storm.
#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class AnimationClip;
class Sprite;
}  // namespace engine

class GameManager;

class StarBuilder : public engine::Component {
  public:
    engine::Rect starBounds{-5, -3, 10, 6};
    engine::Rect commitBounds;
    std::vector<std::shared_ptr<engine::AnimationClip>> starSprites;
    std::vector<std::shared_ptr<engine::Sprite>> commitSprites;
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<engine::Ref<engine::GameObject>> commits;
    int32_t numStars = 10;
    float commitMinTime = 0.3f;
    float commitMaxTime = 3;
    float commitSpeed = 5;
    float commitTimer = 0;
    float starstormChance = 0.02f;
    engine::Ref<engine::GameObject> starHolder;
    engine::Ref<GameManager> gm;

    void Start() override;
    void Update() override;

    void CreateStars();
    void CommitSpawner();
    void SpawnCommit();
    engine::Routine CommitDelaySpawn(float delay);

    // How many shooting stars a storm brings for a random value r2: the whole numbers k >= 0
    // with k < 6 x r2 + 1.
    static int StormSize(float r2);
    // The digit a shooting star is named by for a random value r: 4 x r rounded, halves to even.
    static int CommitDigit(float r);
};
