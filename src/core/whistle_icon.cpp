/*
 * Drives the icon by polling, with the hero's state read through the heroSpeedMode entry. An empty
 * entry counts as not held, so the icon then keeps its off sprite whenever it is shown.
 */
#include "core/whistle_icon.h"

#include "core/game_manager.h"
#include "core/touch_control_seams.h"
#include "engine/render/sprite_renderer.h"

void WhistleIcon::Start() {
    gm = GameManager::Instance;
    if (gm) player = gm->player;
    sr = GetComponent<engine::SpriteRenderer>();
    if (sr) sr->sprite = offSprite;
}

void WhistleIcon::Update() {
    if (!sr || !gm) return;
    if (!gm->speedModeEnabled) {
        sr->SetEnabled(false);
        return;
    }
    sr->SetEnabled(true);
    const bool held = TouchControlSeams::heroSpeedMode && TouchControlSeams::heroSpeedMode();
    sr->sprite = held ? enabledSprite : offSprite;
}
