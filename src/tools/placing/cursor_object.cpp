/*
 * Moves a placing preview over the grid, decides whether a click, release or touch may place, and
 * spawns the copy at the cost of one unit of stock. Setup comes first, because it binds the
 * references the other methods read. The single-click path runs from the point SnapPreview returns
 * through TintAndPlace, which asks the gates and the stock, to PlaceHere, PlaceTemplate and
 * DrawOneUnit. The collider list holds the latest overlap query and is replaced by the next one.
 * The release gate spans frames: primed_ remembers a press, and the game manager's
 * noPlaceOnMouseUp blocks placing until the buttons are up.
 */
#include "tools/placing/cursor_object.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Sizes the collider list and is also the limit handed to the overlap query. The two must stay
// equal, because the copy loop indexes the list without a check of its own.
constexpr int kMaxColliders = 10;

// A finger on the screen alternates between Moved and Stationary, so asking for one accepts the
// other. Other phases must match exactly.
bool PhaseMatches(TouchPhase actual, TouchPhase asked) {
    auto held = [](TouchPhase p) { return p == TouchPhase::Moved || p == TouchPhase::Stationary; };
    if (held(asked)) return held(actual);
    return actual == asked;
}

}  // namespace

void CursorObject::Update() {
    if (gm && gm->pause) {
        // The flag sits on the game manager, so a pause seen by one object also blocks the release
        // gate of another; primed_ belongs to this object alone.
        gm->noPlaceOnMouseUp = true;
        *primed_ = false;
    }
}

// Each reference is taken from the one before: manager, controller, preview, renderer. A missing
// link leaves the later ones null instead of failing. SubSetup runs once these are bound but
// before touchManager and player are set, so an override must not count on those two during a
// first setup.
void CursorObject::Setup() {
    gm = GameManager::Instance;
    bpc = gm ? gm->tilePlacer : nullptr;
    preview = bpc ? bpc->preview : nullptr;
    previewCollider = nullptr;
    if (bpc && bpc->previewCollider)
        previewCollider = bpc->previewCollider->GetComponent<engine::Collider2D>();
    previewRenderer = preview ? preview->GetComponent<engine::SpriteRenderer>() : nullptr;
    cursor = bpc ? bpc->GetComponent<GameCursor>() : nullptr;
    if (cursor) cursor->ShowCursor();
    SubSetup();
    setupComplete = true;
    touchManager = MultiTouchManager::Instance;
    player = Player::Instance;
}

Vector2 CursorObject::SnapToGrid(Vector2 position, float gridSizeAdjust) {
    const float cell = (gm ? gm->gridSize : 0.5f) * gridSizeAdjust;
    // With a cell of 0.5 and no offset, x = 1.3 is 2.6 cells, rounds to 3 and lands on 1.5. A
    // sprite 1.5 wide covers 3 cells and is then shifted to 1.25, while one 1.0 wide stays on 1.5.
    Vector2 p{engine::mathf::Round((position.x + cursorOffset.x) / cell) * cell,
              engine::mathf::Round((position.y + cursorOffset.y) / cell) * cell};
    if (previewRenderer && previewRenderer->sprite) {
        const Vector2 size = previewRenderer->sprite->size();
        // A sprite that covers an odd number of cells sits on a cell centre.
        if (std::fmod(size.x / cell, 2.0f) == 1.0f) p.x -= cell * 0.5f;
        if (std::fmod(size.y / cell, 2.0f) == 1.0f) p.y -= cell * 0.5f;
    }
    // In touch mode the point is raised by half a unit, except when the cursor is in the lowest
    // 1/28 of the screen: at 1120 pixels high, below pixel 40. The returned point already contains
    // placementOffset, so a caller must not add it again.
    float lift = 0;
    if (gm && gm->touchMode) {
        lift = 0.5f;
        if (engine::Camera* cam = engine::Camera::main()) {
            const Vector2 c = ToolCursor::CursorPos();
            const float y = cam->WorldToScreenPoint({c.x, c.y, 0}).y;
            if (y < static_cast<float>(cam->pixelHeight()) / 28.0f) lift = 0;
        }
    }
    placementOffset = {0, lift};
    return p + placementOffset;
}

void CursorObject::FindCollisions() {
    FindCollisionsOf(previewCollider.get());
}

void CursorObject::FindCollisionsOf(engine::Collider2D* collider) {
    // The list and count are cleared before the null test, so a missing collider reads as no
    // overlap and not as the previous frame's hits.
    colliders.assign(kMaxColliders, nullptr);
    colliderCount = 0;
    if (!collider) return;
    collider->Overlap(engine::ContactFilter2D::NoFilter(), *found_, kMaxColliders);
    for (engine::Collider2D* c : *found_) colliders[static_cast<size_t>(colliderCount++)] = c;
}

bool CursorObject::LayerColliderCheck(const engine::Collider2D& collider,
                                      std::string_view layerName) {
    return collider.gameObject().layer() == engine::Layers::NameToLayer(layerName);
}

