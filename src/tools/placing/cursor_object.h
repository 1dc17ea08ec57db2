#pragma once
// Base of every tool. A tool is a component on a tool template; the placing controller binds the
// template's own component to its preview (Setup) and calls CursorObjectUpdate once per frame.
// The base supplies snapping to the placement grid, the overlap query of the preview's collider
// copy, the press, release and touch gates, the on-screen test of the retro screen mode, pushing
// the hero out of a new solid, the placing sound and the placing sequence itself.
#include <memory>
#include <string_view>
#include <vector>

#include "core/touch/touch_input.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/scratch.h"

namespace engine {
class AudioClip;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class BlockPlaceController;
class GameCursor;
class GameManager;
class MultiTouchManager;
class Player;

class CursorObject : public engine::Component {
  public:
    engine::Vector2 cursorOffset;
    engine::Vector2 placementOffset;
    std::shared_ptr<engine::AudioClip> placeBlockSound;
    std::vector<engine::Ref<engine::Collider2D>> colliders;
    int colliderCount = 0;
    engine::Ref<engine::GameObject> preview;
    engine::Ref<engine::Collider2D> previewCollider;
    engine::Ref<BlockPlaceController> bpc;
    engine::Ref<GameCursor> cursor;
    engine::Ref<engine::SpriteRenderer> previewRenderer;
    engine::Ref<GameManager> gm;
    engine::Ref<Player> player;
    bool setupComplete = false;
    bool stillActiveWhenCantPlaceObj = false;
    engine::Ref<MultiTouchManager> touchManager;

    CursorObject() = default;
    CursorObject(const CursorObject& other) = default;

    // The tool's own parts; all three do nothing here.
    virtual void SubSetup() {}
    virtual void CursorObjectUpdate() {}
    virtual void End() {}

    // Placed copies: while the game is paused, the release that closes the pause menu must not
    // place anything.
    void Update() override;

    void Setup();
    // The grid point for a cursor position; also records the touch lift in placementOffset.
    engine::Vector2 SnapToGrid(engine::Vector2 position, float gridSizeAdjust);
    void FindCollisions();
    static bool LayerColliderCheck(const engine::Collider2D& collider, std::string_view layerName);
    // Whether any of the last query's colliders is on one of the layers.
    bool AnyColliderOn(std::initializer_list<std::string_view> layerNames) const;
    bool PlaceOnPress();
    bool PlaceBlockOnRelease();
    bool PlaceTouchMode(TouchPhase phase);
    bool OnScreen(engine::Vector2 position) const;
    void SnapPlayerWhenInsideFloor();
    void PlaceBlockSound();
    bool KillIfNotOfficalCO();
    void ShowHiddenPreview();

    // Release gate, else press gate.
    bool PlaceGate() { return PlaceBlockOnRelease() || PlaceOnPress(); }

  protected:
    // The overlap query of another collider of the preview into `colliders`.
    void FindCollisionsOf(engine::Collider2D* collider);
    // Moves the preview to the snapped cursor position and returns that position.
    engine::Vector2 SnapPreview();
    void TintPreview(bool placeable);
    // The stock holds at least one unit of the selected tool (or there is no stock to ask).
    bool HasStock() const;
    // The end of the placing sequence: the template's copy at `at` in the container, then one
    // unit of stock (the last one also ends the tool and lets time run).
    engine::GameObject* PlaceTemplate(engine::Vector2 at);
    // The template's copy at `at` in the container alone; null without a template.
    engine::GameObject* CopyTemplate(engine::Vector2 at);
    // One unit of the stock; the last one also lets time run and removes the preview.
    void DrawOneUnit();
    // The single-click sequence: on screen and placing allowed, sound, push-out when `solid`,
    // then PlaceTemplate.
    void PlaceHere(engine::Vector2 at, bool solid);
    // One click tool's frame after the snap: the preview tinted by `placeable`, and, on an
    // allowed spot with the click gate open and stock left, PlaceHere.
    void TintAndPlace(engine::Vector2 at, bool placeable, bool solid);
    // Placing waits for the slow-time control and it is not held.
    bool OnlyPlaceWhenSlowHeldRefuses() const;

  private:
    void SetPreviewShown(bool shown);

    // Frame state: a copy starts with the click gate closed and out of touch mode.
    engine::Scratch<bool> wasTouchMode_;
    engine::Scratch<bool> primed_;
    // The overlap query's buffer, reused every frame; copies start with their own.
    engine::Scratch<std::vector<engine::Collider2D*>> found_;

    friend class CursorObjectProbe;  // tests read the private flags
};
