/*
 * Handles hovering, grabbing and dragging an object with the cursor. `OnEnable` and `Start`
 * collect the managers and components, and `LateUpdate` then runs each frame in a fixed order:
 * pause, hover, grab or release, goal, body, rope, pointer. `over` and `held` carry the state
 * between frames, while the `holding` flag of the scene's one-lantern rule is shared with other
 * lanterns. The movement itself is left to `GhostLanturnObj`, which is updated after the goal is
 * set.
 */
#include "level/lanterns/ghost_lanturn.h"

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_data.h"
#include "core/input/input_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "level/grab/grab_pointer.h"
#include "level/lanterns/ghost_lanturn_obj.h"
#include "level/lanterns/lantern_rules.h"
#include "level/ropes/rope_attached.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"

using engine::Vector2;

void GhostLanturn::OnEnable() {
    im = InputManager::Instance.get();
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void GhostLanturn::Start() {
    holdOnlyOne = HoldOnlyOneLanturn::Instance.get();
    gm = GameManager::Instance.get();
    cursor = GameCursor::Instance.get();
    cam = gm ? gm->cam.get() : nullptr;
    am = gm ? gm->am.get() : nullptr;
    lanturnObj = GetComponent<GhostLanturnObj>();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    // The placing controller sits on the level object; without one, `bpc` stays null and the calls
    // to it are skipped.
    if (LevelData* level = LevelData::Instance.get())
        bpc = level->GetComponent<BlockPlaceController>();
    if (engine::BoxCollider2D* box = boxCollider2D.get()) {
        mouseoverBounds = box->bounds();
        mouseoverBounds.Expand(0.5f);
    }
}

void GhostLanturn::LateUpdate() {
    if (GameManager* g = gm.get(); g && g->pause) {
        // Dropping here also frees the shared `holding` flag and the grab mode, which would
        // otherwise stay set through the pause.
        if (held) Release();
        return;
    }
    GameCursor* c = cursor.get();
    const bool inside = grab_pointer::CursorInside(mouseoverBounds, boxCollider2D.get(), c);
    if (inside && !over) HoverEnter();
    // Hover does not end while the object is held, so a pointer that outruns it does not drop it.
    // After a release outside the bounds, the exit follows on a later frame.
    if (!inside && over && !held) HoverExit();

    const bool aButton = bpc.get() != nullptr;
    if (over && !held) {
        if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(true);
        if (grab_pointer::FreshPress(im.get(), playerInputs, aButton)) Grab();
    } else if (held && !grab_pointer::PressHeld(im.get(), playerInputs, aButton)) {
        Release();
    }

    const Vector2 at = transform().position();
    if (held && c) {
        // With a drag of 10 and a frame of 0.02 s the factor is 0.2, so a pointer one unit away
        // puts the goal 0.2 units from the object. The pointer is read before the next line pins
        // it, or the player's movement would be lost.
        goalPos = at + (c->adjustedPos - at) * (drag * engine::Time::unscaledDeltaTime);
        c->SetCursorPos(at + Vector2(0, mouseGrabOffset));
    }
    if (GhostLanturnObj* body = lanturnObj.get()) body->UpdatePosition();
    // The rope's end hangs loose except while the object is held.
    if (RopeAttached* r = rope.get()) r->endObjectDangles = !held;
    grab_pointer::KeepPointerShown(c, bpc.get(), over || held, cursorWasHidden, co);
}

void GhostLanturn::HoverEnter() {
    over = true;
    if (GameCursor* c = cursor.get()) {
        c->SetCursorHand("openHand");
        c->cantPlaceObj = true;
    }
}

void GhostLanturn::HoverExit() {
    // Repeats the caller's test because this method is public and must not end the hover during a
    // grab.
    if (held) return;
    over = false;
    if (GameCursor* c = cursor.get()) {
        c->SetCursorHand("normal");
        c->cantPlaceObj = false;
    }
    if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(false);
}

void GhostLanturn::Grab() {
    HoldOnlyOneLanturn* rule = holdOnlyOne.get();
    // A refused grab returns before anything changes, so `held` stays false and no sound plays.
    // Without a rule object there is no limit.
    if (rule && rule->holding) return;
    if (rule) rule->holding = true;
    if (GameCursor* c = cursor.get()) c->SetCursorHand("grabHand");
    held = true;
    PlayClip(grabSound, 0.72f);
    if (GameManager* g = gm.get()) {
        g->grabMode = true;
        if (noRelativeScreenMoveCursorMode) g->noRelativeScreenMoveCursorMode = true;
    }
}

void GhostLanturn::Release() {
    // The hand goes back to open, not normal, because `over` is still set; `HoverExit` restores
    // the normal one.
    if (GameCursor* c = cursor.get()) c->SetCursorHand("openHand");
    held = false;
    PlayClip(dropSound, 0.3f);
    if (HoldOnlyOneLanturn* rule = holdOnlyOne.get()) rule->holding = false;
    if (GameManager* g = gm.get()) {
        g->grabMode = false;
        g->noRelativeScreenMoveCursorMode = false;
    }
}

void GhostLanturn::PlayClip(const Sound& clip, float volume) {
    // A missing audio manager or an unset clip means silence.
    if (AudioManager* a = am.get(); a && clip) a->Play(clip, volume, 0, 0, 1, false, -1, false);
}