// Reads the stored query and does not refresh it, so FindCollisions or FindCollisionsOf must have
// run for the current preview position.
bool CursorObject::AnyColliderOn(std::initializer_list<std::string_view> layerNames) const {
    const engine::LayerMask layers = engine::LayerMask::GetMask(layerNames);
    for (int i = 0; i < colliderCount; ++i) {
        engine::Collider2D* c = colliders[static_cast<size_t>(i)].get();
        if (c && layers.Contains(c->gameObject().layer())) return true;
    }
    return false;
}

// Shared by both gates. Without a controller the slow button counts as not held, so placing is
// refused while the option is on.
bool CursorObject::OnlyPlaceWhenSlowHeldRefuses() const {
    return gm && gm->onlyPlaceBlocksOnTimeFreeze && !(bpc && bpc->timeSlowButtonHeld);
}

// Closed while mouseUpPlace is set, so one click cannot pass both this gate and the release gate.
// In touch mode the trigger is the prime finger lifting. PlaceTouchMode also shows or hides the
// preview, which the early returns above it skip.
bool CursorObject::PlaceOnPress() {
    if (!gm) return false;
    if (gm->touchMode && player && player->state == "easyBubble") return false;
    if (gm->mouseUpPlace) return false;
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    const bool press = PlaceTouchMode(TouchPhase::Ended) ||
                       (in && (in->Click.WasPressed() || in->RightTrigger.WasPressed() ||
                               in->AButton.WasPressed()));
    if (!press) return false;
    return !OnlyPlaceWhenSlowHeldRefuses();
}

bool CursorObject::PlaceBlockOnRelease() {
    if (!gm || gm->touchMode || !gm->mouseUpPlace || !gm->allowBlockPlace || gm->pause)
        return false;
    if (OnlyPlaceWhenSlowHeldRefuses()) return false;
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    InputManager* im = InputManager::Instance.get();
    const bool held =
        (im && im->TouchHeld(0, nullptr)) ||
        (in && (in->Click.IsPressed() || in->RightTrigger.IsPressed() || in->AButton.IsPressed()));
    // The block lasts until a frame with nothing held. That frame clears the flag but still
    // returns false, so the release that ends the block places nothing; a fresh press is needed.
    if (gm->noPlaceOnMouseUp) {
        if (!held) {
            gm->noPlaceOnMouseUp = false;
            *primed_ = false;
        }
        return false;
    }
    // A held frame arms the gate and sets the camera's move percent to 0. The release sets it back
    // to 1 and places, provided that a held frame came first.
    if (held) {
        ToolCamera::SetCameraMovePercent(0);
        *primed_ = true;
        return false;
    }
    const bool released = (im && im->IsTouch(TouchPhase::Ended, false)) ||
                          (in && (in->Click.WasReleased() || in->RightTrigger.WasReleased() ||
                                  in->AButton.WasReleased()));
    if (!released || !*primed_) return false;
    ToolCamera::SetCameraMovePercent(1);
    *primed_ = false;
    return true;
}

void CursorObject::SetPreviewShown(bool shown) {
    if (previewRenderer) previewRenderer->SetEnabled(shown);
}

bool CursorObject::PlaceTouchMode(TouchPhase phase) {
    if (!gm || !gm->touchMode) return false;
    MultiTouchManager* tm = touchManager ? touchManager.get() : MultiTouchManager::Instance.get();
    if (touch_input::touchCount() == 0 || !tm || tm->primeFinger < 0) {
        SetPreviewShown(false);
        return false;
    }
    // The stored index may refer to another finger, so its id is compared with primeFinger. On a
    // mismatch the touches are searched by id, and with no match the preview keeps its visibility.
    TouchRecord t = touch_input::GetTouch(tm->blockTouchId);
    if (t.fingerId != tm->primeFinger) {
        engine::Log::Info("incorrect finger found");
        bool found = false;
        for (const TouchRecord& other : touch_input::touches())
            if (other.fingerId == tm->primeFinger) {
                t = other;
                found = true;
                break;
            }
        if (!found) return false;
    }
    SetPreviewShown(true);
    return PhaseMatches(t.phase, phase);
}

// Checks the horizontal range alone and accepts partial overlap. With the camera at 0, a screen 16
// wide and a preview 1 wide, x = 8.4 passes (left edge 7.9) and 8.6 fails (8.1).
bool CursorObject::OnScreen(Vector2 position) const {
    if (!gm || !gm->snesMode) return true;
    const float a = previewCollider ? previewCollider->bounds().size().x * 0.5f : 0.0f;
    engine::Camera* cam = engine::Camera::main();
    const float camX = cam ? cam->transform().position().x : 0.0f;
    const float half = gm->snesScreenSize.x * 0.5f;
    return !(position.x - a > camX + half || position.x + a < camX - half);
}

