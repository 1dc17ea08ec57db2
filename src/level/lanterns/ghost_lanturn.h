#pragma once
// The cursor handle of a lantern and of the platforms a lantern moves. Hovered it opens the hand
// and takes the pointer from the placing controller, a fresh press grabs it (refused while the
// scene's one-lantern rule has another lantern held), letting go or pausing drops it. While held
// its goal closes on the pointer at `drag` per real second, so slowed time does not slow it, and
// the pointer is pinned `mouseGrabOffset` above the object.
#include <memory>

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
}  // namespace engine

class AudioManager;
class BlockPlaceController;
class CursorObject;
class GameCamera;
class GameCursor;
class GameManager;
class GhostLanturnObj;
class HoldOnlyOneLanturn;
class InputManager;
class PlayerInputs;
class RopeAttached;

class GhostLanturn : public engine::Component {
  public:
    using Sound = std::shared_ptr<engine::AudioClip>;

    engine::Vector2 goalPos;
    float drag = 10;
    float mouseGrabOffset = 0.45f;
    bool over = false;
    bool held = false;
    engine::Bounds mouseoverBounds;
    Sound grabSound;
    Sound dropSound;
    bool noRelativeScreenMoveCursorMode = false;
    bool cursorWasHidden = false;
    engine::Ref<CursorObject> co;
    engine::Ref<GameCursor> cursor;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    engine::Ref<BlockPlaceController> bpc;
    PlayerInputs* playerInputs = nullptr;  // owned by the input manager, which outlives levels
    engine::Ref<InputManager> im;
    engine::Ref<GameCamera> cam;
    engine::Ref<AudioManager> am;
    engine::Ref<GameManager> gm;
    engine::Ref<GhostLanturnObj> lanturnObj;
    engine::Ref<RopeAttached> rope;
    engine::Ref<HoldOnlyOneLanturn> holdOnlyOne;

    GhostLanturn() = default;
    GhostLanturn(const GhostLanturn&) = default;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    void HoverEnter();
    void HoverExit();
    void Grab();
    void Release();

  private:
    void PlayClip(const Sound& clip, float volume);
};
