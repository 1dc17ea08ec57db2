/*
 * Keeps one live instance that owns the named controls, and answers questions about touches and
 * motion-sensor changes. Awake claims the instance and creates the controls, Start looks up the
 * game and touch managers, and Update resets the per-frame touch flag, counts the cooldown down
 * and leaves touch mode on a button press. IsTouch follows the prime finger and obeys that
 * cooldown; TouchDown, TouchUp and TouchHeld look at touch 0 and ignore it.
 */
#include "core/input/input_manager.h"

#include <cmath>

#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_control_seams.h"
#include "engine/math/mathf.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

// The list is written by hand because playerInputs is a unique_ptr and cannot be copied. Members
// left out, such as gm, tm and tc, start from their defaults; a new setting must be added here to
// survive a copy.
InputManager::InputManager(const InputManager& o)
    : engine::Component(o),
      allowTouch(o.allowTouch),
      enableMotionControls(o.enableMotionControls),
      motionControlsActive(o.motionControlsActive),
      cursorMotionPos(o.cursorMotionPos),
      motionScaleX(o.motionScaleX),
      motionScaleY(o.motionScaleY),
      testCursor(o.testCursor),
      buildTestCursor(o.buildTestCursor),
      minTouchdiff(o.minTouchdiff),
      touchCooldown(o.touchCooldown),
      touchCooldownWait(o.touchCooldownWait),
      sensorThreshold(o.sensorThreshold),
      thresholdForRotationNormalization(o.thresholdForRotationNormalization),
      sensorMultiple(o.sensorMultiple),
      previousSensorData(o.previousSensorData) {}

void InputManager::Awake() {
    // A duplicate takes its whole game object with it and returns before creating controls, which
    // is why Update tests playerInputs for null.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::Log::Info("SHOULD ONLY EVER HAPPEN ONCE!");
    playerInputs = std::make_unique<::PlayerInputs>();
    if (buildTestCursor) {
        engine::GameObject* go = engine::GameObject::Create("Test Cursor");
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->sprite = testCursor;
        sr->sortingOrder = 1000000;
        sr->sortingLayerName = "Cursor";
        go->transform().SetParent(&transform(), true);
        go->transform().SetPosition({0, 0, 0});
        tc = go;
    }
    if (!enableMotionControls) motionControlsActive = false;
}

void InputManager::Start() {
    gm = GameManager::Instance;
    tm = MultiTouchManager::Instance;
}

void InputManager::Update() {
    wasTouchThisFrame = false;
    // Counts Update calls, not seconds, and runs on below zero; IsTouch blocks only while it is
    // positive. A wait of 3 therefore blocks until the third Update.
    --touchCooldown;
    if (gm && gm->touchMode && playerInputs && playerInputs->allButtons.WasPressed()) {
        gm->ExitTouchMode();
        engine::Log::Info("BUTTON PRESED: touch controls turned off");
    }
}

bool InputManager::IsTouch(TouchPhase phase, bool touchEndsFinger) {
    if (touch_input::touchCount() == 0) return false;
    // Covers a touch manager that was not there yet when Start ran.
    if (!tm) tm = MultiTouchManager::Instance;
    if (!tm || tm->primeFinger < 0) return false;

    TouchRecord t = touch_input::GetTouch(tm->blockTouchId);
    // The touch fetched by blockTouchId may belong to another finger, so the prime finger is then
    // searched for by its id.
    if (t.fingerId != tm->primeFinger) {
        engine::Log::Info("incorrect finger found");
        TouchRecord found;
        for (const TouchRecord& other : touch_input::touches()) {
            if (other.fingerId == tm->primeFinger) {
                found = other;
                break;
            }
        }
        t = found;
    }
    if (t.fingerId == -1) return false;
    // Set before the phase and cooldown tests, so a query for another phase, or one that is
    // refused, still records the new touch.
    if (t.phase == TouchPhase::Began) wasTouchThisFrame = true;

    // Held phases return here, so they can be asked every frame: they neither wait for the
    // cooldown nor start it.
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary)
        return t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary;

    // The phase is tested first so that a mismatch does not use up the cooldown. With a positive
    // wait, a second identical query in the same frame gets false.
    if (t.phase != phase) return false;
    if (touchCooldown > 0) return false;
    touchCooldown = touchCooldownWait;
    if (touchEndsFinger) tm->SetTouchUsed(t.fingerId);
    return true;
}

// The distance is measured in world units, after converting the touch position. Without a cursor
// position callback the answer is false.
bool InputManager::FirstTouchNearCursor(const TouchRecord& t) const {
    if (!TouchControlSeams::cursorPosition) return false;
    engine::Vector2 world = touch_input::WorldPoint(t.position);
    return engine::Vector2::Distance(world, TouchControlSeams::cursorPosition()) <= minTouchdiff;
}

// Unlike TouchUp and TouchHeld, this does not require the touch to be near the cursor.
bool InputManager::TouchDown(int num, engine::GameObject*) {
    if (!allowTouch || touch_input::touchCount() <= num) return false;
    return touch_input::GetTouch(0).phase == TouchPhase::Began;
}

bool InputManager::TouchUp(int num, engine::GameObject*) {
    if (!allowTouch || touch_input::touchCount() <= num) return false;
    TouchRecord t = touch_input::GetTouch(0);
    return FirstTouchNearCursor(t) && t.phase == TouchPhase::Ended;
}

bool InputManager::TouchHeld(int num, engine::GameObject*) {
    if (!allowTouch || touch_input::touchCount() <= num) return false;
    TouchRecord t = touch_input::GetTouch(0);
    // Began counts as held, so this can be true in the same frame as TouchDown.
    return FirstTouchNearCursor(t) &&
           (t.phase == TouchPhase::Stationary || t.phase == TouchPhase::Moved ||
            t.phase == TouchPhase::Began);
}

float InputManager::NormalizeSensorData(float previousValue, float currentValue) const {
    float change = currentValue - previousValue;
    if (std::fabs(change) <= sensorThreshold) return 0;
    const float wrap = static_cast<float>(thresholdForRotationNormalization);
    // Takes the short way round the circle: with a limit of 180, going from 359 to 1 gives -358 +
    // 360 = 2, and from 1 to 359 gives -2.
    if (change < -wrap)
        change += 360;
    else if (change > wrap)
        change -= 360;
    return change * sensorMultiple;
}

engine::Vector2 InputManager::CleanSensorInput(engine::Vector3 input, bool) const {
    const float scale = gm ? gm->motionControlScale : 1.6f;
    // The axes are crossed: change in y drives the horizontal result and change in x the vertical.
    // A y change of 2 at the default factors and no game manager gives 2 * 3 * 1.6 = 9.6. The
    // stored previous reading is left as it was.
    return {NormalizeSensorData(previousSensorData.y, input.y) * motionScaleX * scale,
            NormalizeSensorData(previousSensorData.x, input.x) * motionScaleY * scale};
}

float InputManager::Round(float num) {
    return engine::mathf::Round(num * 100) / 100;
}
