/*
 * Carries out the testing entries: a click passes straight to the game manager, the level's coins,
 * the hero or the cheat table. CheatMenu::Start pairs its lines with the table by index and gives
 * each line it finds a MenuItemCheat; a click there runs through the stored function to
 * EnableCheat, which hands the name to Cheats. Missing targets are skipped quietly.
 */
#include "frontend/cheats/cheat_entries.h"

#include "core/cursor/game_cursor.h"
#include "core/flow/level_coins.h"
#include "core/input/cheats.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"
#include "text/hud.h"
#include "tools/placing/block_place_controller.h"

void MenuItemCheatMenu::ClickItem() {
    if (gm) gm->CheatsMenu();
}

void MenuItemCheat::ClickItem() {
    if (cheatMethod) cheatMethod(cheatName);
}

void CheatMenu::Start() {
    GameManager* gm = GameManager::Instance.get();
    cheatsBase = gm ? gm->cheats : engine::Ref<Cheats>();
    Cheats* cheats = cheatsBase.get();
    if (!cheats) return;
    const auto& table = cheats->cheatDictionary;
    if (cheatsFields.size() > table.size())
        engine::Log::Warning("CheatMenu on \"" + gameObject().name + "\": " +
                             std::to_string(cheatsFields.size()) + " lines for " +
                             std::to_string(table.size()) + " cheats; the extra lines do nothing");
    // The shorter list sets the end. An empty line is skipped but still uses up its index, so the
    // lines after it keep their own cheats.
    for (size_t i = 0; i < cheatsFields.size() && i < table.size(); ++i) {
        engine::GameObject* line = cheatsFields[i].get();
        if (!line) continue;
        auto* entry = line->AddComponent<MenuItemCheat>();
        // The function holds a reference, not a bare `this`, so a click after the menu is
        // destroyed finds null and does nothing.
        entry->cheatMethod = [menu = engine::Ref<CheatMenu>(this)](const std::string& name) {
            if (CheatMenu* m = menu.get()) m->EnableCheat(name);
        };
        entry->cheatName = table[i].second;
    }
}

void CheatMenu::EnableCheat(const std::string& cheatNameInDB) {
    if (Cheats* cheats = cheatsBase.get()) cheats->Try(cheatNameInDB);
}

void MenuItemGetCoins::ClickItem() {
    LevelCoins* coins = LevelCoins::Instance.get();
    if (!coins) return;
    if (bigCoin)
        coins->GetBigCoin();
    else
        coins->GetAllCoins();
}

void MenuItemWin::ClickItem() {
    if (Player* hero = Player::Instance.get()) hero->Win();
}

void MenuItemHideCursor::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    g->hideCursor = !g->hideCursor;
    // When the flag goes off, the cursor is shown at once.
    if (!g->hideCursor)
        if (GameCursor* c = GameCursor::Instance.get()) c->ShowCursor();
}

void MenuItemHideHud::ClickItem() {
    GameManager* g = gm.get();
    if (!g) return;
    g->hideHud = !g->hideHud;
    if (HUD* hud = HUD::Instance.get()) hud->Hide();
}

void InfiniteFreeze::Start() {
    GameManager* gm = GameManager::Instance.get();
    bpc = gm ? gm->tilePlacer : engine::Ref<BlockPlaceController>();
}

void InfiniteFreeze::Update() {
    // Raises the value back to 1 whenever it has dropped; values above 1 are left alone.
    if (BlockPlaceController* b = bpc.get(); b && b->slowTimePercent < 1) b->slowTimePercent = 1;
}
