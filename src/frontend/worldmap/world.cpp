/*
 * Keeps one world's levels in list order and works out from them its completion share, unlocked
 * count and carrots found. Awake runs first and opens the first level; Start then counts, numbers
 * the levels, masks the sprites and fetches the localized names. levelsUnlocked and
 * percentComplete are snapshots from the last GatherWorldData call, while CarrotsFound and
 * Completed read the levels afresh.
 */
#include "frontend/worldmap/world.h"

#include "core/input/cheats.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/world_icon.h"
#include "text/localized_text_database.h"

// With two levels, one completed with 5 of 10 coins and its big coin, c is 1, r is 0.5 and b is 1,
// giving 0.3 + 0.05 + 0.1 = 0.45.
float WorldPercent(const std::vector<LevelShare>& levels) {
    if (levels.empty()) return 0;
    float c = 0, r = 0, b = 0;
    for (const LevelShare& l : levels) {
        if (!l.completed) continue;
        c += 1;
        r += l.totalCoins > 0 ? static_cast<float>(l.coins) / static_cast<float>(l.totalCoins) : 1.0f;
        b += l.bigCoin ? 1.0f : 0.0f;
    }
    float n = static_cast<float>(levels.size());
    return 0.6f * c / n + 0.2f * r / n + 0.2f * b / n;
}

void World::Awake() {
    if (LevelList* list = LevelList::Instance.get()) list->AddToWorldList(*this);
    // Has to happen before Start, or GatherWorldData would leave the first level out of
    // levelsUnlocked.
    if (!levels.empty() && levels[0]) levels[0]->unlocked = true;
    localizedText = GetComponent<LocalizedWorldText>();
}

void World::Start() {
    gm = GameManager::Instance;
    if (LevelUnlocker* unlocker = LevelUnlocker::Instance.get()) unlocker->worlds.emplace_back(this);
    GatherWorldData();
    AssignWorldLevelIndexes();
    HideAllInMask();
    GetLocalizedLevelNames();
}

void World::GatherWorldData() {
    std::vector<LevelShare> shares;
    levelsUnlocked = 0;
    for (const auto& ref : levels) {
        Level* l = ref.get();
        if (!l) {
            // An empty slot goes in as an uncompleted level, so the divisor stays the length of
            // the list.
            shares.push_back({});
            continue;
        }
        if (l->unlocked) ++levelsUnlocked;
        shares.push_back({l->completed, l->coins, l->totalCoins, l->bigCoin});
    }
    percentComplete = WorldPercent(shares);
}

// The index is the position in the list with empty slots counted, the same number
// GetLocalizedLevelNames uses to look up a name.
void World::AssignWorldLevelIndexes() {
    for (size_t i = 0; i < levels.size(); ++i) {
        Level* l = levels[i].get();
        if (!l) continue;
        l->worldLevelIndex = static_cast<int32_t>(i);
        l->worldRef = this;
        l->DrawRoads();
    }
}

// Limits the sprites to the inside of a sprite mask, so the map controller's wipe can reveal and
// hide them. It does not descend below the children themselves.
void World::HideAllInMask() {
    for (engine::Transform* child : transform().children())
        if (auto* r = child->gameObject().GetComponent<engine::SpriteRenderer>())
            r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
}

void World::GetLocalizedLevelNames() {
    const LocalizedWorldText* text = localizedText.get();
    if (!text) return;
    for (size_t i = 0; i < levels.size(); ++i) {
        Level* l = levels[i].get();
        if (!l) continue;
        // A level the text file does not name yet keeps its plain name.
        std::string name = text->GetLevelName(static_cast<int>(i));
        if (!name.empty()) l->localizedLevelName = name;
    }
}

// Clearing locked is what lets the icon's Update react to the pointer; a world without an icon is
// opened all the same.
void World::Unlock(bool firstTime) {
    if (WorldIcon* icon = worldIcon.get()) icon->Unlock(firstTime);
    locked = false;
}

void World::HideShowLine(bool show) {
    for (const auto& ref : levels)
        if (Level* l = ref.get())
            if (engine::LineRenderer* line = l->mapLine.get()) line->SetEnabled(show);
}

int World::CarrotsFound() const {
    GameManager* g = GameManager::Instance.get();
    // The cheat counts each level present in the list, even a locked one.
    bool all = g && g->cheats && g->cheats->allCarrots;
    int found = 0;
    for (const auto& ref : levels)
        if (Level* l = ref.get())
            if (all || (l->unlocked && l->bigCoin)) ++found;
    return found;
}

bool World::Completed() const {
    if (levels.empty()) return false;
    for (const auto& ref : levels) {
        Level* l = ref.get();
        if (!l || !l->completed) return false;
    }
    return true;
}

std::string World::LocalizedName() const {
    const LocalizedWorldText* text = localizedText.get();
    return text ? text->GetWorldName() : std::string();
}
