#pragma once
// A ladder of the city arena that waits above its place and, asked once, drops 7 units into it
// with a bounce, for the boss (and then the hero) to climb to the next floor.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class BoxCollider2D;
}

class LadderDrop : public engine::Component {
  public:
    engine::Vector2 goalPos;
    engine::Vector2 startPos;
    float ladderDropTime = 1.5f;
    float ladderDropTimer = 0;
    bool dropping = false;
    bool dropped = false;
    engine::Ref<engine::BoxCollider2D> boxCollider;

    LadderDrop() = default;
    LadderDrop(const LadderDrop&) = default;

    void Start() override;
    void Update() override;
    void StartDrop();
    void ChooseGoalPos();
};
