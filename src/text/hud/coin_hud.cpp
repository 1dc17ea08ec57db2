#include "text/hud/coin_hud.h"

#include "core/flow/level_coins.h"
#include "engine/render/sprite_renderer.h"
#include "text/hud/number.h"

void CoinHud::Start() {
    levelCoins = LevelCoins::Instance;
}

void CoinHud::Update() {
    // The tracker of a level played again is the one kept from the first attempt.
    if (!levelCoins) levelCoins = LevelCoins::Instance;
    LevelCoins* tracker = levelCoins.get();
    if (!tracker) return;
    if (engine::SpriteRenderer* icon = specialCoinIcon.get()) icon->SetEnabled(tracker->bigCoinAquired);
    TotalCoins(tracker->totalCoins);
    CoinsFound(tracker->coinsAquired);
}

void CoinHud::CoinsFound(int num) {
    if (Number* n = coinsFound.get()) n->number = num;
}

void CoinHud::TotalCoins(int num) {
    if (Number* n = totalCoins.get()) n->number = num;
}
