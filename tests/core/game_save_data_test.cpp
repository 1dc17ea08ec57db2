// The save service inside the game: start-up with and without a file, the one-time migration,
// settings between slot, game manager, audio manager and preferences, and the slot operations.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/save/save_file.h"
#include "core/save/save_format.h"
#include "engine/object/game_object.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "save_test_support.h"

using namespace save_test;
using engine::Preferences;

namespace {

// Each test gets its own fixture object, and so its own folder. Tests that loop over several
// inputs open a second DataFolder inside the loop instead, so that files left by one pass can't
// decide the next.
class GameSaveDataTest : public ::testing::Test {
  protected:
    // Reads the save from disk rather than from the running service, so a test can tell what was
    // written from what is only in memory. It uses EXPECT because a gtest ASSERT can't be used in
    // a function that returns a value. A failed read therefore marks the test as failed but still
    // returns the root.
    SaveSlots OnDisk() const {
        SaveSlots root;
        std::string error;
        EXPECT_TRUE(SaveFile::ReadFile(folder.save(), root, error)) << error;
        return root;
    }

    DataFolder folder;
};

}  // namespace

TEST_F(GameSaveDataTest, FirstStartWithoutAFile) {
    engine::LogCapture log;
    GameRun run;
    GameSaveData& save = run.save();
    EXPECT_EQ(save.currentSlot, 0);
    ASSERT_EQ(save.saveSlots.size(), 4u);
    ASSERT_TRUE(save.saveSlots[0]);
    // This compares pointers: gameData is the same object as the slot's record, so a change made
    // through one shows in the other.
    EXPECT_EQ(save.gameData, save.saveSlots[0]);
    EXPECT_FALSE(save.gameData->gameStarted);
    EXPECT_FALSE(save.saveSlots[1] || save.saveSlots[2] || save.saveSlots[3]);

    // The fallback of -1 is none of the expected values, so a key that was never stored fails the
    // check instead of passing by chance.
    EXPECT_EQ(Preferences::GetFloat("shake strength", -1), 1);
    EXPECT_EQ(Preferences::GetInt("easy mode", -1), 1);
    EXPECT_EQ(Preferences::GetInt("place on mouse up", -1), 1);
    EXPECT_EQ(Preferences::GetFloat("freeze time", -1), 1.25f);
    for (const char* key :
         {"cursor speed", "snes mode", "fullscreen mode", "shake strength", "show grid",
          "show get ready", "pixel smoothing", "easy mode", "very easy mode", "motion controls",
          "resolution", "freeze time", "sfx vol", "music vol", "place on mouse up"})
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
    // A start without a save leaves the key unset. The migration is therefore still due at the
    // first start that finds a save file.
    EXPECT_FALSE(Preferences::HasKey("SaveMigrationV2"));
    EXPECT_FALSE(std::filesystem::exists(folder.save())) << "starting writes no file";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("!!!!!English~~none~~"));
    EXPECT_TRUE(log.Contains("about to load all settings from last opened slot"));
}

TEST_F(GameSaveDataTest, TheMigrationRunsOnceOnTheSecondStart) {
    {
        GameRun first;
        first.gm().easyMode = false;
        first.gm().freezeTime = 0.75f;
        first.save().SaveSettings();
        EXPECT_FALSE(Preferences::HasKey("SaveMigrationV2"));
    }
    {
        GameRun second;
        EXPECT_TRUE(second.save().gameData->easyMode);
        EXPECT_EQ(second.save().gameData->freezeTime, 1.25f);
        EXPECT_TRUE(second.gm().easyMode);
        EXPECT_EQ(Preferences::GetInt("SaveMigrationV2", 0), 1);
        // The record in memory already says true while the file still says false: the migrated
        // values reach the disk only with the next save.
        EXPECT_FALSE(OnDisk().slots[0]->easyMode) << "the migration itself writes nothing";
        // The player undoes both migrated values. The third start must read exactly these back,
        // which fails if the migration runs again.
        second.gm().easyMode = false;
        second.gm().freezeTime = 0.75f;
        second.save().SaveSettings();
    }
    GameRun third;
    EXPECT_FALSE(third.save().gameData->easyMode);
    EXPECT_EQ(third.save().gameData->freezeTime, 0.75f);
    EXPECT_FALSE(third.gm().easyMode);
}

