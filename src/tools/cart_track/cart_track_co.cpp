/*
 * Turns a held press into a chain of track pieces. Each frame CursorObjectUpdate either starts a
 * track or lets BuildingTrack add a point, then checks whether the hold has ended. DropTrackPt
 * limits the height, picks the sprite, extends the shared collider and counts towards the next
 * unit of stock. lastPt and lastPart carry the end point and the rise from one step to the next,
 * and mouseDown says whether a track is open, so whatever closes one has to clear it.
 */
#include "tools/cart_track/cart_track_co.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/object/layers.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "player/hero/player.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/tool_links.h"
#include "tools/stock/tile_inventory.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Half the height of the camera's view: the game camera's bounds, else the main camera's.
float HalfViewHeight(GameManager* gm) {
    if (gm && gm->cam) return gm->cam->cameraBounds.extents.y;
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->orthographicSize : 0.0f;
}

// Zero counts as positive.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace

void CartTrackCO::SubSetup() {
    // The last selection's drag belonged to a track that may be gone (a retry rebuilt the level).
    mouseDown = false;
    trackCollider = nullptr;
    if (gm) gm->grabMode = false;
    SetPreviewColor(engine::Color{1, 1, 1, 1});
    if (previewRenderer) previewRenderer->sortingLayerName = "Front";
    if (auto* box = previewCollider ? previewCollider->gameObject().GetComponent<engine::BoxCollider2D>()
                                    : nullptr)
        box->SetSize({1, 1});
}

void CartTrackCO::End() {
    // A cap is added only when a drag is open and its collider still exists; SubSetup clears both,
    // so a stale drag leaves no cap in a rebuilt level.
    if (mouseDown && trackCollider) EndTrack();
    mouseDown = false;
    if (gm) gm->grabMode = false;
}

void CartTrackCO::SetPreviewColor(const engine::Color& c) {
    if (previewRenderer) previewRenderer->color = c;
}

bool CartTrackCO::StartPressed() {
    InputManager* im = InputManager::Instance.get();
    // The bubble state blocks only a start by touch; the button checks below still apply.
    if (im && im->IsTouch(TouchPhase::Began, false) && !(player && player->state == "easyBubble"))
        return true;
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    return in &&
           (in->Click.WasPressed() || in->RightTrigger.WasPressed() || in->AButton.WasPressed());
}

bool CartTrackCO::ReleasedThisFrame() {
    InputManager* im = InputManager::Instance.get();
    if (im && im->IsTouch(TouchPhase::Ended, false)) return true;
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    return in &&
           (in->Click.WasReleased() || in->RightTrigger.WasReleased() || in->AButton.WasReleased());
}

bool CartTrackCO::StillHeld() {
    InputManager* im = InputManager::Instance.get();
    if (im && (im->IsTouch(TouchPhase::Stationary, false) || im->IsTouch(TouchPhase::Began, false)))
        return true;
    const PlayerInputs* in = bpc ? bpc->playerInputs : nullptr;
    return in && (in->Click.IsPressed() || in->RightTrigger.IsPressed() || in->AButton.IsPressed());
}

void CartTrackCO::CursorObjectUpdate() {
    if (!preview) return;
    if (gm && gm->touchMode) {
        MultiTouchManager* tm = touchManager ? touchManager.get() : MultiTouchManager::Instance.get();
        if (touch_input::touchCount() == 0 || !tm || tm->primeFinger < 0) {
            SetPreviewColor(engine::Color{1, 1, 1, 0});
            return;
        }
    }
    SetPreviewColor(engine::Color{1, 1, 1, 1});
    // The preview moves on whole units until a track is open, then on half units to match the
    // spacing of the points.
    const Vector2 p = SnapToGrid(ToolCursor::CursorPos(), mouseDown ? 0.5f : 1.0f);
    preview->transform().SetPosition({p.x, p.y, 0});

    // Exempts the frame of the press from the StillHeld check below, so a new track is not ended
    // before its hold is reported.
    bool started = false;
    if (mouseDown) {
        BuildingTrack();
    } else if (StartPressed() && OnScreen(p) && gm && gm->allowBlockPlace) {
        started = true;
        mouseDown = true;
        trackParts.clear();
        DropTrackPt(true);
        PlaceBlockSound();
    }
    if (bpc && preview) SetPreviewColor(bpc->previewColor);

    if (mouseDown && ReleasedThisFrame()) {
        EndTrack();
        mouseDown = false;
    }
    // Catches a hold that ended without a release being seen. A release handled above has already
    // cleared mouseDown, so the track does not get a second cap.
    if (mouseDown && !started && !StillHeld()) {
        EndTrack();
        mouseDown = false;
    }
}

