#pragma once
// Glides its object to a target (an object, the game camera, the hero or the cursor) plus an
// offset: linearly, arriving when `time` runs out and staying on it after, or with a smooth
// damped approach whose smoothing time decays until the object sticks.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;

namespace follow_target {
// The target the followers pick before the first frame: the game camera (then offset.z becomes
// 5), the hero or the cursor object by their flags, the later flag winning; with no flag set,
// `attachTo` stays as authored.
void Pick(engine::Ref<engine::GameObject>& attachTo, engine::Vector3& offset, bool gameCamera,
          bool player, bool cursor);
}  // namespace follow_target

class GoToObjectXY : public engine::Component {
  public:
    engine::Ref<engine::GameObject> attachTo;
    bool gameCamera = false;
    bool player = false;
    bool cursor = false;
    engine::Vector3 offset;
    bool onlySetX = false;
    bool onlySetY = false;
    float time = 1;
    bool timeDecay = true;
    float timeDecayRate = 0.2f;
    bool useSnesModeOffset = false;
    engine::Vector3 snesModeOffset;
    bool linear = true;

    void Start() override;
    void LateUpdate() override;
    // One approach step.
    void Position();

  private:
    engine::Vector3 velocity;
    float percent = 0;
    float totalTime = 0;
    engine::Vector3 pos;
    engine::Ref<GameManager> gm;
};
