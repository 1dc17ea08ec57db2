#pragma once
// The input manager: owns the named controls (PlayerInputs) for the whole run and answers touch
// questions about the prime finger, the finger that drives the cursor.
#include <memory>

#include "core/input/player_inputs.h"
#include "core/touch/touch_input.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Sprite;
}

class GameManager;
class MultiTouchManager;

class InputManager : public engine::Component {
  public:
    static inline engine::Ref<InputManager> Instance;

    std::unique_ptr<::PlayerInputs> playerInputs;
    engine::Ref<GameManager> gm;
    engine::Ref<MultiTouchManager> tm;
    bool allowTouch = true;
    bool enableMotionControls = false;
    bool motionControlsActive = false;
    engine::Vector2 cursorMotionPos;
    float motionScaleX = 3;
    float motionScaleY = -3.4f;
    bool wasTouchThisFrame = false;
    std::shared_ptr<engine::Sprite> testCursor;
    bool buildTestCursor = false;
    engine::Ref<engine::GameObject> tc;
    float minTouchdiff = 0.4f;
    int touchCooldown = 0;
    int touchCooldownWait = 0;
    float sensorThreshold = 0.02f;
    int thresholdForRotationNormalization = 180;
    float sensorMultiple = 1;
    engine::Vector2 previousSensorData;

    InputManager() = default;
    // A copy gets its own named controls when it is created, never the original's.
    InputManager(const InputManager& other);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Does the prime finger's touch match `phase`? Moved and stationary count as one held phase.
    // A reported began, ended or cancelled touch starts the cooldown and, with touchEndsFinger,
    // claims the finger.
    bool IsTouch(TouchPhase phase, bool touchEndsFinger);
    // Tests of the first touch, whatever `num`; false unless allowTouch and more than num touches.
    bool TouchDown(int num, engine::GameObject* item);
    bool TouchUp(int num, engine::GameObject* item);
    bool TouchHeld(int num, engine::GameObject* item);

    engine::Vector2 CleanSensorInput(engine::Vector3 input, bool flipXY) const;
    float NormalizeSensorData(float previousValue, float currentValue) const;
    // To the nearest hundredth, ties to the even hundredth.
    static float Round(float num);

    // No motion sensors on this platform.
    void SetSwitchAimZeroPoint() {}
    void TouchCursor() {}

  private:
    // The first touch is within minTouchdiff of the cursor.
    bool FirstTouchNearCursor(const TouchRecord& t) const;
};