void CartTrackCO::BuildingTrack() {
    // At most one point is added per frame, and only to the right. With lastPt.x at 3, a cursor at
    // 5 is caught up with over four frames: 3.5, 4, 4.5 and 5.
    if (SnapToGrid(ToolCursor::CursorPos(), 0.5f).x >= lastPt.x + 0.5f) DropTrackPt(false);
}

void CartTrackCO::DropTrackPt(bool first) {
    Vector2 pt = SnapToGrid(ToolCursor::CursorPos(), 0.5f);
    float x = pt.x, y = pt.y;
    if (engine::Camera* cam = engine::Camera::main()) {
        const float camY = cam->transform().position().y;
        const float h = HalfViewHeight(gm.get());
        // Keeps the point inside the view: with the camera at y = 0 and a half height of 5, y
        // stays between -4.75 and 4.5.
        y = std::fmin(y, camY + h - 0.5f);
        y = std::fmax(y, camY - h + 0.25f);
    }
    if (gm && !gm->mouseMode)
        if (GameCursor* c = GameCursor::Instance.get()) {
            // The stick moves the cursor from its last and camera-relative places: both move.
            c->SetMenuCursorPos(c->cursorPos + Vector2{0.5f, 0});
            c->lastCursorPos = c->cursorPos;
        }
    // Taken before lastPt changes; the rise of this step is measured from its y further down.
    const Vector2 previous = lastPt;
    if (first) {
        lastPt = {x, y};
        lastPart = 0;
        if (gm) gm->grabMode = true;
    } else {
        // The step is exactly half a unit from the last point, wherever the cursor is, so a fast
        // drag leaves no gaps.
        x = lastPt.x + 0.5f;
        lastPt.x = x;
    }
    // Limits one step's climb or drop: from a height of 2 with a maxYDist of 1, a cursor at 4
    // gives 3. For the first point the difference is zero.
    if (std::fabs(y - lastPt.y) > maxYDist) y = lastPt.y + Sign(y - lastPt.y) * maxYDist;
    // The start piece goes on the whole-unit grid, replacing the half-unit position and the limits
    // applied above.
    if (first) {
        const Vector2 grid = SnapToGrid(ToolCursor::CursorPos(), 1);
        x = grid.x;
        y = grid.y;
    }
    if (debug && trackPt)
        newTrackPt = engine::Instantiate(*trackPt, Vector3{x, y, 0});

    if (first) {
        engine::GameObject* piece = MakePiece("TRACK", {x, y}, start);
        trackParts.push_back(piece);
        auto* poly = piece->AddComponent<engine::PolygonCollider2D>();
        // The single seed point gives BuildTrackCollider something to insert around; its first
        // call overwrites this point to close the outline.
        poly->SetPath(0, {Vector2{0, 0}});
        // Must be set before BuildTrackCollider, which does nothing without it.
        trackCollider = poly;
        piece->SetLayer(engine::Layers::NameToLayer("Track"));
        lastPt = {x, y};
        BuildTrackCollider({x - 0.25f, y}, true);
    } else {
        engine::GameObject* piece = MakePiece("Track Piece", {x, y}, flat);
        trackParts.push_back(piece);
        AddDieIfOffScreen(*piece);
        float d = y - previous.y;
        // Limits how sharply the slope may change. After a flat step (lastPart 0) a wanted rise of
        // 1 is cut to 0.5 with a maxYChange of 0.5, and the next step may then rise the full 1.
        // The height is recomputed from the previous point to match.
        if (std::fabs(lastPart - d) > maxYChange) {
            d = lastPart + maxYChange * Sign(d - lastPart);
            d = std::fmax(-maxYDist, std::fmin(maxYDist, d));
            y = previous.y + d;
            piece->transform().SetPosition({x, y, 0});
            if (debug && newTrackPt) newTrackPt->transform().SetPosition({x, y, 0});
        }
        const float rise = std::fabs(d);
        // Exact comparison works because multiples of a quarter have exact float values; a rise
        // that matches none of these shows the flat sprite.
        SpriteRef sprite = rise == 1      ? two
                           : rise == 0.75f ? onehalf
                           : rise == 0.5f  ? one
                           : rise == 0.25f ? half
                                           : flat;
        auto* sr = piece->GetComponent<engine::SpriteRenderer>();
        sr->sprite = sprite;
        if (d < 0) {
            sr->flipX = true;
            // A downhill piece is placed at the start of its step instead of the end. From (3, 2)
            // down by 0.5 the new point is (3.5, 1.5), and the mirrored sprite sits at (3, 2).
            piece->transform().SetPosition({x - 0.5f, y + rise, 0});
        }
        // Stores the limited point, not the cursor's, so the next step, the collider and the end
        // cap all join on to it.
        lastPt = {x, y};
        lastPart = d;
    }
    BuildTrackCollider({x, y}, false);
    // The start point counts too, and the count carries over to the next track, so several short
    // tracks together can use up one unit.
    if (++tilesUsed >= trackTilesPerUse) UseTile();
}

