/*
 * Gives the save tests a throwaway data folder, runs of the game inside it, and save files with
 * known content. A test first makes a DataFolder, which redirects the engine's global folder
 * setting, and then builds a GameRun or writes a sample save into that folder. Since the setting
 * is global state, the DataFolder has to outlive each GameRun, whose destructor still saves
 * preferences. Sample saves are built from PlayedSlot and Level, and pass through save_format to
 * become bytes or through save_json to become comparable text.
 */
#include "save_test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/save/save_format.h"
#include "core/save/save_json.h"
#include "engine/object/game_object.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace fs = std::filesystem;

namespace save_test {

DataFolder::DataFolder() : previous_(engine::Files::DataFolder()) {
    std::string pattern = (fs::temp_directory_path() / "fz-save-XXXXXX").string();
    // mkdtemp replaces the six X characters inside the buffer itself, so the pattern must be a
    // writable string. It returns null on failure, hence the check before the name is taken.
    if (char* made = mkdtemp(pattern.data())) path_ = made;
    engine::Files::SetDataFolder(path_);
    engine::Preferences::Reset();
}

DataFolder::~DataFolder() {
    engine::Preferences::Reset();
    engine::Files::SetDataFolder(previous_);
    // With an error code, remove_all reports failure through it instead of throwing a filesystem
    // error out of a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::vector<std::string> DataFolder::Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename());
    // directory_iterator gives no fixed order, so sorting makes the list comparable with a literal
    // one.
    std::sort(names.begin(), names.end());
    return names;
}

// The runtime is built in the initializer list because the object below is created in its world.
// The three raw pointers are borrowed and must not be used once the runtime is gone.
GameRun::GameRun() : runtime_(std::make_unique<engine::Runtime>()) {
    engine::GameObject* go = engine::GameObject::Create("GameManager");
    am_ = go->AddComponent<AudioManager>();
    gm_ = go->AddComponent<GameManager>();
    save_ = gm_->gameData.get();
}

GameRun::~GameRun() {
    // Saved while the runtime still exists; the next line tears it down.
    engine::Preferences::Save();
    runtime_.reset();
}

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void WriteSave(const fs::path& path, const SaveSlots& root) {
    WriteBytes(path, save_format::Encode(root));
}

std::string Json(const SaveSlots& root) {
    return save_json::Print(root);
}

std::shared_ptr<LevelProgress> Level(const std::string& fileName, int coins) {
    auto lp = std::make_shared<LevelProgress>();
    lp->fileName = fileName;
    lp->levelName = "Name of " + fileName;
    lp->coins = coins;
    lp->totalCoins = coins + 2;
    // An even coin count gives the big coin: 2 coins make a total of 4 with it, 3 coins make 5
    // without it.
    lp->bigCoin = coins % 2 == 0;
    lp->completed = true;
    lp->unlocked = true;
    return lp;
}

// Members that depend on the seed keep records apart: seed 2 gives a completion of 0.26,
// resolution 3 and 42 deaths.
GameData PlayedSlot(int seed) {
    GameData g;
    float s = static_cast<float>(seed);
    g.gameStarted = true;
    g.gameCompletionPercent = 0.125f * s + 0.01f;
    g.levelDictionary.Set("Level_" + std::to_string(seed),
                          Level("Level_" + std::to_string(seed), seed));
    g.snesMode = true;
    g.fullscreen = false;
    g.resolution = 1 + seed;
    g.cursorSpeed = 1.75f;
    g.shakeStrength = 0.5f;
    g.showGrid = false;
    g.showGetReady = false;
    g.pixelSmoothing = true;
    g.easyMode = false;
    g.speedModeEnabled = true;
    g.veryEasyMode = true;
    g.freezeTime = 1.5f + s;
    g.bmgVolue = 0.25f;
    g.sfxVolue = 0.75f;
    g.mouseUpPlace = false;
    g.gameTime = 1234.5f + s;
    g.gameTimeOnPaidLevels = 99.25f;
    g.bubbleTutorialShown = true;
    g.scrollSensitivity = 0.2f;
    g.motionSensitivity = 2.5f;
    g.crouchTime = 1.5f;
    g.language = "Deutsch";
    g.motionControlMode = true;
    g.spentCarrots = 3 + seed;
    g.gameUnlockedA = g.gameUnlockedB = g.gameUnlockedC = g.gameUnlockedD = true;
    // With seed 2, table A runs from 102 down to 93, C from 0 to -9 and D from 0 to 9000, so
    // swapped tables or a lost sign would show.
    for (int i = 0; i < 10; ++i) {
        g.miniGameScoresA[static_cast<size_t>(i)] = 100 - i + seed;
        g.miniGameScoresC[static_cast<size_t>(i)] = -i;
        g.miniGameScoresD[static_cast<size_t>(i)] = i * 1000;
    }
    g.miniGameScoresB = 7 + seed;
    g.deaths = 40 + seed;
    g.levelRestarts = 9 + seed;
    g.interstitals.Add("Intro");
    g.interstitals.Add("World2_" + std::to_string(seed));
    return g;
}

// Indexes in `used` must be 0 to 3, and slots not listed stay null. `lastSlot` is stored
// unchecked, so a caller can point it at an empty slot on purpose.
SaveSlots SampleSave(std::vector<int> used, int lastSlot) {
    SaveSlots root;
    root.slots.assign(4, nullptr);
    for (int i : used)
        root.slots[static_cast<size_t>(i)] = std::make_shared<GameData>(PlayedSlot(i));
    root.lastSlot = lastSlot;
    return root;
}

}  // namespace save_test
