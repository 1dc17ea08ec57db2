/*
 * Polls the game manager and the hero link each frame to drive the icon's renderer. Manager and
 * renderer are looked up once in Start, and Update does nothing without both.
 */
#include "core/touch/whistle_icon.h"

#include "core/links/links.h"
#include "core/manager/game_manager.h"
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
    const bool held = Links::Hero().SpeedMode();
    sr->sprite = held ? enabledSprite : offSprite;
}
