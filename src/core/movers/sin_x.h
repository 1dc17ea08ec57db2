#pragma once
// A sine sway along x: sets the local x directly, or moves the object (or its enemy, through the
// enemy's collision mover so walls stop it) by the frame's change of the wave, which layers the
// sway on top of other movement. Start and Update stay overridable for the swarming enemy.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;

namespace sine_movers {
// Moves by `amount` through the enemy's mover when asked and there is one, else moves the local
// position.
void MoveByDiff(engine::Component& self, engine::Component* enemy, bool moveEnemyByDiff,
                engine::Vector2 amount);
// The enemy on the object (a SwayedBody), or null.
engine::Component* FindEnemy(engine::GameObject& go);
}  // namespace sine_movers

class SinX : public engine::Component {
  public:
    bool pause = false;
    engine::Vector3 initial;
    float amplitude = 0.07f;
    float frequency = 5;
    float sinTime = 0;
    bool useUnscaledTime = false;
    float initalPauseBeforeStarting = 0;
    float shutoffAfter = 0;
    bool moveByDifference = false;
    bool moveEnemyByDiff = false;

    void Start() override;
    void Update() override;
    float WaveYPos() const;

  protected:
    float lastX = 0;
    float thisX = 0;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Component> enemy;
};