void CartTrackCO::BuildTrackCollider(Vector2 point, bool first) {
    engine::PolygonCollider2D* poly = trackCollider.get();
    if (!poly) return;
    std::vector<Vector2> path = poly->GetPath(0);
    // Inserting in the middle keeps the upper edge running left to right and the lower edge
    // running back. With T for upper and B for lower points, T0 B0 T0 has size 3, so the new pair
    // goes in at index 1: T0 T1 B1 B0 T0. The next pair goes in at 2. Appending at the end would
    // make the outline cross itself.
    const size_t i = path.size() / 2;
    const Vector3 origin = poly->transform().position();
    // Path points are relative to the start piece; plain subtraction is enough because MakePiece
    // neither rotates nor scales it.
    const Vector2 q = point - Vector2{origin.x, origin.y};
    path.insert(path.begin() + static_cast<std::ptrdiff_t>(i), q + Vector2{0, collisionYOffset});
    path.insert(path.begin() + static_cast<std::ptrdiff_t>(i + 1),
                q + Vector2{0, -0.2f + collisionYOffset});
    if (first) path.back() = path.front();
    poly->SetPath(0, path);
}

void CartTrackCO::UseTile() {
    tilesUsed = 0;
    TileInventory* inv = gm ? gm->inventory.get() : nullptr;
    if (!inv) return;
    if (inv->NumTilesLeft() > 0 && useTrackSound && gm->am)
        gm->am->Play(useTrackSound, 1, 0, 0, 1, false, -1, false);
    // The last unit closes the track before the stock is drawn. Clearing mouseDown keeps the
    // release checks in CursorObjectUpdate and a later End from adding another cap.
    if (inv->NumTilesLeft() == 1) {
        EndTrack();
        mouseDown = false;
    }
    DrawOneUnit();
}

void CartTrackCO::EndTrack() {
    // Relies on the callers to clear mouseDown; each of them does so right after this call.
    engine::GameObject* cap = MakePiece("Track End", lastPt, end);
    AddDieIfOffScreen(*cap);
    if (gm) gm->grabMode = false;
}

engine::GameObject* CartTrackCO::MakePiece(const char* name, Vector2 at, const SpriteRef& sprite) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition({at.x, at.y, 0});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingLayerName = "Tiles";
    sr->sortingOrder = -1;
    return go;
}

void CartTrackCO::AddDieIfOffScreen(engine::GameObject& piece) {
    // A level component: the tools know it only by name.
    piece.AddComponent("DieIfOffScreen");
}