void CursorObject::SnapPlayerWhenInsideFloor() {
    FindCollisions();
    if (!previewCollider) return;
    engine::GameObject& copy = previewCollider->gameObject();
    const engine::LayerMask mask = engine::LayerMask::Layer(copy.layer());
    for (int i = 0; i < colliderCount; ++i) {
        engine::Collider2D* c = colliders[static_cast<size_t>(i)].get();
        if (!c || !LayerColliderCheck(*c, "Player")) continue;
        engine::Transform& body = c->gameObject().transform();
        const Vector3 pos = body.position();
        // The ray starts half a unit above the hero's position and ends at it, looking for the
        // preview collider's surface. With the hero at y = 2.0 and a hit at 2.4, the distance is
        // 0.4 and the hero moves up by half of it, to 2.2.
        const Vector2 origin{pos.x, pos.y + 0.5f};
        for (const engine::RaycastHit2D& hit :
             engine::Physics2D::RaycastAll(origin, {0, -1}, 0.5f, mask)) {
            if (&hit.collider->gameObject() != &copy) continue;
            const float d = (Vector2{pos.x, pos.y} - hit.point).magnitude();
            body.SetPosition({pos.x, pos.y + d * 0.5f, pos.z});
            break;
        }
    }
}

void CursorObject::PlaceBlockSound() {
    Player* hero = player ? player.get() : Player::Instance.get();
    const std::shared_ptr<engine::AudioClip>& clip =
        placeBlockSound ? placeBlockSound : (hero ? hero->placeBlock : placeBlockSound);
    if (!clip || !gm || !gm->am) return;
    gm->am->Play(clip, 1, 0, 0, 1, false, -1, false);
}

// True means this object is being destroyed and the caller should stop. Before Setup the
// references are null, which also counts as not being the controller's current tool.
bool CursorObject::KillIfNotOfficalCO() {
    if (gm && bpc && bpc->cursorObject.get() == this) return false;
    engine::Destroy(this);
    return true;
}

void CursorObject::ShowHiddenPreview() {
    const bool hidden = bpc && bpc->previewHidden;
    engine::Log::Info(std::string("preview hidden? ") + (hidden ? "True" : "False"));
    if (!gm) return;
    if (gm->touchMode) {
        *wasTouchMode_ = true;
    } else if (*wasTouchMode_ && hidden) {
        if (TileInventory* inv = gm->inventory.get()) inv->TouchSelectTile(inv->currentTile);
        bpc->HideShowPreview(false);
        *wasTouchMode_ = false;
    }
}

Vector2 CursorObject::SnapPreview() {
    const Vector2 p = SnapToGrid(ToolCursor::CursorPos(), 1);
    if (preview) preview->transform().SetPosition({p.x, p.y, 0});
    return p;
}

void CursorObject::TintPreview(bool placeable) {
    if (!previewRenderer || !bpc) return;
    previewRenderer->color = placeable ? bpc->previewColor : bpc->notPlaceableColor;
}

bool CursorObject::HasStock() const {
    TileInventory* inv = gm ? gm->inventory.get() : nullptr;
    return !inv || inv->NumTilesLeft() != 0;
}

engine::GameObject* CursorObject::PlaceTemplate(Vector2 at) {
    engine::GameObject* copy = CopyTemplate(at);
    if (copy) DrawOneUnit();
    return copy;
}

engine::GameObject* CursorObject::CopyTemplate(Vector2 at) {
    if (!bpc || !bpc->platform) return nullptr;
    engine::GameObject* copy =
        engine::Instantiate(*bpc->platform, Vector3{at.x, at.y, 0}, engine::Quaternion::identity());
    if (bpc->blockContainer) copy->transform().SetParent(&bpc->blockContainer->transform(), true);
    return copy;
}

void CursorObject::DrawOneUnit() {
    TileInventory* inv = gm ? gm->inventory.get() : nullptr;
    if (!inv) return;
    // The count is read before UseTile spends the unit, so 1 means this is the last.
    if (inv->NumTilesLeft() == 1) {
        engine::Time::timeScale = 1;
        if (preview) engine::Destroy(preview.get());
    }
    inv->UseTile(-1, false);
}

void CursorObject::PlaceHere(Vector2 at, bool solid) {
    if (!preview || !gm) return;
    const Vector3 p = preview->transform().position();
    if (!OnScreen({p.x, p.y}) || !gm->allowBlockPlace) return;
    PlaceBlockSound();
    // The push-out needs the preview's collider, so it runs before PlaceTemplate, which may
    // destroy the preview along with the last unit.
    if (solid) SnapPlayerWhenInsideFloor();
    PlaceTemplate(at);
}

void CursorObject::TintAndPlace(Vector2 at, bool placeable, bool solid) {
    TintPreview(placeable);
    // The order matters: PlaceGate changes the press state, and it is skipped over a refused spot,
    // so a press held there does not arm the release.
    if (placeable && PlaceGate() && HasStock()) PlaceHere(at, solid);
}
