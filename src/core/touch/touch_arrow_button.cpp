/*
 * Turns a press into a tool step, with the direction read from the sprite's flipX. LateUpdate
 * follows the 4:3 mode, and snesPos records that the shift is applied, so it happens once per
 * switch.
 */
#include "core/touch/touch_arrow_button.h"

#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/render/sprite_renderer.h"

namespace {
// The 4:3 screen mode is 43 pixels narrower on each side.
constexpr float kSnesShift = 43.0f / 32.0f;
}  // namespace

void TouchArrowButton::Awake() {
    gm = GameManager::Instance;
    originalLoc = transform().localPosition();
}

void TouchArrowButton::LateUpdate() {
    if (!gm) return;
    if (gm->snesMode && !snesPos) {
        engine::Vector3 p = transform().localPosition();
        transform().SetLocalPosition({p.x - kSnesShift, p.y, p.z});
        snesPos = true;
    } else if (!gm->snesMode && snesPos) {
        // Returns to the x and y kept by Awake instead of adding the shift back.
        transform().SetLocalPosition({originalLoc.x, originalLoc.y, 0});
        snesPos = false;
    }
}

void TouchArrowButton::ButtonDown() {
    const bool right = sr && sr->flipX;
    if (right)
        Links::Tools().CycleRight();
    else
        Links::Tools().CycleLeft();
}
