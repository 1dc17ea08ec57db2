#pragma once
// An older pointer beside the live cursor, for scenes that carry it: an independent second
// pointer that never registers with the game manager. It moves relative to the main camera by
// stick and D-pad (the D-pad repeats while held), follows a moved mouse, parks at the view's
// centre in a running level without fingers, and hides its sprite whenever the touch-finger
// service runs.
#include <string>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class CursorHands;
class GameManager;
class MultiTouchManager;
class PlayerInputs;

class GameCursorOld : public engine::Component {
  public:
    static inline engine::Ref<GameCursorOld> Instance;
    static constexpr const char* kTemplate = "Prefabs/Cursor";

    engine::Vector2 cursorPos;
    engine::Vector2 adjustedPos;
    bool cantPlaceObj = false;
    bool lockInPlace = false;
    bool dpadMode = false;
    bool hidden = false;
    engine::Ref<engine::GameObject> cursor;
    engine::Ref<engine::SpriteRenderer> cursorSr;
    float boundsBuffer = 0;
    bool mouseMode = false;
    engine::Vector2 camRelativeCursosPos;
    engine::Vector2 lastMousePosition;
    float cursorSpeed = 7;
    float initialPause = 0.05f;
    float initialPauseTimer = 0;
    engine::Vector2 cursorVelocitySmoothing;
    engine::Vector2 cursorVelocity;
    float screenStrechVal = 1;
    engine::Vector2 mouseOffset{0.5f, 0};  // not read
    float adjustedY = 0;
    // Owned by the input manager, which lives for the whole run.
    PlayerInputs* playerInputs = nullptr;
    engine::Ref<CursorHands> hands;
    engine::Ref<GameManager> gm;
    engine::Ref<MultiTouchManager> touchManager;
    bool alwaysLockInWorldSpace = false;
    float nextTimer = 0;
    float nextTime = 0.06f;
    float initalMultiplier = 3;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    engine::Transform* GetCursorObject() const;
    void SetCursorPos(engine::Vector2 _pos);
    void SetMenuCursorPos(engine::Vector2 _pos);
    void HideCursor();
    void ShowCursor();
    void DeactivateCursor();
    void ActivateCursor();
    void SetCursorHand(const std::string& type);
    bool IsMouseMode() const { return mouseMode; }
    engine::Vector2 SnapToGrid(engine::Vector2 pos, float gridSizeAdjust = 1) const;

    // The D-pad repeat interval for a cursor-speed setting (0.25 .. 2.5).
    float DpadTick(float speedSetting) const;

  private:
    void BuildCursorObject();
    void PositioningStep();
    void StickMovement();
    void DpadMovement();
    void RelativeClamp();
    void MouseClamp();
    void SnapRelativeCam();
    void MultiTouchPosition();
    engine::SpriteRenderer* Sprite();

    bool duplicate_ = false;
};
