#include "core/save/game_save_data.h"

#include <algorithm>
#include <cmath>

#include "core/manager/game_manager.h"
#include "core/manager/log_text.h"
#include "core/save/save_file.h"
#include "core/save/setting_ranges.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

using engine::Log;

void GameSaveData::Awake() {
    gameData = std::make_shared<GameData>();
    GameManager* gm = GameManager::Instance.get();
    Log::Info("!!!!!" + (gm ? gm->language : std::string()) + "~~" + gameData->language + "~~");
    Log::Info("set up slots");
    SetUpSlots();
    Log::Info("load slots");
    LoadSlots();
    Log::Info("about to load all settings from last opened slot");
    LoadSlot(currentSlot);
}

std::filesystem::path GameSaveData::SavePath() const {
    return std::filesystem::path(engine::Files::DataFolder().string() + saveFile);
}

void GameSaveData::SetUpSlots() {
    saveSlots.assign(static_cast<size_t>(std::max(numberOfSlots, 0)), nullptr);
    if (Resolve(currentSlot) < 0) currentSlot = 0;
    if (!saveSlots.empty())
        saveSlots[static_cast<size_t>(currentSlot)] = std::make_shared<GameData>();
}

void GameSaveData::LoadSlots() {
    if (switchMode) return;
    SaveFile::LoadResult loaded = SaveFile::Load(SavePath());
    if (loaded.source != SaveFile::Source::File && loaded.source != SaveFile::Source::Backup)
        return;  // no file, or nothing readable: the fresh slots stay
    saveSlots = std::move(loaded.slots.slots);
    numberOfSlots = static_cast<int32_t>(saveSlots.size());
    currentSlot = loaded.slots.lastSlot;

    const std::string where = SavePath().filename().string();
    for (size_t i = 0; i < saveSlots.size(); ++i)
        if (saveSlots[i]) CheckSlotRanges(*saveSlots[i], static_cast<int>(i), where);

    // The root's console scale is not applied, but it goes back into the file as it was read.
    screenSizedRead_ = loaded.slots.screenSized;
    screenScaleRead_ = loaded.slots.screenScale;
    if (!(screenScaleRead_ >= setting_ranges::kScreenScale.min &&
          screenScaleRead_ <= setting_ranges::kScreenScale.max)) {
        Log::Warning(where + ": \"screenScale\" = " + FloatText(screenScaleRead_) + " is outside " +
                     FloatText(setting_ranges::kScreenScale.min) + " to " +
                     FloatText(setting_ranges::kScreenScale.max) + "; using 1");
        screenScaleRead_ = 1;
    }

    // Old saves predate the longer freeze time and the easy mode for everyone. The changed
    // slots reach the file with the next save. A damaged preference file (an empty one too)
    // says nothing about whether this ran before, so then the player's settings are left as
    // they are.
    if (!engine::Preferences::HasKey(kMigrationKey)) {
        if (!engine::Preferences::Store().damaged()) Migrate();
        engine::Preferences::SetInt(kMigrationKey, 1);
        // On disk at once: a run that ends without quitting must not migrate again next time.
        engine::Preferences::Save();
    }
}

void GameSaveData::Migrate() {
    std::string changes;
    for (size_t i = 0; i < saveSlots.size(); ++i) {
        GameData* slot = saveSlots[i].get();
        if (!slot) continue;
        std::string changed;
        if (!slot->easyMode) changed = "easy mode on";
        if (slot->freezeTime < 1.25f) {
            if (!changed.empty()) changed += ", ";
            changed += "freeze time " + FloatText(slot->freezeTime) + " to 1.25";
            slot->freezeTime = 1.25f;
        }
        slot->easyMode = true;
        if (changed.empty()) continue;
        changes += (changes.empty() ? "slot " : "; slot ") + std::to_string(i) + ": " + changed;
    }
    Log::Info(std::string("save migration (no \"") + kMigrationKey +
              "\" in the preferences): " + (changes.empty() ? "no slot needed a change" : changes));
}

void GameSaveData::LoadSlot(int slot) {
    int index = Resolve(slot);
    if (index < 0 || !saveSlots[static_cast<size_t>(index)]) {
        Log::Error("LoadSlot: slot " + std::to_string(slot) + " holds no game");
        return;
    }
    currentSlot = index;
    gameData = saveSlots[static_cast<size_t>(index)];
    LoadSettings();
}

