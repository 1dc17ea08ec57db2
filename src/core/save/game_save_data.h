#pragma once
// The save service: four save slots in memory, each a GameData record with one player's
// progress and settings, all written together to "<data folder>/gameData.dat" (see
// save_file.h for how the file is written and read, SAVE_FORMAT.md for its layout). It lives on
// the game manager's object, added during the game manager's creation; it reads the file at
// once and applies the current slot's settings to the game manager, the audio manager and the
// preference store.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/level_dictionary.h"
#include "core/save/level_progress.h"
#include "core/save/string_set.h"
#include "engine/object/component.h"

class GameSaveData : public engine::Component {
  public:
    static constexpr int kSlotCount = 4;
    static constexpr const char* kMigrationKey = "SaveMigrationV2";

    // One save slot. The members are in the order the file lists them.
    struct GameData {
        bool gameStarted = false;
        float gameCompletionPercent = 0;  // 0 to 1; only ever raised
        LevelDictionary levelDictionary;
        bool snesMode = false;
        bool fullscreen = true;
        int32_t resolution = 0;
        float cursorSpeed = 1;
        float shakeStrength = 1;
        bool showGrid = true;
        bool showGetReady = true;
        bool pixelSmoothing = false;
        bool easyMode = true;
        bool speedModeEnabled = false;
        bool veryEasyMode = false;
        float freezeTime = 1.25f;
        float bmgVolue = 1;
        float sfxVolue = 1;
        bool mouseUpPlace = true;
        float gameTime = 0;
        float gameTimeOnPaidLevels = 0;
        bool bubbleTutorialShown = false;
        float scrollSensitivity = 0.09f;
        float motionSensitivity = 1.6f;
        float crouchTime = 1.5f;
        std::string language = "none";
        bool motionControlMode = false;
        int32_t spentCarrots = 0;
        bool gameUnlockedA = false;
        bool gameUnlockedB = false;
        bool gameUnlockedC = false;
        bool gameUnlockedD = false;
        std::array<int32_t, 10> miniGameScoresA{};
        int32_t miniGameScoresB = 0;
        std::array<int32_t, 10> miniGameScoresC{};
        std::array<int32_t, 10> miniGameScoresD{};
        int32_t deaths = 0;
        int32_t levelRestarts = 0;
        StringSet interstitals;
    };
    using Slot = std::shared_ptr<GameData>;  // null: a slot never used

    // The root of the file.
    struct SaveSlots {
        std::vector<Slot> slots;
        int32_t lastSlot = 0;
        bool screenSized = false;
        float screenScale = 1;
    };

    bool saving = false;
    bool newGame = false;
    int32_t currentSlot = 0;
    int32_t numberOfSlots = kSlotCount;
    std::string saveFile = "/gameData.dat";
    std::vector<Slot> saveSlots;
    Slot gameData = std::make_shared<GameData>();
    bool switchMode = false;
    std::string filename;

    // Creation: sets up the slots, reads the file and applies the current slot.
    void Awake() override;

    void SetUpSlots();
    void LoadSlots();
    void LoadSlot(int slot);
    void LoadLastData() { LoadSlot(currentSlot); }
    void LoadSettings();
    void SaveSettings();
    void SaveGame();
    void NewGame(int slot);
    void EraseGame(int slot);
    void IncrementDeathCount();
    void IncrementRestartCount();
    std::shared_ptr<LevelProgress> GetLevelProgress(const std::string& fileName) const;
    void UpdateSavedLevelData(std::shared_ptr<LevelProgress> lp);
    void ListAllSavedLevels() const;
    void UpdateGamePercent(float percent);
    float GameCompletePercent(int slot) const;
    bool GameStarted(int slot) const;
    bool SaveExist(int slot) const;
    float SaveExistPercent(int slot) const;

    // "<data folder>" + saveFile.
    std::filesystem::path SavePath() const;

  private:
    // The one-time changes to old slots (see LoadSlots), told in one line.
    void Migrate();

    // The file's console screen scale as read, written back unless the player chose one.
    bool screenSizedRead_ = false;
    float screenScaleRead_ = 1;

    // The slot index an argument names (-1: the current slot), or -1 when out of range.
    int Resolve(int slot) const;
    const GameData* Entry(int slot) const;
    // The slot the file names as current: the current one, or for a current slot out of range
    // the nearest slot that holds a game (logged).
    int SlotToRecord();
};
