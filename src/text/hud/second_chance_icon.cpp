/*
 * Update shows, flashes or hides the icon and its badge by the game's easy-mode flags and the
 * hero's chance flags. Start builds the badge as a child object, one sorting step above the icon,
 * and leaves it hidden; from then on Update drives both renderers. Without an icon renderer, a
 * game manager or a player the frame is skipped.
 */
#include "text/hud/second_chance_icon.h"

#include "core/manager/game_manager.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

void SecondChanceIcon::Start() {
    player = Player::Instance;
    gm = GameManager::Instance;
    sr = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* r = sr.get()) r->sprite = enabledSprite;
    on = true;
    engine::GameObject* badge = engine::GameObject::Create("Third Chance");
    badge->transform().SetParent(&transform(), false);
    badge->transform().SetLocalPosition({0.3125f, -0.3125f, 0});
    auto* bsr = badge->AddComponent<engine::SpriteRenderer>();
    bsr->sprite = thirdChance;
    if (engine::SpriteRenderer* r = sr.get()) {
        bsr->sortingLayerName = r->sortingLayerName;
        bsr->sortingOrder = r->sortingOrder + 1;
    }
    bsr->SetEnabled(false);
    thirdChanceSprite = badge;
    thirdChanceSR = bsr;
}

void SecondChanceIcon::Update() {
    engine::SpriteRenderer* r = sr.get();
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    if (!player) player = Player::Instance;
    Player* hero = player.get();
    if (!r || !g || !hero) return;
    engine::SpriteRenderer* badge = thirdChanceSR.get();
    if (!g->easyMode && !g->tempEasyMode) {
        r->SetEnabled(false);
        if (badge) badge->SetEnabled(false);
        return;
    }
    // Set before the second-chance check below, which returns early; the badge follows its own
    // flags.
    if (badge) badge->SetEnabled(hero->thirdChance && (g->veryEasyMode || g->tempEasyMode));
    if (hero->seccondChance) {
        r->SetEnabled(true);
        return;
    }
    // The swap to usedSprite makes this test false on the next frame, so the timer is set once per
    // use. With usedTime 0.1 and frames of 0.03 it reads 0.07, 0.04, 0.01, -0.02: the fourth
    // update hides the icon.
    if (r->enabled() && r->sprite == enabledSprite) {
        r->sprite = usedSprite;
        timer = usedTime;
    }
    timer -= engine::Time::deltaTime;
    if (timer < 0) {
        r->SetEnabled(false);
        r->sprite = enabledSprite;
    }
}
