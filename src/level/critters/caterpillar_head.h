#pragma once
// The caterpillar's head: the level's one caterpillar (a second head removes itself). At start
// it lays out its body parts behind it; it crawls to the nearest berry the player has placed
// (ties go to the berry placed first) and eats it once it has stopped on it, then turns to the
// next. While it lives the berry tool's placed berries are reported to it.
#include <vector>

#include "level/critters/caterpillar_segment.h"

namespace engine {
class Transform;
}

class CaterpillarHead : public CaterpillarSegement {
  public:
    static inline engine::Ref<CaterpillarHead> Instance;

    int totalSegments = 5;
    engine::Ref<engine::GameObject> segmentPrefab;
    bool allLegs = false;
    std::vector<engine::Ref<engine::GameObject>> segments;
    std::vector<engine::Ref<engine::GameObject>> food;
    int currentFood = 0;

    CaterpillarHead() = default;
    CaterpillarHead(const CaterpillarHead&) = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Head() override;
    void OnDestroy() override;

    void AddBerry(engine::Transform& berry);
    void BuildSegments();
    void Eat();
    void ChooseCloestFood();

    // Within this straight-line distance of its berry, a stopped head eats it.
    static constexpr float kEatDistance = 0.05f;

  private:
    bool duplicate_ = false;
};

// Sends the berries the berry tool places to the level's caterpillar, when there is one.
void ConnectCaterpillarBerries();
