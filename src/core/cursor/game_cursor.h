#pragma once
// The one on-screen pointer of levels, menus and minigames (GameCursor.Instance,
// GameManager.cursor). After each frame it picks the input mode (stick, D-pad, touch, mouse),
// moves its logical position `cursorPos`, puts the hand sprite ("Prefabs/Cursor") there and
// copies the mode flags into the game manager, where the rest of the game reads them. Window
// positions of the mouse and fingers reach the world through the pixel-perfect output's screen
// scale and offset, so the pointer lies under the finger at any screen scale.
#include <string>

#include "core/cursor/cursor_pointer.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class CursorHands;
class GameCamera;
class GameManager;
class InputManager;
class MultiTouchManager;
class PlayerInputs;

class GameCursor : public engine::Component, public CursorPointer {
  public:
    static inline engine::Ref<GameCursor> Instance;
    static constexpr const char* kTemplate = "Prefabs/Cursor";

    engine::Vector2 cursorPos;
    engine::Vector2 adjustedPos;
    bool cantPlaceObj = false;
    bool lockInPlace = false;
    bool dpadMode = false;
    bool touchMode = false;
    bool debugForceTouchMode = false;
    bool disableMouseOnSwitch = true;
    bool allowDpad = true;
    bool snapDpad = false;
    bool hidden = false;
    engine::Ref<engine::GameObject> cursor;
    engine::Ref<engine::SpriteRenderer> cursorSr;
    bool mouseMode = false;
    engine::Vector2 camRelativeCursosPos;
    engine::Vector2 lastMousePosition;
    float cursorSpeed = 7;
    engine::Vector2 cursorVelocitySmoothing;
    engine::Vector2 cursorVelocity;
    engine::Vector2 lastCursorPos;
    float screenStrechVal = 1;
    // Owned by the input manager, which lives for the whole run.
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<InputManager> im;
    engine::Ref<CursorHands> hands;
    engine::Ref<GameManager> gm;
    engine::Ref<MultiTouchManager> touchManager;
    engine::Ref<GameCamera> cam;
    bool motionJoyCompatable = true;
    engine::Vector2 motionRelativeOffset;
    float nextTimer = 0;
    float nextTimeMax = 0.09f;
    float nextTimeMin = 0;
    float initalMultiplier = 2.5f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    void SetCursorPos(engine::Vector2 _pos);
    void SetMenuCursorPos(engine::Vector2 _pos);
    engine::Transform* GetCursorObject() const;
    void HideCursor();
    void ShowCursor();
    void DeactivateCursor();
    void ActivateCursor();
    void SetCursorHand(const std::string& type) override;
    bool IsMouseMode() const { return mouseMode; }
    bool GetAllowDpad() const { return allowDpad; }
    void MultiTouchPosition() override;
    engine::Vector2 SnapToGrid2(engine::Vector2 pos, float gridSizeAdjust = 1) const;
    engine::Vector2 SnapToGrid(engine::Vector2 pos, float gridSizeAdjust = 1) const;

    engine::Vector2 AdjustedPos() const override { return adjustedPos; }

    // The D-pad repeat interval for a cursor-speed setting (0.25 .. 2.5).
    float DpadTick(float speedSetting) const;

  private:
    void BuildCursorObject();
    void PositioningStep();
    void JoystickMovement();
    void DpadMovement();
    void MotionAiming();
    // Outside a level, a D-pad press takes the pointer to the next ready PointerTarget that
    // way, unless a menu's selector drives the pointer.
    void StepToTarget();
    void ClampToScreen();
    void MouseClamp();
    void SnapRelativeCam();
    engine::Vector2 GameCameraPos() const;
    engine::Vector2 MainCameraPos() const;
    engine::SpriteRenderer* Sprite();

    bool duplicate_ = false;
    // The frame a menu's selector last placed the pointer (SetMenuCursorPos).
    int menuPlacedFrame_ = -10;
};
