/*
 * Start resolves the target once and places the object; LateUpdate then places it again each frame
 * and afterwards updates the marker's visibility. Placement copies the target's position plus the
 * offset outright, without smoothing, and leaves the object where it is while no target is found.
 */
#include "core/movers/stay_on_object_xy.h"

#include "core/manager/game_manager.h"
#include "core/movers/go_to_object_xy.h"
#include "core/touch/touch_input.h"
#include "core/touch/touch_time_button.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Whether the finger rests on the touch time button, which it holds rather than the cursor.
bool OnTimeButton(const TouchRecord& t) {
    const TouchTimeButton* b = TouchTimeButton::Instance.get();
    return b && b->ButtonBounds().Contains2D(touch_input::WorldPoint(t.position));
}

}  // namespace

void StayOnObjectXY::Start() {
    follow_target::Pick(attachTo, offset, gameCamera, player, cursor);
    spriteObject = GetComponent<engine::SpriteRenderer>();
    Position();
}

void StayOnObjectXY::LateUpdate() {
    Position();
    CursorSpriteRendererBehavior();
}

void StayOnObjectXY::Position() {
    // An object kept across a scene load finds the new level's camera.
    if (!attachTo && gameCamera) follow_target::Pick(attachTo, offset, gameCamera, false, false);
    if (!attachTo) return;
    const engine::Vector3 here = transform().position();
    pos = attachTo->transform().position() + offset;
    // The locked axis keeps the object's own value: with the target at (3, 4), offset (1, 0) and
    // onlySetX, an object at height 2 lands on (4, 2).
    if (onlySetX) pos.y = here.y;
    if (onlySetY) pos.x = here.x;
    if (zeroZ) pos.z = 0;
    transform().SetPosition(pos);
}

void StayOnObjectXY::CursorSpriteRendererBehavior() {
    engine::SpriteRenderer* sr = spriteObject.get();
    if (!sr) return;
    const GameManager* gm = GameManager::Instance.get();
    if (gm && gm->touchMode && cursor) {
        // Only the last touch in the list is tested, and only while the marker is hidden, so a
        // visible marker stays on when that finger slides onto the time button.
        const int n = touch_input::touchCount();
        if (n == 0)
            sr->SetEnabled(false);
        else if (!sr->enabled() && !OnTimeButton(touch_input::GetTouch(n - 1)))
            sr->SetEnabled(true);
        return;
    }
    if (gm && gm->dpadMode && !sr->enabled()) sr->SetEnabled(true);
}