// The key has to reach the disk during the start itself. If it were written only at quit, a crash
// after the player's save would leave a store without the key, and the next start would switch
// easy mode on again.
TEST_F(GameSaveDataTest, TheMigrationIsRememberedEvenWhenTheRunDiesBeforeQuitting) {
    SaveSlots root = SampleSave({0}, 0);
    root.slots[0]->easyMode = false;
    WriteSave(folder.save(), root);
    {
        // The runtime and its components are put together by hand in place of GameRun, so that
        // this run ends without the preference save of a normal quit.
        engine::Runtime crashed;
        engine::GameObject* go = engine::GameObject::Create("GameManager");
        go->AddComponent<AudioManager>();
        GameManager* gm = go->AddComponent<GameManager>();
        // The file says false, so true here proves that the migration ran in this start.
        EXPECT_TRUE(gm->easyMode);
        gm->easyMode = false;
        // On the game manager, gameData is the save service. On the service, the member of the
        // same name is the current slot's record.
        gm->gameData->SaveSettings();
        // No preference save at quit: the runtime's end drops what wasn't written.
    }
    GameRun next;
    EXPECT_FALSE(next.save().gameData->easyMode);
}

// Whether the migration ran is unknown when the preference file is damaged: the player's saved
// settings stay, and stale temp files of the preference file are cleared.
TEST_F(GameSaveDataTest, ADamagedPreferenceFileChangesNoSavedSetting) {
    SaveSlots root = SampleSave({0, 2}, 2);
    root.slots[2]->easyMode = false;
    root.slots[2]->freezeTime = 0.75f;
    WriteSave(folder.save(), root);
    // The migration line is whole, but the second entry stops after its equals sign, which makes
    // the file as a whole damaged.
    engine::Files::Write(folder / "prefs.txt", "int \"SaveMigrationV2\" = 1\nint \"show grid\" =");
    engine::Files::Write(folder / "prefs.txt.tmp-Ab12Cd", "int \"half written");
    // The preference store is static and outlives a run, so it is reset to make the next start
    // read the file just written.
    Preferences::Reset();
    {
        GameRun run;
        EXPECT_FALSE(run.save().gameData->easyMode);
        EXPECT_EQ(run.save().gameData->freezeTime, 0.75f);
        // The key is set after a damaged start too; without it the next start would migrate and
        // overwrite the player's settings.
        EXPECT_EQ(Preferences::GetInt("SaveMigrationV2", 0), 1);
        run.save().SaveGame();
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.txt.tmp-Ab12Cd"));
    // Dropping the store again makes the next start depend on what the first run left on disk, not
    // on values still in memory.
    Preferences::Reset();
    GameRun next;
    EXPECT_FALSE(next.save().gameData->easyMode);
    EXPECT_FALSE(OnDisk().slots[2]->easyMode);
}

// A preference file cut to nothing (or to its header) by a crash or a full disk is damaged, not
// a store that never saw the migration: running it again would switch easy mode back on.
TEST_F(GameSaveDataTest, AnEmptyOrHeaderOnlyPreferenceFileMigratesNothing) {
    for (const char* prefs : {"", "# Fuzzle preferences\n"}) {
        DataFolder each;
        SaveSlots root = SampleSave({0}, 0);
        // 0.5 lies below the migration's minimum of 1.25, so a migration run by mistake would show
        // in the freeze time as well as in easy mode.
        root.slots[0]->freezeTime = 0.5f;
        WriteSave(each.save(), root);
        engine::Files::Write(each / "prefs.txt", prefs);
        Preferences::Reset();
        engine::LogCapture log;
        {
            GameRun run;
            EXPECT_FALSE(run.save().gameData->easyMode) << '"' << prefs << '"';
            EXPECT_EQ(run.save().gameData->freezeTime, 0.5f);
            EXPECT_FALSE(log.ContainsSubstring("save migration"));
            // The unreadable file is kept under another name rather than thrown away.
            EXPECT_TRUE(std::filesystem::exists(each / "prefs.txt.damaged"));
        }
        // The second start must find a store that knows the migration is settled. Skipping it only
        // while the damaged file is present would just delay the change by one start.
        Preferences::Reset();
        GameRun next;
        EXPECT_FALSE(next.save().gameData->easyMode) << "nor at the next start";
    }
}

// The migration's own rule stands: a store without the key beside a save (a valid file that
// lacks it, or no file at all) migrates, and says in one line what it changed.
TEST_F(GameSaveDataTest, TheMigrationTellsWhatItChangedInOneLine) {
    // The first pass has a valid preference file without the key, the second has no file at all.
    // Both must migrate alike.
    for (bool prefsFile : {true, false}) {
        DataFolder each;
        SaveSlots root = SampleSave({0, 1, 2}, 0);
        root.slots[0]->freezeTime = 0.5f;  // and easy mode off
        root.slots[1]->easyMode = true;    // freeze time 2.5: nothing to change
        // 1.5 is already above 1.25, so for this slot the message names easy mode alone. Slot 1
        // has easy mode on and a long enough freeze time, so it must not appear at all.
        root.slots[2]->freezeTime = 1.5f;
        WriteSave(each.save(), root);
        if (prefsFile) engine::Files::Write(each / "prefs.txt", "int \"show grid\" = 1\n");
        Preferences::Reset();
        engine::LogCapture log;
        GameRun run;
        EXPECT_TRUE(run.save().gameData->easyMode);
        std::vector<std::string> lines;
        // The matching lines are collected rather than just searched for, because the test also
        // has to prove that there is only one.
        for (const auto& line : log.lines())
            if (line.text.find("save migration") != std::string::npos) lines.push_back(line.text);
        // ASSERT stops the test here when no line was found, since lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u) << prefsFile;
        EXPECT_NE(lines[0].find("slot 0: easy mode on, freeze time 0.5 to 1.25; slot 2: easy "
                                "mode on"),
                  std::string::npos)
            << lines[0];
        EXPECT_EQ(lines[0].find("slot 1"), std::string::npos) << lines[0];
    }
}

// Hand-edited or damaged numbers: each is named once and replaced by its default, so neither
// the game nor the next save takes a NaN or a volume of 1e38.
TEST_F(GameSaveDataTest, ValuesOutOfRangeInTheSaveGiveTheDefaults) {
    // With the key set, the migration stays out of the way. It would otherwise change easy mode
    // and freeze times, and this test checks that a freeze time in range is left alone.
    Preferences::SetInt("SaveMigrationV2", 1);
    SaveSlots root = SampleSave({0, 1}, 0);
    GameData& g = *root.slots[0];
    g.cursorSpeed = std::numeric_limits<float>::quiet_NaN();
    g.bmgVolue = std::numeric_limits<float>::infinity();
    g.sfxVolue = -std::numeric_limits<float>::infinity();
    g.shakeStrength = 1e38f;
    g.resolution = 99;
    g.gameCompletionPercent = 7;
    g.gameTime = std::numeric_limits<float>::quiet_NaN();
    // This one call gives two bad numbers: the log below names coins of -5 and totalCoins of -3
    // for the level, and each counts as its own warning.
    g.levelDictionary.Set("Level_x", Level("Level_x", -5));
    // Slot 1 isn't the current slot. Its record is checked as well, so switching to it later
    // brings no infinity into the game.
    root.slots[1]->freezeTime = -std::numeric_limits<float>::infinity();
    root.screenScale = std::numeric_limits<float>::quiet_NaN();
    WriteSave(folder.save(), root);

    engine::LogCapture log;
    GameRun run;
    // The expected values come from a default-built record, so the test follows the defaults if
    // they change.
    const GameData fresh;
    const GameData& now = *run.save().gameData;
    EXPECT_EQ(now.cursorSpeed, fresh.cursorSpeed);
    EXPECT_EQ(now.bmgVolue, fresh.bmgVolue);
    EXPECT_EQ(now.sfxVolue, fresh.sfxVolue);
    EXPECT_EQ(now.shakeStrength, fresh.shakeStrength);
    EXPECT_EQ(now.resolution, 0);
    EXPECT_EQ(now.gameCompletionPercent, 0);
    EXPECT_EQ(now.gameTime, 0);
    EXPECT_EQ(now.levelDictionary.Find("Level_x")->coins, 0);
    EXPECT_EQ(run.save().saveSlots[1]->freezeTime, fresh.freezeTime);
    EXPECT_EQ(now.freezeTime, PlayedSlot(0).freezeTime) << "values in range stay";
    // The game manager and the preferences get the replaced values, so the check has to come
    // before the settings are handed on from the slot.
    EXPECT_EQ(run.gm().cursorSpeed, 1);
    EXPECT_EQ(Preferences::GetFloat("music vol", -1), 1);
    for (const char* key :
         {"\"cursorSpeed\" = nan", "\"bmgVolue\" = inf", "\"sfxVolue\" = -inf",
          "\"shakeStrength\" = 1e+38", "\"resolution\" = 99", "\"gameCompletionPercent\" = 7",
          "\"gameTime\" = nan", "level \"Level_x\" \"coins\" = -5",
          "level \"Level_x\" \"totalCoins\" = -3", "slot 1: \"freezeTime\" = -inf",
          "\"screenScale\" = nan"})
        EXPECT_TRUE(log.ContainsSubstring(key)) << key;
    // Eleven bad values were stored: seven in slot 0 itself, two in its level, one in slot 1 and
    // the screen scale. The exact count shows that none is reported twice and no good value is
    // reported.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 11) << ::testing::PrintToString(log.Texts());

    log.Clear();
    // The values were replaced in memory at the start, so saving finds nothing left to warn about
    // and writes ordinary numbers.
    run.save().SaveGame();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "told once, at the start";
    const std::string json = Json(OnDisk());
    EXPECT_EQ(json.find("NaN"), std::string::npos);
    EXPECT_EQ(json.find("Infinity"), std::string::npos);
}

// A save path at a device or a pipe is no save: it is refused at once, never read until memory
// runs out, and the game starts fresh.
TEST_F(GameSaveDataTest, ASavePathAtADeviceOrAPipeIsRefused) {
    // The two cases fail in different ways if read: /dev/zero never reaches an end, and opening a
    // pipe for reading blocks until something opens it for writing. The type must be checked
    // before the open, and through the symbolic link.
    for (bool pipe : {false, true}) {
        DataFolder each;
        if (pipe)
            ASSERT_EQ(::mkfifo(each.save().c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/zero", each.save());
        engine::LogCapture log;
        GameRun run;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << pipe;
        EXPECT_TRUE(log.ContainsSubstring("is not a regular file")) << pipe;
        EXPECT_FALSE(run.save().gameData->gameStarted);
    }
}

// 1.25 is a minimum, not a fixed value: 0.75 is raised to it, while 1.25 and 1.5 stay. Easy mode
// is switched on in each used slot, current or not, and the empty slot 2 stays null instead of
// gaining a record.
TEST_F(GameSaveDataTest, TheMigrationRaisesShortFreezeTimesInEveryUsedSlot) {
    SaveSlots root = SampleSave({0, 1, 3}, 0);
    root.slots[0]->freezeTime = 0.75f;
    root.slots[1]->freezeTime = 1.5f;
    root.slots[3]->freezeTime = 1.25f;
    WriteSave(folder.save(), root);
    GameRun run;
    const auto& slots = run.save().saveSlots;
    EXPECT_EQ(slots[0]->freezeTime, 1.25f);
    EXPECT_EQ(slots[1]->freezeTime, 1.5f);
    EXPECT_EQ(slots[3]->freezeTime, 1.25f);
    EXPECT_TRUE(slots[0]->easyMode && slots[1]->easyMode && slots[3]->easyMode);
    EXPECT_FALSE(slots[2]);
}

TEST_F(GameSaveDataTest, TheLastSlotBecomesCurrentWithItsSettings) {
    // Without the key the migration would turn on easy mode and could raise the freeze time before
    // the slot is compared with the game manager.
    Preferences::SetInt("SaveMigrationV2", 1);
    SaveSlots root = SampleSave({0, 2}, 2);
    GameData& slot2 = *root.slots[2];
    slot2.language = "Español";
    slot2.bmgVolue = 0.3f;
    slot2.sfxVolue = 0.6f;
    slot2.resolution = 3;
    slot2.gameTime = 500;
    slot2.gameTimeOnPaidLevels = 250;
    slot2.crouchTime = 9;  // never taken from the slot
    WriteSave(folder.save(), root);

    GameRun run;
    GameManager& gm = run.gm();
    // Slot 2 is current because the file names it as the last one, although slot 0 holds a game
    // too.
    EXPECT_EQ(run.save().currentSlot, 2);
    EXPECT_EQ(run.save().gameData, run.save().saveSlots[2]);
    EXPECT_EQ(gm.language, "Español");
    EXPECT_EQ(gm.speedModeEnabled, slot2.speedModeEnabled);
    EXPECT_EQ(gm.easyMode, slot2.easyMode);
    EXPECT_EQ(gm.motionControlMode, slot2.motionControlMode);
    EXPECT_EQ(gm.veryEasyMode, slot2.veryEasyMode);
    EXPECT_EQ(gm.freezeTime, slot2.freezeTime);
    EXPECT_EQ(gm.cursorSpeed, slot2.cursorSpeed);
    EXPECT_EQ(gm.snesMode, slot2.snesMode);
    EXPECT_EQ(gm.fullScreen, slot2.fullscreen);
    // Some fields go by another name on each side: resolution becomes screenSizeInt here, and
    // motionSensitivity becomes motionControlScale further down.
    EXPECT_EQ(gm.screenSizeInt, 3);
    EXPECT_EQ(gm.showGrid, slot2.showGrid);
    EXPECT_EQ(gm.pixelSmoothing, slot2.pixelSmoothing);
    EXPECT_EQ(gm.shakeStrength, slot2.shakeStrength);
    EXPECT_EQ(gm.gameTime, 500);
    EXPECT_EQ(gm.gameTimeOnPaidLevels_s, 250);
    EXPECT_EQ(gm.bubbleTutorialShown, slot2.bubbleTutorialShown);
    EXPECT_EQ(gm.scrollSensitivity, slot2.scrollSensitivity);
    EXPECT_EQ(gm.motionControlScale, slot2.motionSensitivity);
    EXPECT_EQ(gm.crouchTime, 1.5f);
    EXPECT_TRUE(gm.gameUnlockedA && gm.gameUnlockedB && gm.gameUnlockedC && gm.gameUnlockedD);
    EXPECT_EQ(run.am().bmgVolue, 0.3f);
    EXPECT_EQ(run.am().sfxVolue, 0.6f);
    // Not copied into the game manager, only mirrored into the store.
    EXPECT_TRUE(gm.showGetReady);
    EXPECT_FALSE(gm.mouseUpPlace);
    // The store says 0 while the game manager still says true, so this value came straight from
    // the slot.
    EXPECT_EQ(Preferences::GetInt("show get ready", -1), 0);
    EXPECT_EQ(Preferences::GetInt("place on mouse up", -1), 0);
    EXPECT_EQ(Preferences::GetInt("resolution", -1), 3);
    EXPECT_EQ(Preferences::GetFloat("music vol", -1), 0.3f);
    EXPECT_EQ(Preferences::GetFloat("sfx vol", -1), 0.6f);
    EXPECT_EQ(Preferences::GetInt("snes mode", -1), 1);
    EXPECT_EQ(Preferences::GetInt("fullscreen mode", -1), 0);
}

// Both "none" and an empty string mean that no language was chosen, so neither may replace the one
// the game manager already has.
TEST_F(GameSaveDataTest, ALanguageOfNoneOrNothingLeavesTheGameManagersLanguage) {
    for (const char* language : {"none", ""}) {
        DataFolder each;
        SaveSlots root = SampleSave({0}, 0);
        root.slots[0]->language = language;
        WriteSave(each.save(), root);
        GameRun run;
        EXPECT_EQ(run.gm().language, "English") << language;
    }
}

// The reverse path of loading: the service gathers the values from the game manager and the audio
// manager into the current slot and then writes the file. A setting added to only one of the two
// directions would be lost at a restart.
TEST_F(GameSaveDataTest, SavingCopiesTheSettingsAndPlayTimeIntoTheCurrentSlot) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.speedModeEnabled = true;
    gm.easyMode = false;
    gm.veryEasyMode = true;
    gm.freezeTime = 2;
    gm.snesMode = true;
    gm.fullScreen = true;
    gm.screenSizeInt = 4;
    gm.cursorSpeed = 2.25f;
    gm.showGrid = false;
    gm.shakeStrength = 0;
    gm.showGetReady = false;
    gm.pixelSmoothing = true;
    gm.mouseUpPlace = true;
    gm.bubbleTutorialShown = true;
    gm.scrollSensitivity = 0.5f;
    gm.motionControlScale = 3;
    gm.language = "Italiano";
    gm.gameUnlockedC = true;
    gm.gameTime = 61;
    gm.gameTimeOnPaidLevels_s = 42;
    // Crouch time travels in neither direction. The file must still hold 1.5 after the save, not
    // this 7.
    gm.crouchTime = 7;
    run.am().bmgVolue = 0.1f;
    run.am().sfxVolue = 0.2f;
    run.save().SaveSettings();

    SaveSlots disk = OnDisk();
    const GameData& g = *disk.slots[0];
    EXPECT_TRUE(g.speedModeEnabled);
    EXPECT_FALSE(g.easyMode);
    EXPECT_TRUE(g.veryEasyMode);
    EXPECT_EQ(g.freezeTime, 2);
    EXPECT_TRUE(g.snesMode);
    EXPECT_TRUE(g.fullscreen);
    EXPECT_EQ(g.resolution, 4);
    EXPECT_EQ(g.cursorSpeed, 2.25f);
    EXPECT_FALSE(g.showGrid);
    EXPECT_EQ(g.shakeStrength, 0);
    EXPECT_FALSE(g.showGetReady);
    EXPECT_TRUE(g.pixelSmoothing);
    EXPECT_TRUE(g.mouseUpPlace);
    EXPECT_TRUE(g.bubbleTutorialShown);
    EXPECT_EQ(g.scrollSensitivity, 0.5f);
    EXPECT_EQ(g.motionSensitivity, 3);
    EXPECT_EQ(g.language, "Italiano");
    EXPECT_TRUE(g.gameUnlockedC);
    // Only the third unlock was set, so this shows that one unlock flag doesn't carry over into
    // another.
    EXPECT_FALSE(g.gameUnlockedA);
    EXPECT_EQ(g.gameTime, 61);
    EXPECT_EQ(g.gameTimeOnPaidLevels, 42);
    EXPECT_EQ(g.crouchTime, 1.5f);
    EXPECT_EQ(g.bmgVolue, 0.1f);
    EXPECT_EQ(g.sfxVolue, 0.2f);
}

// The scale is stored only with screenScaleSet. Without it, 0.96 in the game manager is ignored
// and the file keeps false and 1; with it, the same 0.96 is written.
TEST_F(GameSaveDataTest, TheConsoleScreenScaleIsStoredOnlyWhenChosen) {
    GameRun run;
    run.gm().screenScale = 0.96f;
    run.save().SaveGame();
    EXPECT_FALSE(OnDisk().screenSized);
    EXPECT_EQ(OnDisk().screenScale, 1);
    run.gm().screenScaleSet = true;
    run.save().SaveGame();
    EXPECT_TRUE(OnDisk().screenSized);
    EXPECT_EQ(OnDisk().screenScale, 0.96f);
}

// The order of precedence is the player's choice in this run, then the scale read from the file.
// The 1.5 must survive a save in which screenScaleSet is still false, or starting and saving once
// would lose it.
TEST_F(GameSaveDataTest, AConsoleScreenScaleInTheFileIsWrittenBackAsRead) {
    Preferences::SetInt("SaveMigrationV2", 1);
    SaveSlots root = SampleSave({0}, 0);
    root.screenSized = true;
    root.screenScale = 1.5f;
    WriteSave(folder.save(), root);
    GameRun run;
    run.save().SaveGame();
    EXPECT_TRUE(OnDisk().screenSized);
    EXPECT_EQ(OnDisk().screenScale, 1.5f);
    run.gm().screenScaleSet = true;  // the player chose another
    run.gm().screenScale = 0.96f;
    run.save().SaveGame();
    EXPECT_EQ(OnDisk().screenScale, 0.96f);
}

TEST_F(GameSaveDataTest, NewGameIsNotWrittenUntilASave) {
    {
        GameRun run;
        // This first save puts slot 0 on disk as the current one, which gives the next start
        // something to go back to.
        run.save().SaveGame();
        engine::LogCapture log;
        run.save().NewGame(1);
        EXPECT_TRUE(log.Contains("NEW GAME STARTED"));
        EXPECT_EQ(run.save().currentSlot, 1);
        EXPECT_TRUE(run.save().newGame);
        EXPECT_TRUE(run.save().gameData->gameStarted);
        EXPECT_EQ(run.save().saveSlots[1], run.save().gameData);
    }
    // The new game lived only in memory, so ending the run without a save loses both slot 1 and
    // the change of current slot.
    GameRun next;
    EXPECT_FALSE(next.save().SaveExist(1));
    EXPECT_EQ(next.save().currentSlot, 0);
}

// Erasing makes the slot current, puts a default record in it and saves at once. The slot is not
// emptied: afterwards SaveExist is true and GameStarted is false, so callers must ask the right
// one of the two.
TEST_F(GameSaveDataTest, EraseGameLeavesANotStartedRecordAndWritesTheFile) {
    WriteSave(folder.save(), SampleSave({0, 3}, 0));
    GameRun run;
    run.save().EraseGame(3);
    EXPECT_EQ(run.save().currentSlot, 3);
    SaveSlots disk = OnDisk();
    EXPECT_EQ(disk.lastSlot, 3);
    ASSERT_TRUE(disk.slots[3]);
    GameData fresh;
    // The copy shares its records with disk, since the slots are shared pointers. Slot 3 therefore
    // gets a new object; writing through the old pointer would change both sides of the
    // comparison.
    SaveSlots expected = disk;
    expected.slots[3] = std::make_shared<GameData>(fresh);
    expected.slots[3]->gameTime = run.gm().gameTime;  // the save stamps the play time
    expected.slots[3]->gameTimeOnPaidLevels = run.gm().gameTimeOnPaidLevels_s;
    EXPECT_EQ(Json(disk), Json(expected));
    EXPECT_TRUE(disk.slots[0]->gameStarted) << "the other slots are untouched";
    EXPECT_TRUE(run.save().SaveExist(3));
    EXPECT_FALSE(run.save().GameStarted(3));
}

// The stored figure moves only upwards: 0.5 followed by 0.3 stays 0.5. A NaN passed in is ignored
// as well.
TEST_F(GameSaveDataTest, CompletionIsOnlyEverRaised) {
    GameRun run;
    GameSaveData& save = run.save();
    save.UpdateGamePercent(0.5f);
    save.UpdateGamePercent(0.3f);
    // A slot number of -1 stands for the current slot, here slot 0.
    EXPECT_EQ(save.GameCompletePercent(-1), 0.5f);
    EXPECT_TRUE(save.GameStarted(0));
    save.UpdateGamePercent(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(save.GameCompletePercent(0), 0.5f);
    // A NaN read from a damaged slot doesn't block every later raise.
    save.gameData->gameCompletionPercent = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a plain "is it greater" test against the stored value
    // would reject each later figure. A stored NaN has to give way to 0.25.
    save.UpdateGamePercent(0.25f);
    EXPECT_EQ(save.GameCompletePercent(0), 0.25f);
}

TEST_F(GameSaveDataTest, LevelRecordsAndCounters) {
    GameRun run;
    GameSaveData& save = run.save();
    EXPECT_FALSE(save.GetLevelProgress("Level_1"));
    save.UpdateSavedLevelData(Level("Level_1", 1));
    save.UpdateSavedLevelData(Level("Level_2", 2));
    // Saving a level a second time replaces its record in place. Coins go from 1 to 5, Level_1
    // stays first, and the listing below shows two entries rather than three.
    save.UpdateSavedLevelData(Level("Level_1", 5));
    ASSERT_TRUE(save.GetLevelProgress("Level_1"));
    EXPECT_EQ(save.GetLevelProgress("Level_1")->coins, 5);
    EXPECT_EQ(save.gameData->levelDictionary.entries().front().first, "Level_1");
    engine::LogCapture log;
    save.ListAllSavedLevels();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"!Level_1 !", "!Level_2 !"}));

    save.IncrementDeathCount();
    save.IncrementDeathCount();
    save.IncrementRestartCount();
    EXPECT_EQ(save.gameData->deaths, 2);
    EXPECT_EQ(save.gameData->levelRestarts, 1);
    // An empty slot answers -1, which keeps it apart from a started game at 0 percent.
    EXPECT_EQ(save.SaveExistPercent(2), -1);
    // Slot numbers outside 0..3 get a plain false instead of being used as an index.
    EXPECT_FALSE(save.SaveExist(7));
    EXPECT_FALSE(save.GameStarted(-5));
}

