#pragma once
// Shared by the save tests: a fresh data folder per test, runs of the game that start and quit
// like the executable, and sample saves.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/game_save_data.h"
#include "engine/scene/runtime.h"

class AudioManager;
class GameManager;

namespace save_test {

using SaveSlots = GameSaveData::SaveSlots;
using GameData = GameSaveData::GameData;

// Points the data folder (saves and preferences) at a new empty folder; puts the old one back
// and removes the folder at scope exit.
class DataFolder {
  public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path save() const { return path_ / "gameData.dat"; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Names of the files in the folder, sorted.
    std::vector<std::string> Files() const;

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// One run of the game: the first scene's game manager object is made (which reads the save);
// at the end the preferences are saved as the executable does when it quits.
class GameRun {
  public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::Runtime& runtime() { return *runtime_; }
    GameManager& gm() const { return *gm_; }
    AudioManager& am() const { return *am_; }
    GameSaveData& save() const { return *save_; }

  private:
    std::unique_ptr<engine::Runtime> runtime_;
    GameManager* gm_ = nullptr;
    AudioManager* am_ = nullptr;
    GameSaveData* save_ = nullptr;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
void WriteSave(const std::filesystem::path& path, const SaveSlots& root);

// The JSON view: equal text means equal saves, floats by their bits.
std::string Json(const SaveSlots& root);

// Four slots with the given ones in use (each a distinct record with changed members).
SaveSlots SampleSave(std::vector<int> used, int lastSlot);
// A record whose every member differs from a new record's.
GameData PlayedSlot(int seed);
std::shared_ptr<LevelProgress> Level(const std::string& fileName, int coins);

}  // namespace save_test
