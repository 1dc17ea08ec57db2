/*
 * Steps each grab handle through two flags, over and held, once per LateUpdate: the pointer
 * entering sets over, a fresh press sets held, letting go clears held, and only then can leaving
 * clear over. The handles share the cursor's cantPlaceObj flag as a claim on the pointer, so one
 * that finds it already set does not start a hover. While held, the cursor position flows into
 * goalPos and the game manager stays in grab mode.
 */
#include "level/grab/grabbale_object.h"

#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_data.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "level/buttons/controller_button.h"
#include "level/grab/grab_pointer.h"
#include "level/ropes/rope_attached.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"

void GrabbaleObject::OnEnable() {
    im = InputManager::Instance.get();
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void GrabbaleObject::Start() {
    gm = GameManager::Instance.get();
    cursor = GameCursor::Instance.get();
    cam = gm ? gm->cam.get() : nullptr;
    if (!grabCollider2D) grabCollider2D = GetComponent<engine::BoxCollider2D>();
    if (LevelData* level = LevelData::Instance.get())
        bpc = level->GetComponent<BlockPlaceController>();
    if (engine::Collider2D* c = grabCollider2D.get()) {
        // Only the size taken here lasts: CursorInside moves the box onto the collider's current
        // centre at each check.
        mouseoverBounds = c->bounds();
        mouseoverBounds.Expand(0.5f);
    }
}

bool GrabbaleObject::FreshPress() const {
    return grab_pointer::FreshPress(im.get(), playerInputs, bpc.get() != nullptr);
}

bool GrabbaleObject::PressHeld() const {
    return grab_pointer::PressHeld(im.get(), playerInputs, bpc.get() != nullptr);
}

void GrabbaleObject::LateUpdate() {
    GameCursor* c = cursor.get();
    const bool inside = grab_pointer::CursorInside(mouseoverBounds, grabCollider2D.get(), c);
    if (inside && !over) HoverEnter();
    // A held handle keeps its hover even when the pointer outruns the object. After a release
    // outside the box, the exit follows on the next LateUpdate.
    if (!inside && over && !held) HoverExit();

    if (over && !held) {
        if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(true);
        if (FreshPress()) Grab();
    }
    // Tested after the grab, so goalPos and the rope below already see this frame's final held
    // state.
    if (held && !PressHeld()) Release();
    if (held && c) goalPos = c->adjustedPos;
    if (RopeAttached* r = rope.get()) r->endObjectDangles = !held;

    grab_pointer::KeepPointerShown(c, bpc.get(), over || held, cursorWasHidden, co);
}

void GrabbaleObject::HoverEnter() {
    GameCursor* c = cursor.get();
    // Another owner has the claim. Because over stays false, LateUpdate tries again each frame
    // while the pointer is inside.
    if (c && c->cantPlaceObj) return;
    over = true;
    if (c) {
        c->SetCursorHand("openHand");
        c->cantPlaceObj = true;
    }
}

void GrabbaleObject::HoverExit() {
    if (held) return;
    over = false;
    if (GameCursor* c = cursor.get()) {
        c->SetCursorHand("normal");
        c->cantPlaceObj = false;
    }
    // The claim is dropped at once above and again after a short wait, in case it was set in
    // between.
    StartRoutine(ClearCantPlace());
    if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(false);
}

// Scans the whole world for a hovered or held handle or a hovered button. Its caller,
// ClearCantPlace, runs it once per hover exit, not per frame.
bool GrabbaleObject::PointerOwnedByOther() const {
    for (GrabbaleObject* g : engine::World::Current().FindObjectsOfType<GrabbaleObject>())
        if (g != this && (g->over || g->held)) return true;
    for (ControllerButton* b : engine::World::Current().FindObjectsOfType<ControllerButton>())
        if (b->over) return true;
    return false;
}

engine::Routine GrabbaleObject::ClearCantPlace() {
    co_await engine::WaitForSeconds(0.05f);
    // Only the claim this handle made: a button or handle hovered since keeps its own.
    GameCursor* c = cursor.get();
    // The pointer may have come back to this handle during the wait, so its own flags are tested
    // as well as the others'.
    if (c && !over && !held && !PointerOwnedByOther()) c->cantPlaceObj = false;
}

void GrabbaleObject::Grab() {
    if (GameCursor* c = cursor.get()) {
        c->SetCursorHand("grabHand");
        c->cantPlaceObj = true;
    }
    held = true;
    if (GameManager* g = gm.get()) {
        g->grabMode = true;
        g->noRelativeScreenMoveCursorMode = true;
        g->dpadMoveSpeedModifier = 0.6f;
    }
}

// Leaves over and cantPlaceObj set, since the handle still counts as hovered until HoverExit runs;
// the three game manager settings made by Grab are undone here.
void GrabbaleObject::Release() {
    if (GameCursor* c = cursor.get()) c->SetCursorHand("openHand");
    held = false;
    if (GameManager* g = gm.get()) {
        g->grabMode = false;
        g->noRelativeScreenMoveCursorMode = false;
        g->dpadMoveSpeedModifier = 1;
    }
}