TEST_F(GameSaveDataTest, WhatTheGameSavesTheNextStartReads) {
    Preferences::SetInt("SaveMigrationV2", 1);
    SaveSlots root = SampleSave({0, 1, 2, 3}, 1);
    for (int i = 0; i < 300; ++i)
        root.slots[1]->levelDictionary.Set("L" + std::to_string(i),
                                           Level("L" + std::to_string(i), i));
    WriteSave(folder.save(), root);
    std::string before;
    {
        GameRun run;
        run.save().SaveGame();
        // The last two values are the same on both sides of the comparison, so the result rests on
        // the slots and the current slot number. The text is taken inside the block because the
        // run ends with it.
        SaveSlots now{run.save().saveSlots, run.save().currentSlot, false, 1};
        before = Json(now);
    }
    GameRun next;
    SaveSlots read{next.save().saveSlots, next.save().currentSlot, false, 1};
    EXPECT_EQ(Json(read), before);
}

// A slot number from outside 0..3 (a miswired slot button) is used as it is, but the file names
// the nearest slot that holds a game, so the next start still reads it.
TEST_F(GameSaveDataTest, AnOutOfRangeCurrentSlotIsSavedAsTheNearestUsedOne) {
    Preferences::SetInt("SaveMigrationV2", 1);
    // In the first case 7 goes down to 3, the nearest used slot. In the second, slots 2 and 3 are
    // empty, so 7 goes down to 1. In the third, -3 goes up past the empty slots 0 and 1 to 2.
    const struct {
        std::vector<int> used;
        int current, recorded;
    } cases[] = {{{0, 1, 2, 3}, 7, 3}, {{0, 1}, 7, 1}, {{2}, -3, 2}, {{0, 3}, 4, 3}};
    for (const auto& c : cases) {
        WriteSave(folder.save(), SampleSave(c.used, c.used.front()));
        {
            GameRun run;
            engine::LogCapture log;
            // The number is set after the start, as a wrong button would do it. Only the number
            // written to the file is corrected, not the one in memory.
            run.save().currentSlot = c.current;
            run.save().SaveGame();
            EXPECT_TRUE(log.Contains("the current slot " + std::to_string(c.current) +
                                     " is outside 0..3: the save names slot " +
                                     std::to_string(c.recorded) + " as current"));
            EXPECT_EQ(run.save().currentSlot, c.current) << "used as it is";
        }
        EXPECT_EQ(OnDisk().lastSlot, c.recorded) << c.current;
        GameRun next;
        EXPECT_EQ(next.save().currentSlot, c.recorded) << "the next start reads the file";
    }
}

