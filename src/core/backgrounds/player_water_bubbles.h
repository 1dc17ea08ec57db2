#pragma once
// Breath bubbles under water, from the hero (or, with enemyMode, from the enemy it sits on): a
// bubble now and then in front of the face, in short bursts whose follow-ups grow rarer and
// whose chance recovers over time.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
}

class PlayerWaterBubbles : public engine::Component {
  public:
    engine::Ref<engine::GameObject> particle;
    float spawnRate = 1.2f;
    float scuessRate = 0.7f;
    float initialPause = 0;
    engine::Vector2 facingOffset{0.2f, 0};
    float quickFollowupRate = 0.85f;
    float quickFRMax = 0.85f;
    float timer = 0;
    float facing = 1;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::Component> enemy;
    engine::Vector2 addedOffset;
    bool enemyMode = false;

    void Start() override;
    void Update() override;

  private:
    float Facing() const;
};
