/*
 * Keeps one tracker alive across scene loads. Coins register through AddToCoinList, a checkpoint
 * copies their state into the position map, and on the next attempt AlreadyAquired rebuilds the
 * counters from that map. ClearCoinList resets only the attempt's list and counters; the map and
 * totalCoins last until the object is destroyed.
 */
#include "core/flow/level_coins.h"

#include "core/flow/level_results.h"
#include "core/links/level_links.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"

namespace {

LevelCoin* AsCoin(const engine::Ref<engine::Component>& c) {
    return dynamic_cast<LevelCoin*>(c.get());
}

}  // namespace

void LevelCoins::Awake() {
    if (!Instance) {
        Instance = this;
        engine::DontDestroyOnLoad(&gameObject());
        return;
    }
    if (Instance.get() == this) return;
    // The surviving tracker starts the new attempt with an empty list and zero counters before
    // this newcomer goes.
    Instance->ClearCoinList();
    engine::Destroy(&gameObject());
}

void LevelCoins::OnDestroy() {
    if (Instance.get() == this) Instance.reset();
}

void LevelCoins::ClearCoinList() {
    coins.clear();
    coinsAquired = 0;
    bigCoinAquired = false;
}

void LevelCoins::AddToCoinList(engine::Component& coin) {
    auto* c = dynamic_cast<LevelCoin*>(&coin);
    if (!c) {
        engine::Log::Error("LevelCoins: \"" + coin.gameObject().name + "\" is not a coin");
        return;
    }
    coins.emplace_back(&coin);
    // The position is the key, so two coins on one spot count once. Ten small coins and one big
    // coin give eleven keys but totalCoins 10.
    engine::Vector2 p = c->CoinPos();
    // Positions known from an earlier attempt of this visit are not counted again.
    if (coinsColleted.emplace(std::make_pair(p.x, p.y), false).second && !c->BigCoin())
        ++totalCoins;
}

bool LevelCoins::AlreadyAquired(float x, float y, bool bigCoin) {
    auto it = coinsColleted.find({x, y});
    if (it == coinsColleted.end() || !it->second) return false;
    // Adds one on each call that finds a collected small coin, so ask once per coin and attempt.
    AquireCoin(bigCoin);
    return true;
}

void LevelCoins::AquireCoin(bool bigCoin) {
    if (bigCoin)
        bigCoinAquired = true;
    else
        ++coinsAquired;
}

void LevelCoins::CheckpointSaveAquiredCoins() {
    for (const auto& ref : coins)
        if (LevelCoin* c = AsCoin(ref)) {
            engine::Vector2 p = c->CoinPos();
            coinsColleted[{p.x, p.y}] = c->Aquired();
        }
}

void LevelCoins::SaveLevelData() {
    GameManager* gm = GameManager::Instance.get();
    if (LevelResults* results = gm ? gm->levelResults.get() : nullptr)
        results->LevelCompleteData(totalCoins, coinsAquired, bigCoinAquired);
}

void LevelCoins::LeaveLevel(bool win) {
    if (win) SaveLevelData();
    engine::Destroy(&gameObject());
}

void LevelCoins::SaveAndRemove() {
    SaveLevelData();
    engine::Destroy(&gameObject());
}

void LevelCoins::GetAllCoins() {
    for (const auto& ref : coins)
        if (LevelCoin* c = AsCoin(ref)) {
            // Counted before SetAquired, because the test relies on the coin's old state.
            if (!c->Aquired() && !c->BigCoin()) ++coinsAquired;
            c->SetAquired();
        }
}