TEST_F(GameSaveDataTest, ADamagedSaveAtStartUsesTheBackup) {
    Preferences::SetInt("SaveMigrationV2", 1);
    // Only the backup holds a game in slot 1, so a current slot of 1 shows which file was loaded.
    WriteSave(folder / "gameData.dat.bak", SampleSave({1}, 1));
    WriteBytes(folder.save(), {0, 1, 0, 0, 0});
    engine::LogCapture log;
    GameRun run;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(run.save().currentSlot, 1);
    EXPECT_EQ(run.gm().freezeTime, PlayedSlot(1).freezeTime);
    // The damaged save is put aside under its own name, so the next save can't overwrite it.
    EXPECT_TRUE(std::filesystem::exists(folder / "gameData.dat.damaged"));
}

TEST_F(GameSaveDataTest, ABackupWithoutASaveIsLoadedAndOutlivesTheNextSave) {
    Preferences::SetInt("SaveMigrationV2", 1);
    WriteSave(folder / "gameData.dat.bak", SampleSave({1}, 1));
    engine::LogCapture log;
    GameRun run;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("gameData.dat: the save is missing; starting from the backup"));
    EXPECT_EQ(run.save().currentSlot, 1);
    EXPECT_EQ(run.gm().freezeTime, PlayedSlot(1).freezeTime);
    // There is no earlier save to turn into a backup, so this save must leave the existing backup
    // as it is. The comparison below checks its whole content.
    run.save().SaveGame();
    SaveSlots backup;
    std::string error;
    ASSERT_TRUE(SaveFile::ReadFile(folder / "gameData.dat.bak", backup, error)) << error;
    EXPECT_EQ(Json(backup), Json(SampleSave({1}, 1)));
}