void GameSaveData::SaveGame() {
    Log::Info("save game attempt began");
    if (GameManager* gm = GameManager::Instance.get()) {
        gameData->gameTime = gm->gameTime;
        gameData->gameTimeOnPaidLevels = gm->gameTimeOnPaidLevels_s;
    }
    saving = true;
    if (Resolve(currentSlot) >= 0) saveSlots[static_cast<size_t>(currentSlot)] = gameData;

    // Nothing out of range (a NaN above all) goes into the file.
    for (size_t i = 0; i < saveSlots.size(); ++i)
        if (saveSlots[i])
            CheckSlotRanges(*saveSlots[i], static_cast<int>(i), SavePath().filename().string());

    SaveSlots root;
    root.lastSlot = SlotToRecord();
    root.slots = saveSlots;
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->screenScaleSet) {
        root.screenSized = true;
        root.screenScale = gm->screenScale;
    } else {
        root.screenSized = screenSizedRead_;
        root.screenScale = screenScaleRead_;
    }
    if (!switchMode) {
        std::string error;
        // On failure the file on disk stays as it was and the slots in memory are kept.
        if (!SaveFile::Write(SavePath(), root, &error))
            Log::Error("the game was not saved: " + error);
    }
    saving = false;
    const GameData* current = Entry(currentSlot);
    Log::Info(">>> Game saved. Game progress percent:" +
              FloatText(current ? current->gameCompletionPercent : 0) + " <<<");
}

int GameSaveData::SlotToRecord() {
    if (Resolve(currentSlot) >= 0 || saveSlots.empty()) return currentSlot;
    // A slot number from outside 0..3 stays current in memory, but the file must name a used
    // slot or the next start refuses it as damaged: the nearest one that holds a game.
    const int count = static_cast<int>(saveSlots.size());
    const int nearest = std::clamp(currentSlot, 0, count - 1);
    int slot = nearest;
    for (int d = 0; d < count && !saveSlots[static_cast<size_t>(slot)]; ++d) {
        if (nearest - d >= 0 && saveSlots[static_cast<size_t>(nearest - d)])
            slot = nearest - d;
        else if (nearest + d < count && saveSlots[static_cast<size_t>(nearest + d)])
            slot = nearest + d;
    }
    if (!saveSlots[static_cast<size_t>(slot)]) saveSlots[static_cast<size_t>(slot)] = gameData;
    Log::Error("the current slot " + std::to_string(currentSlot) +
               " is outside 0..3: the save names slot " + std::to_string(slot) + " as current");
    return slot;
}

void GameSaveData::NewGame(int slot) {
    int index = Resolve(slot);
    if (index < 0) {
        Log::Error("NewGame: there is no slot " + std::to_string(slot));
        return;
    }
    currentSlot = index;
    gameData = std::make_shared<GameData>();
    gameData->gameStarted = true;
    newGame = true;
    Log::Info("NEW GAME STARTED");
    saveSlots[static_cast<size_t>(index)] = gameData;
}

void GameSaveData::EraseGame(int slot) {
    int index = Resolve(slot);
    if (index < 0) {
        Log::Error("EraseGame: there is no slot " + std::to_string(slot));
        return;
    }
    currentSlot = index;
    gameData = std::make_shared<GameData>();
    SaveGame();
}

void GameSaveData::IncrementDeathCount() {
    ++gameData->deaths;
}

void GameSaveData::IncrementRestartCount() {
    ++gameData->levelRestarts;
}

std::shared_ptr<LevelProgress> GameSaveData::GetLevelProgress(const std::string& fileName) const {
    return gameData->levelDictionary.Find(fileName);
}

void GameSaveData::UpdateSavedLevelData(std::shared_ptr<LevelProgress> lp) {
    if (!lp) return;
    std::string key = lp->fileName;
    gameData->levelDictionary.Set(key, std::move(lp));
}

void GameSaveData::ListAllSavedLevels() const {
    for (const auto& [key, lp] : gameData->levelDictionary) Log::Info("!" + key + " !");
}

void GameSaveData::UpdateGamePercent(float percent) {
    gameData->gameStarted = true;
    float& stored = gameData->gameCompletionPercent;
    // A stored NaN would refuse every later raise; a NaN argument raises nothing.
    if (!std::isnan(percent) && (std::isnan(stored) || percent > stored)) stored = percent;
}

float GameSaveData::GameCompletePercent(int slot) const {
    const GameData* g = Entry(slot);
    return g ? g->gameCompletionPercent : 0;
}

bool GameSaveData::GameStarted(int slot) const {
    const GameData* g = Entry(slot);
    return g && g->gameStarted;
}

bool GameSaveData::SaveExist(int slot) const {
    return Entry(slot) != nullptr;
}

float GameSaveData::SaveExistPercent(int slot) const {
    const GameData* g = Entry(slot);
    return g ? g->gameCompletionPercent : -1;
}

int GameSaveData::Resolve(int slot) const {
    if (slot == -1) slot = currentSlot;
    return slot >= 0 && static_cast<size_t>(slot) < saveSlots.size() ? slot : -1;
}

const GameSaveData::GameData* GameSaveData::Entry(int slot) const {
    int index = Resolve(slot);
    return index < 0 ? nullptr : saveSlots[static_cast<size_t>(index)].get();
}
