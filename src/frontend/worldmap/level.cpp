/*
 * Holds a node's progress and moves it between the scene, the save data and the map picture. Awake
 * fixes the file name, joins the level list and merges the saved record; Start then sets up the
 * dot and the pointer component. After a level is played, SetResult stores the raw result and
 * SaveLevel combines it with the save. CreateRoad lays the road's two points, and
 * DrawLineToThisLevel starts an animation that Update carries to its end.
 */
#include "frontend/worldmap/level.h"

#include <algorithm>

#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "frontend/worldmap/level_cursor_interact.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/map_sound.h"
#include "frontend/worldmap/world.h"
#include "frontend/worldmap/world_map_controller.h"
#include "frontend/worldmap/world_select_audio.h"

using engine::Log;

namespace {

GameSaveData* SaveData() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->gameData.get() : nullptr;
}

constexpr float kRoadWidth = 0.15625f;      // 5 pixels
constexpr float kBossRoadWidth = 0.3125f;   // 10 pixels

}  // namespace

void Level::Merge(const LevelProgress& saved, Level& node) {
    node.levelFileName = saved.fileName;
    // The better value wins: saved 40 against a new 25 stays 40. A totalCoins still at its default
    // of -1 gives way to a saved count.
    node.coins = std::max(node.coins, saved.coins);
    node.totalCoins = std::max(node.totalCoins, saved.totalCoins);
    node.bigCoin = node.bigCoin || saved.bigCoin;
    node.completed = node.completed || saved.completed;
    node.unlocked = node.unlocked || saved.unlocked;
}

void Level::Awake() {
    localizedLevelName = levelName;
    // Must come before the save lookup below, which finds the record by levelFileName.
    if (!levelScene.empty() && levelScene != levelFileName) levelFileName = levelScene;
    if (LevelList* list = LevelList::Instance.get()) list->AddToLevelList(*this);
    CheckSaveDataForLevel();
}

void Level::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    if (bossLevel && sr) sr->SetEnabled(false);
    gm = GameManager::Instance;
    SetLevelDotSprite();
    AddCursorInteract();
}

void Level::Update() {
    if (!darwingLine) return;
    limeTimer += engine::Time::deltaTime;
    // A lineTime of zero or less finishes the road in one frame instead of dividing by zero.
    float t = lineTime > 0 ? std::min(limeTimer / lineTime, 1.0f) : 1.0f;
    if (engine::LineRenderer* line = mapLine.get(); line && line->positionCount() >= 2) {
        engine::Vector3 d = line->GetPosition(0);
        // Point 1 slides from point 0 to the node's own origin: with d at (-2, 0, 0) and t at 0.5
        // it lies at (-1, 0, 0).
        line->SetPosition(1, d + (engine::Vector3{} - d) * t);
    }
    if (t >= 1) {
        darwingLine = false;
        StopMapSound(audioSlot);
    }
}

void Level::CheckSaveDataForLevel() {
    GameSaveData* data = SaveData();
    if (!data) return;
    std::shared_ptr<LevelProgress> saved = data->GetLevelProgress(levelFileName);
    if (debug) {
        data->ListAllSavedLevels();
        Log::Info(std::string(saved ? "True" : "False") + " !?!?! " + levelFileName + " " +
                  levelName);
    }
    if (saved) Merge(*saved, *this);
}

void Level::UploadToGameData() {
    GameSaveData* data = SaveData();
    if (!data) return;
    auto record = std::make_shared<LevelProgress>();
    record->fileName = levelFileName;
    record->totalCoins = totalCoins;
    record->coins = std::max(0, coins);
    record->bigCoin = bigCoin;
    record->completed = completed;
    record->unlocked = unlocked;
    record->levelName = levelName;
    data->UpdateSavedLevelData(std::move(record));
    Log::Info(levelName + " - level data updated");
}

void Level::SaveLevel() {
    // Read before write: the merge raises the node to the saved best, so the record passed on is
    // never lower than the one stored.
    CheckSaveDataForLevel();
    UploadToGameData();
}

void Level::SetLevelDotSprite() {
    // sr is filled in Start, so a call before that changes nothing.
    engine::SpriteRenderer* dot = sr.get();
    if (!dot) return;
    if (!unlocked)
        dot->sprite = lockedSprite;
    else
        dot->sprite = completed ? completedSprite : notcompletedSprite;
}

void Level::AddCursorInteract() {
    levelInteract = gameObject().AddComponent<LevelCursorInteract>();
}

void Level::Unlock() {
    // Set first, as the dot and the uploaded record below both read it.
    unlocked = true;
    if (World* w = worldRef.get()) w->GatherWorldData();
    SetLevelDotSprite();
    UploadToGameData();
    if (WorldSelectAudio* audio = WorldSelectAudio::Instance.get()) PlayMapSound(audio->unlockLevel);
}

void Level::DrawRoads() {
    if (worldLevelIndex != 0) CreateRoad(unlocked);
}

void Level::CreateRoad(bool alreadyUnlocked) {
    if (bossLevel && completed) return;
    World* w = worldRef.get();
    // The first node of a world has no predecessor, so index 0 gets no road.
    if (!w || worldLevelIndex <= 0 || worldLevelIndex >= static_cast<int>(w->levels.size())) return;
    Level* previous = w->levels[static_cast<size_t>(worldLevelIndex - 1)].get();
    if (!previous) return;
    engine::LineRenderer* line = mapLine.get();
    if (!line) {
        line = gameObject().AddComponent<engine::LineRenderer>();
        mapLine = line;
    }
    line->SetSharedMaterial(bossLevel ? w->bossLineMaterial : w->levelLineMaterial);
    float width = bossLevel ? kBossRoadWidth : kRoadWidth;
    line->startWidth = width;
    line->endWidth = width;
    line->textureMode = engine::LineTextureMode::Tile;
    line->sortingLayerName = "Front";
    line->sortingOrder = 10;
    line->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    line->useWorldSpace = false;
    // The line uses local space, so the previous node is given as an offset from this one; z is
    // cleared to keep the road flat.
    engine::Vector3 from = previous->transform().position() - transform().position();
    from.z = 0;
    // A locked node's road has both ends at the previous node, zero length, ready for
    // DrawLineToThisLevel to stretch.
    line->SetPositions({from, alreadyUnlocked ? engine::Vector3{} : from});
    WorldMapController* wmc = WorldMapController::Instance.get();
    // Roads of worlds other than the entered one are created but not drawn.
    line->SetEnabled(wmc && wmc->world.get() == w);
}

void Level::DrawLineToThisLevel() {
    darwingLine = true;
    limeTimer = 0;
    WorldSelectAudio* audio = WorldSelectAudio::Instance.get();
    audioSlot = audio ? PlayMapSound(audio->roadBuild, true) : -1;
}

void Level::SetResult(int totalCoins_, int coins_, bool completed_, bool bigCoin_) {
    totalCoins = totalCoins_;
    coins = coins_;
    completed = completed_;
    bigCoin = bigCoin_;
}

void Level::ShowOnWorldMap() {
    engine::Transform* parent = transform().parent();
    if (World* w = parent ? parent->gameObject().GetComponent<World>() : nullptr) w->GatherWorldData();
    if (LevelInfoBar* bar = LevelInfoBar::Instance.get()) bar->ShowLevelData(*this);
}
