#pragma once
// The grab handle of a level object that the player moves directly: the cursor hovering the
// object opens the hand and pauses the selected tool, a fresh press grabs it (the hand closes and
// the pointer slows under the D-pad), letting go releases it. While held it publishes the
// cursor's position as the goal its platform follows.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/routine.h"

namespace engine {
class Collider2D;
}

class BlockPlaceController;
class CursorObject;
class GameCamera;
class GameCursor;
class GameManager;
class InputManager;
class PlayerInputs;
class RopeAttached;

class GrabbaleObject : public engine::Component {
  public:
    engine::Vector2 goalPos;
    bool over = false;
    bool held = false;
    engine::Ref<RopeAttached> rope;
    bool cursorWasHidden = false;
    engine::Ref<CursorObject> co;
    engine::Bounds mouseoverBounds;
    engine::Ref<GameCursor> cursor;
    engine::Ref<engine::Collider2D> grabCollider2D;
    engine::Ref<BlockPlaceController> bpc;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives levels
    engine::Ref<InputManager> im;
    engine::Ref<GameCamera> cam;
    engine::Ref<GameManager> gm;

    GrabbaleObject() = default;
    GrabbaleObject(const GrabbaleObject&) = default;

    void OnEnable() override;
    void Start() override;
    // The hover, grab and release protocol, after every per-frame step.
    void LateUpdate() override;

    void HoverEnter();
    void HoverExit();
    void Grab();
    void Release();

  private:
    bool FreshPress() const;
    bool PressHeld() const;
    // The second clearing of cantPlaceObj, 0.05 s after the hover ended.
    engine::Routine ClearCantPlace();
    // Another grab handle or a level button now owns the pointer.
    bool PointerOwnedByOther() const;
};
