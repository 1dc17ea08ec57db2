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
        mouseoverBounds = c->bounds();
        mouseoverBounds.Expand(0.5f);
    }
}

bool GrabbaleObject::FreshPress() const {
    if (InputManager* input = im.get(); input && input->IsTouch(TouchPhase::Began, false))
        return true;
    const PlayerInputs* in = playerInputs;
    if (!in) return false;
    return in->Click.WasPressed() || in->RightTrigger.WasPressed() ||
           (bpc && in->AButton.WasPressed());
}

bool GrabbaleObject::PressHeld() const {
    if (InputManager* input = im.get(); input && input->IsTouch(TouchPhase::Stationary, false))
        return true;
    const PlayerInputs* in = playerInputs;
    if (!in) return false;
    return in->Click.IsPressed() || in->RightTrigger.IsPressed() ||
           (bpc && in->AButton.IsPressed());
}

void GrabbaleObject::LateUpdate() {
    GameCursor* c = cursor.get();
    if (engine::Collider2D* box = grabCollider2D.get()) {
        const engine::Vector3 centre = box->bounds().center;
        mouseoverBounds.center = {centre.x, centre.y, 0};
    }
    const bool inside = c && mouseoverBounds.Contains2D(c->adjustedPos);
    if (inside && !over) HoverEnter();
    if (!inside && over && !held) HoverExit();

    if (over && !held) {
        if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(true);
        if (FreshPress()) Grab();
    }
    if (held && !PressHeld()) Release();
    if (held && c) goalPos = c->adjustedPos;
    if (RopeAttached* r = rope.get()) r->endObjectDangles = !held;

    if (!c) return;
    BlockPlaceController* placer = bpc.get();
    if (over || held) {
        if (c->hidden) {
            c->ShowCursor();
            cursorWasHidden = true;
            co = placer ? placer->GetCursorObject() : nullptr;
        }
        if (placer && placer->GetCursorObject() != co.get()) cursorWasHidden = false;
    } else if (cursorWasHidden) {
        c->HideCursor();
        cursorWasHidden = false;
    }
}

void GrabbaleObject::HoverEnter() {
    GameCursor* c = cursor.get();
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
    StartRoutine(ClearCantPlace());
    if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(false);
}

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

void GrabbaleObject::Release() {
    if (GameCursor* c = cursor.get()) c->SetCursorHand("openHand");
    held = false;
    if (GameManager* g = gm.get()) {
        g->grabMode = false;
        g->noRelativeScreenMoveCursorMode = false;
        g->dpadMoveSpeedModifier = 1;
    }
}