TEST_F(GameSaveDataTest, ADamagedSaveWithoutBackupStartsFresh) {
    WriteBytes(folder.save(), {0xde, 0xad});
    engine::LogCapture log;
    GameRun run;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(run.save().currentSlot, 0);
    EXPECT_FALSE(run.save().gameData->gameStarted);
    // A save that couldn't be read counts as no save for the migration, which therefore stays due
    // and leaves the key unset.
    EXPECT_FALSE(Preferences::HasKey("SaveMigrationV2"));
    run.save().SaveGame();
    // The folder holds the new save and the damaged one, but no backup: the unreadable file must
    // not become one.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"gameData.dat", "gameData.dat.damaged"}));
}

TEST_F(GameSaveDataTest, AFailedSaveKeepsTheSlotsAndLogsTheFile) {
    GameRun run;
    // The name is joined to the data folder even though it starts with a slash, as the logged path
    // shows. The write fails because that subfolder doesn't exist.
    run.save().saveFile = "/no-such-folder/gameData.dat";
    run.save().gameData->deaths = 5;
    engine::LogCapture log;
    run.save().SaveGame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("the game was not saved: " + folder.path().string() +
                                      "/no-such-folder/gameData.dat"));
    EXPECT_EQ(run.save().gameData->deaths, 5);
    // The flag is cleared when the save fails too, not only after a successful one.
    EXPECT_FALSE(run.save().saving);
}

TEST_F(GameSaveDataTest, SwitchModeReadsAndWritesNothing) {
    WriteSave(folder.save(), SampleSave({2}, 2));
    GameRun run;
    // The mode is switched on after a normal start that has already loaded slot 2. The slots are
    // then set up and loaded again, so a started game in slot 2 would mean that the file was read.
    run.save().switchMode = true;
    run.save().SetUpSlots();
    run.save().LoadSlots();
    EXPECT_FALSE(run.save().saveSlots[2]->gameStarted) << "fresh slots, the file unread";
    // The bytes are taken before the save and compared after it, so a rewrite with any other
    // content would be noticed.
    std::vector<uint8_t> before = ReadBytes(folder.save());
    run.save().SaveGame();
    EXPECT_EQ(ReadBytes(folder.save()), before);
}
