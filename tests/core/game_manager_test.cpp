/*
 * Runs the real game manager inside a headless world and checks what its start-up, pausing, menus,
 * saving, play time and display settings leave behind. The two pure helpers come first and need no
 * world; after them, a test starts the manager from its template, steps whole frames and reads its
 * public fields, the engine's global time and display state, and the log. The log often serves as
 * the witness for things that leave no field, such as the order of start-up or an attempted save.
 * Several outcomes, above all destroyed objects, are looked at after a further frame, so the
 * places of the steps matter as much as the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>
#include <string>

#include "core/camera/pixel_perfect_renderer.h"
#include "core/camera/register_core_camera_types.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_results.h"
#include "core/flow/level_transitions.h"
#include "core/input/cheats.h"
#include "core/input/input_manager.h"
#include "core/input/register_core_input_types.h"
#include "core/manager/device_performance_utils.h"
#include "core/manager/game_manager.h"
#include "core/manager/resource_refs.h"
#include "core/save/game_save_data.h"
#include "core/save/save_file.h"
#include "engine/anim/anim_types.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_types.h"
#include "engine/time/time.h"
#include "frontend/worldmap/level.h"
#include "frontend/worldmap/level_list.h"
#include "frontend/worldmap/world.h"
#include "manager_fixture.h"
#include "text/game_message.h"
#include "text/hud.h"

using engine::Display;
using engine::Time;

namespace {

// The pairs 74/75 and 129/130 pin the exact limits: one sync per refresh up to 74 Hz, every second
// refresh from 75 to 129, and no sync from 130 upward.
TEST(VSync, CountFollowsTheRefreshRate) {
    const struct {
        int hertz, count;
    } cases[] = {{60, 1}, {74, 1}, {75, 2}, {90, 2}, {129, 2}, {130, 0}, {144, 0}};
    for (auto c : cases)
        EXPECT_EQ(GameManager::VSyncCountForRefreshRate(c.hertz), c.count) << c.hertz;
}

// The parts are unpadded and fractions are cut, not rounded, so 59.9 s stays at 59. For example
// 3725 = 1 * 3600 + 2 * 60 + 5 gives "1:2:5". Hours go on past a day, and a negative time reads as
// zero.
TEST(Gametime, WholeHoursMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "0:0:0"},         {59.9f, "0:0:59"},    {60, "0:1:0"},   {61, "0:1:1"},
        {3599, "0:59:59"},    {3600, "1:0:0"},      {3725, "1:2:5"}, {11107, "3:5:7"},
        {36061.5f, "10:1:1"}, {359999, "99:59:59"}, {-4, "0:0:0"},
    };
    for (auto c : cases) EXPECT_EQ(GameManager::FormatGametime(c.seconds), c.text) << c.seconds;
    // Every whole second up to ten hours reads back as itself.
    for (int s = 0; s < 36000; ++s) {
        // A float holds whole numbers of this size exactly, so the cast adds no error and a
        // mismatch can only come from the formatting.
        std::string text = GameManager::FormatGametime(static_cast<float>(s));
        int h = 0, m = 0, sec = 0;
        // The three numbers mean something only when all of them were read. An ASSERT also ends
        // the test at the first bad second instead of reporting thousands.
        ASSERT_EQ(std::sscanf(text.c_str(), "%d:%d:%d", &h, &m, &sec), 3);
        ASSERT_EQ(h * 3600 + m * 60 + sec, s) << text;
    }
}

// Adds nothing to the fixture and just gives these tests a suite name. Each test gets a newly
// built world, so state kept in that world doesn't pass from one to the next.
class GameManagerTest : public ManagerTest {};

TEST_F(GameManagerTest, CreationSetsUpTheServicesInOrder) {
    // Has to be set before StartGame, because creation picks the sync count from it: 60 Hz gives
    // the "VSYNC set to 1" expected in the log below.
    display.mode.refreshRate = 60;
    GameManager* gm = StartGame();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->platform, "android");
    EXPECT_TRUE(gm->touchMode);
    EXPECT_TRUE(gm->showGrid);
    EXPECT_FALSE(gm->snesMode);
    // One pixel is 1/32 of a world unit.
    EXPECT_FLOAT_EQ(gm->pixelUnit, 0.03125f);
    EXPECT_TRUE(gm->rec && gm->am && gm->levelResults && gm->transitions && gm->cheats);
    EXPECT_TRUE(gm->gameData);
    EXPECT_EQ(gm->gameObject().GetComponent<GameSaveData>(), gm->gameData.get());
    EXPECT_EQ(gm->am->channels.size(), 6u);
    EXPECT_TRUE(gm->am->bmg);
    // Living in this scene is what keeps the manager alive when another scene is loaded.
    EXPECT_EQ(gm->gameObject().scene(), engine::kDontDestroyOnLoadScene);

    // The strings must match the logged text letter for letter.
    const std::vector<std::string> expected = {"android", "VSYNC set to 1", "setting up game data",
                                               "GameManager Ini Compelte"};
    std::vector<std::string> seen;
    // Keeps the expected lines in the order they were logged and skips the rest. Other lines may
    // come in between, but a missing, repeated or swapped one makes the two lists differ.
    for (const auto& line : log.lines())
        if (std::find(expected.begin(), expected.end(), line.text) != expected.end())
            seen.push_back(line.text);
    EXPECT_EQ(seen, expected);

    rt.Step();
    // At 1/32 unit per pixel these sizes come to 170 by 224 pixels and 256 by 224 pixels.
    EXPECT_FLOAT_EQ(gm->screenSize.x, 5.3125f);
    EXPECT_FLOAT_EQ(gm->screenSize.y, 7);
    EXPECT_FLOAT_EQ(gm->snesScreenSize.x, 8);
    EXPECT_FLOAT_EQ(gm->snesScreenSize.y, 7);
}

// Start-up first logs the count chosen from the refresh rate, and then the device's settings turn
// syncing off. At 60 Hz the log says 1 while the display ends at 0. The rates from 130 up choose 0
// anyway, so the lower ones are what show the replacement.
TEST(GameManagerStart, DeviceProfileReplacesTheRefreshRateChoice) {
    for (int hertz : {60, 74, 75, 90, 130, 144}) {
        // A new world for each rate, so that a line logged for an earlier rate can't satisfy the
        // check.
        ManagerWorld w;
        w.display.mode.refreshRate = hertz;
        w.StartGame();
        int chosen = GameManager::VSyncCountForRefreshRate(hertz);
        EXPECT_TRUE(w.log.Contains("VSYNC set to " + std::to_string(chosen))) << hertz;
        EXPECT_EQ(Display::VSyncCount(), 0) << hertz;
        EXPECT_EQ(w.display.vsync, 0) << hertz;
    }
}

// The limits lie just above 1024 MB and at 2048 MB. The three pairs of scale and frame rate are
// those that SetVideoSettings gives for LOW, MEDIUM and HIGH in the next test.
TEST(GameManagerStart, VideoSettingsFollowTheGraphicsMemory) {
    const struct {
        int megabytes;
        int scale, frameRate;
    } cases[] = {{512, 3, 30},  {1024, 3, 30}, {1025, 3, 45},
                 {2047, 3, 45}, {2048, 4, 60}, {8192, 4, 60}};
    for (auto c : cases) {
        ManagerWorld w;
        // Start-up reads the memory size, so it must be in place before StartGame.
        w.display.graphicsMemory = c.megabytes;
        GameManager* gm = w.StartGame();
        EXPECT_EQ(gm->pixelSmoothingScale, c.scale) << c.megabytes;
        EXPECT_EQ(Display::TargetFrameRate(), c.frameRate) << c.megabytes;
    }
}

TEST_F(GameManagerTest, VideoSettingsTable) {
    GameManager* gm = StartGame();
    // The order of the rows matters: the 60 expected for ULTRA_LOW is what the HIGH row left
    // behind. That row alone can't tell a kept rate from one set to 60, which is why a second
    // check starts from 45.
    const struct {
        PerformanceMode mode;
        int scale, frameRate;
    } cases[] = {{PerformanceMode::LOW, 3, 30},
                 {PerformanceMode::MEDIUM, 3, 45},
                 {PerformanceMode::HIGH, 4, 60},
                 {PerformanceMode::ULTRA_LOW, 0, 60}};
    Display::SetTargetFrameRate(60);
    for (auto c : cases) {
        gm->SetVideoSettings(c.mode);
        EXPECT_EQ(gm->pixelSmoothingScale, c.scale);
        EXPECT_EQ(Display::TargetFrameRate(), c.frameRate);
    }
    // ULTRA_LOW leaves whatever rate is set.
    Display::SetTargetFrameRate(45);
    gm->SetVideoSettings(PerformanceMode::ULTRA_LOW);
    EXPECT_EQ(Display::TargetFrameRate(), 45);
}

TEST_F(GameManagerTest, ASecondGameManagerDestroysItself) {
    GameManager* first = StartGame();
    rt.Step();
    // Marker values: had the copy's start-up touched the first manager, they would be lost.
    first->gameTime = 42;
    first->language = "French";
    // Drops the first manager's own start-up lines, so that any found below would come from the
    // copy.
    log.Clear();

    std::vector<engine::GameObject*> roots =
        Load(R"({"objects": [{"template": "Prefabs/Game_Manager", "name": "Second"}]})");
    // A Ref turns false once its object is destroyed, so it can still be tested after the frame
    // that removes the copy.
    engine::Ref<engine::GameObject> second = roots[0];
    EXPECT_EQ(GameManager::Instance.get(), first);
    EXPECT_FALSE(log.Contains("GameManager Ini Compelte"));
    EXPECT_FALSE(log.Contains("setting up game data"));
    EXPECT_EQ(second->GetComponent<GameSaveData>(), nullptr) << "no start-up ran for the copy";
    rt.Step();
    EXPECT_FALSE(second) << "the copy's object is gone";
    EXPECT_EQ(GameManager::Instance.get(), first);
    EXPECT_EQ(ResourceRefs::Instance.get(), first->rec.get());
    // The first manager counted the one frame stepped since the marker was set, and counted it
    // once.
    EXPECT_FLOAT_EQ(first->gameTime, 42 + Time::deltaTime);
    EXPECT_EQ(first->language, "French");
}

// The Ref shows that the object itself is still alive, and the comparison shows that no other
// manager took its place as the instance.
TEST_F(GameManagerTest, SurvivesSceneLoads) {
    GameManager* gm = StartGame();
    engine::Ref<GameManager> ref = gm;
    std::string error;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Sandbox", error)) << error;
    rt.Step();
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameManager::Instance.get(), gm);
}

TEST_F(GameManagerTest, PlayTimeCountsScaledUnpausedTimeAndPaidLevelsRealTime) {
    GameManager* gm = StartGame();
    rt.Step();  // Start
    float before = gm->gameTime;
    // Sixty frames are one second of real time, so at half speed the play time grows by 0.5 s. The
    // paid-level time stays at zero because no level is being played yet.
    Time::timeScale = 0.5f;
    rt.Run(60);
    EXPECT_NEAR(gm->gameTime - before, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(gm->gameTimeOnPaidLevels_s, 0);

    gm->gameplayLevel = true;
    // The time scale is still 0.5 here, yet this counter gains the full second: it goes by real
    // time.
    rt.Run(60);
    EXPECT_NEAR(gm->gameTimeOnPaidLevels_s, 1.0f, 1e-4f);

    // Setting the flag directly leaves the time scale at 0.5, so it is the pause flag itself that
    // stops both counters, not a halted clock.
    gm->pause = true;
    float paused = gm->gameTime;
    float paid = gm->gameTimeOnPaidLevels_s;
    rt.Run(30);
    EXPECT_FLOAT_EQ(gm->gameTime, paused);
    EXPECT_FLOAT_EQ(gm->gameTimeOnPaidLevels_s, paid);
    gm->gameTime = 3725;
    EXPECT_EQ(gm->GetGametime(), "1:2:5");
}

TEST_F(GameManagerTest, PauseOpensTheMenuThatFitsAndResumeSaves) {
    GameManager* gm = StartGame();
    rt.Step();
    // Being in a level wins over being in a minigame, and the world map's menu is what remains
    // when neither holds. InPauseMenu is true for that last one alone.
    const struct {
        bool inLevel, inMinigame;
        const char* menu;
        bool worldMap;
    } cases[] = {
        {true, false, "Pause_Menu(Clone)", false},
        {true, true, "Pause_Menu(Clone)", false},
        {false, true, "Pause_Menu_Minigame(Clone)", false},
        {false, false, "Pause_Menu_World_Map(Clone)", true},
    };
    for (auto c : cases) {
        // Each round pauses and resumes, so the log is emptied to make the count of one below
        // stand for this round's save.
        log.Clear();
        gm->PauseGame(c.inLevel, c.inMinigame);
        ASSERT_TRUE(gm->currentMenu) << c.menu;
        EXPECT_EQ(gm->currentMenu->name, c.menu);
        EXPECT_TRUE(gm->pause);
        EXPECT_FLOAT_EQ(Time::timeScale, 0);
        EXPECT_EQ(gm->InPauseMenu(), c.worldMap);
        // ResumeGame lets go of the menu, so a separate reference is needed to see that the object
        // is destroyed by the next frame.
        engine::Ref<engine::GameObject> menu = gm->currentMenu;

        gm->ResumeGame();
        EXPECT_FALSE(gm->pause);
        EXPECT_FALSE(gm->inPauseMenu);
        EXPECT_FLOAT_EQ(Time::timeScale, 1);
        EXPECT_EQ(log.CountEqual("save game attempt began"), 1) << "every resume writes the save";
        rt.Step();
        EXPECT_FALSE(menu) << c.menu;
    }
}

TEST_F(GameManagerTest, MenusOpenAtTheCameraAndReplaceEachOther) {
    // The menu takes the camera's x and y but lies at z = 0, not at the camera's depth of -10.
    GameManager* gm =
        StartGame(R"({"name": "Main Camera", "tag": "MainCamera", "position": [3, 4, -10]})");
    gm->SettingsMenu();
    engine::Ref<engine::GameObject> settings = gm->currentMenu;
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->name, "Settings_Menu(Clone)");
    EXPECT_EQ(settings->transform().position(), engine::Vector3(3, 4, 0));
    gm->GraphicsMenu();
    // Opening the second menu asks for the first one's removal; a frame has to pass before the old
    // reference is checked.
    rt.Step();
    EXPECT_FALSE(settings);
    EXPECT_EQ(gm->CurrentMenu()->name, "Graphics_Menu(Clone)");
    gm->CheatsMenu();
    EXPECT_EQ(gm->CurrentMenu()->name, "Cheats_Menu(Clone)");
    gm->DifficultyMenu();
    EXPECT_EQ(gm->CurrentMenu()->name, "Difficulty_Menu(Clone)");
    gm->LanguageMenu();
    EXPECT_EQ(gm->CurrentMenu()->name, "Language_Menu(Clone)");
    EXPECT_FALSE(gm->pause) << "opening a menu leaves the pause as it was";

    // An authored template wins over the resource path.
    auto roots = Load(R"({"objects": [{"name": "Custom Settings"}]})");
    // The template itself is inactive, and the "(Clone)" in the name below shows that a copy was
    // opened and not this object.
    roots[0]->SetActive(false);
    gm->rec->settingsMenu = roots[0];
    gm->SettingsMenu();
    EXPECT_EQ(gm->CurrentMenu()->name, "Custom Settings(Clone)");
}

// The pause is taken even though no window appears, so code that runs while paused has to allow
// for an empty currentMenu.
TEST_F(GameManagerTest, AMissingMenuTemplateIsLoggedNotFatal) {
    GameManager* gm = StartGame();
    gm->DialogWindow("Prefabs/No_Such_Window");
    EXPECT_FALSE(gm->currentMenu);
    EXPECT_TRUE(log.ContainsSubstring("cannot open menu \"Prefabs/No_Such_Window\""));
    EXPECT_TRUE(gm->pause);
}

// The lock works in both directions. The first half tries to pause while locked, the second to
// resume while locked, and neither attempt may change the flags, the menu or the time scale.
TEST_F(GameManagerTest, CantUnpauseFreezesEveryPauseState) {
    GameManager* gm = StartGame();
    rt.Step();
    gm->cantUnpause = true;
    gm->PauseGame(true, false);
    gm->DialogWindow("Prefabs/Settings_Menu");
    EXPECT_FALSE(gm->pause);
    EXPECT_FALSE(gm->currentMenu);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);

    // The lock is lifted just long enough to get into a real pause, and set again before the
    // resume is tried.
    gm->cantUnpause = false;
    gm->PauseGame(false, false);
    gm->cantUnpause = true;
    // A refused resume must not save either, and with the log emptied the zero below speaks for
    // that call.
    log.Clear();
    gm->ResumeGame();
    EXPECT_TRUE(gm->pause);
    EXPECT_TRUE(gm->inPauseMenu);
    EXPECT_TRUE(gm->currentMenu);
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    EXPECT_EQ(log.CountEqual("save game attempt began"), 0);
}

// The pause menu in a level shows a hidden cursor and hides it again on resume; the pause
// sound plays on every pause, and not at all while pausing is locked.
TEST_F(GameManagerTest, PausingInALevelShowsAHiddenCursorUntilTheResume) {
    // The scene text given to StartGame names a component by its type, so the types have to be
    // registered first.
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    RegisterCoreCameraTypes();
    GameManager* gm = StartGame(R"({"name": "Cursor", "components": [{"type": "GameCursor"}]})");
    rt.Step();
    GameCursor* cursor = GameCursor::Instance.get();
    ASSERT_NE(cursor, nullptr);
    ASSERT_TRUE(gm->pauseSound);
    // Counts the channels on which the pause clip is playing at this moment, not how often it was
    // started. Sounds of an earlier pause therefore have to be stopped before each count.
    auto pauseSounds = [&] {
        int n = 0;
        for (int slot = 0; slot < gm->am->numChannels; ++slot)
            n += gm->am->IsPlayingClip(gm->pauseSound, slot);
        return n;
    };
    const struct {
        bool inLevel, hidden;
        bool shownWhilePaused, hiddenAfter;
    } cases[] = {
        {true, true, true, true},
        {true, false, true, false},
        {false, true, false, true},  // the world map's menu leaves the cursor as it is
    };
    for (auto c : cases) {
        if (c.hidden)
            cursor->HideCursor();
        else
            cursor->ShowCursor();
        // Without this a clip still sounding from the previous round would be counted along with
        // the new one.
        for (int slot = 0; slot < gm->am->numChannels; ++slot) gm->am->Stop(slot);
        gm->PauseGame(c.inLevel, false);
        EXPECT_EQ(!cursor->hidden, c.shownWhilePaused) << c.inLevel << c.hidden;
        EXPECT_EQ(pauseSounds(), 1);
        gm->ResumeGame();
        EXPECT_EQ(cursor->hidden, c.hiddenAfter) << c.inLevel << c.hidden;
        // The flag must be down again after each resume, so that a row with a hidden cursor leaves
        // nothing over for the visible one that follows.
        EXPECT_FALSE(gm->cursorShouldBeHidden);
    }

    // Silences the last round's clip, or the zero expected below could fail for a pause that was
    // never taken.
    for (int slot = 0; slot < gm->am->numChannels; ++slot) gm->am->Stop(slot);
    cursor->HideCursor();
    gm->cantUnpause = true;
    gm->PauseGame(true, false);
    gm->DialogWindow("Prefabs/Settings_Menu");
    EXPECT_EQ(pauseSounds(), 0) << "a locked pause changes nothing, not even the sound";
    EXPECT_TRUE(cursor->hidden);
}

// Unlike PauseGame, which sets the time scale to 0, a dialog sets the pause flag and leaves the
// scale at 1. Code that asks whether the game is paused can't go by the time scale alone.
TEST_F(GameManagerTest, DialogPausesWithoutStoppingTimeAndClosesTheOpenMessage) {
    GameManager* gm = StartGame(
        R"({"name": "HUD", "position": [0, 1, 0], "components": [{"type": "HUD"}]},
           {"name": "Message", "components": [{"type": "GameMessage"}]})");
    engine::Ref<engine::GameObject> messageObject = engine::World::Current().Find("Message");
    gm->SetOpennedGameMessage(messageObject->GetComponent<GameMessage>());
    rt.Step();

    gm->DialogWindow("Prefabs/Settings_Menu");
    EXPECT_TRUE(gm->pause);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    // The manager forgets the message at once, while the message's object is checked a frame
    // later.
    EXPECT_FALSE(gm->opennedGameMessage);
    EXPECT_EQ(HUD::Instance->transform().localPosition(), engine::Vector3(0, 7, 0)) << "HUD hidden";
    rt.Step();
    EXPECT_FALSE(messageObject);
}

TEST_F(GameManagerTest, UnfocusSavesAndSaveGameNeedsTheLevelList) {
    GameManager* gm = StartGame();
    rt.SetFocus(false);
    // This log line marks an attempt, not a finished save: no LevelList has been loaded yet.
    EXPECT_EQ(log.CountEqual("save game attempt began"), 1);
    EXPECT_TRUE(log.Contains("On unfocus"));
    rt.SetFocus(true);
    // The log wasn't emptied in between, so a count still at 1 means that regaining focus saves
    // nothing.
    EXPECT_EQ(log.CountEqual("save game attempt began"), 1);

    gm->SaveGame();
    EXPECT_TRUE(log.Contains("!!! SAVE GAME FAILED !!! - Could not access LevelList"));
    Load(R"({"objects": [{"name": "Map", "components": [{"type": "LevelList"}]}]})");
    // Removes the failure logged just before, which would otherwise be found by the check that
    // this save did not fail.
    log.Clear();
    gm->SaveGame();
    EXPECT_EQ(log.CountEqual("save game attempt began"), 1);
    EXPECT_FALSE(log.ContainsSubstring("SAVE GAME FAILED"));
    EXPECT_TRUE(log.Contains("game save complete"));
}

// A save from the map marks the slot as started (so the title screen shows its percentage) and
// raises its completion to the worlds' mean, never lowering it.
TEST_F(GameManagerTest, SavingFromTheMapStartsTheSlotAndRaisesItsCompletion) {
    GameManager* gm = StartGame(R"({"name": "Map", "components": [{"type": "LevelList"}]})");
    LevelList* list = LevelList::Instance.get();
    ASSERT_NE(list, nullptr);
    GameSaveData& data = *gm->gameData;
    // A precondition: if the slot had already been started, the same question after the save would
    // prove nothing. The slot asked for as -1 here is found as slot 0 in the file at the end.
    ASSERT_FALSE(data.GameStarted(-1));
    // The rows build on each other. No worlds store 0, then (0.5 + 0.25) / 2 gives 0.375. The next
    // mean of 0.1 is lower, so 0.375 stays, and (1 + 1 + 0.7) / 3 raises it to 0.9.
    const struct {
        std::vector<float> worlds;
        float stored;
    } cases[] = {{{}, 0}, {{0.5f, 0.25f}, 0.375f}, {{0.1f, 0.1f}, 0.375f}, {{1, 1, 0.7f}, 0.9f}};
    for (const auto& c : cases) {
        // Worlds as last computed, each with a level (a world without levels takes no share);
        // none starts before the save, so none recomputes.
        list->worlds.clear();
        for (float percent : c.worlds) {
            World* w = engine::GameObject::Create("World")->AddComponent<World>();
            engine::GameObject* node = engine::GameObject::Create("Level");
            node->SetActive(false);  // registers under its name once it wakes
            Level* level = node->AddComponent<Level>();
            // Must be set while the node is inactive, before it registers. In the row {0.1, 0.1}
            // the percent part is the same for both worlds, so the count in front is what can keep
            // their names apart.
            level->levelFileName = "level " + std::to_string(list->levels.size() + w->levels.size()) +
                                   " " + std::to_string(percent);
            node->SetActive(true);
            w->levels.emplace_back(level);
            w->percentComplete = percent;
        }
        gm->SaveGame();
        EXPECT_TRUE(data.GameStarted(-1));
        EXPECT_NEAR(data.GameCompletePercent(-1), c.stored, 1e-6);
    }
    // The checks so far read the data in memory. Reading the file back shows that the same values
    // were written, with 0.9 left by the last row.
    GameSaveData::SaveSlots onDisk;
    std::string error;
    ASSERT_TRUE(SaveFile::ReadFile(data.SavePath(), onDisk, error)) << error;
    EXPECT_TRUE(onDisk.slots[0]->gameStarted);
    EXPECT_NEAR(onDisk.slots[0]->gameCompletionPercent, 0.9f, 1e-6);
}

TEST_F(GameManagerTest, SmoothingIsStoredAsOneOrZero) {
    GameManager* gm = StartGame();
    gm->SetSmoothing(true);
    EXPECT_TRUE(gm->pixelSmoothing);
    // The default of -1 tells a key that was never stored from a stored 0.
    EXPECT_EQ(engine::Preferences::GetInt("pixel smoothing", -1), 1);
    gm->SetSmoothing(false);
    EXPECT_EQ(engine::Preferences::GetInt("pixel smoothing", -1), 0);
    EXPECT_EQ(GameManager::BoolToInt(true), 1);
    EXPECT_EQ(GameManager::BoolToInt(false), 0);
}

TEST_F(GameManagerTest, PlayerTagIsASpaceAndThreeHexNumbers) {
    GameManager* gm = StartGame();
    // The whole tag has to match: a leading space, then three numbers of one to five lower-case
    // hex digits joined by "!".
    const std::regex tag(R"( [0-9a-f]{1,5}![0-9a-f]{1,5}![0-9a-f]{1,5})");
    std::set<std::string> tags;
    for (int i = 0; i < 20; ++i) {
        gm->GetGameTag();
        EXPECT_TRUE(std::regex_match(gm->gameTag, tag)) << gm->gameTag;
        // The pattern would accept a number such as 00a2f; this rules it out for the second and
        // third numbers.
        EXPECT_EQ(gm->gameTag.find("!0"), std::string::npos) << "no leading zeros";
        tags.insert(gm->gameTag);
    }
    // Single repeats among the twenty are allowed; what is ruled out is the same tag every time.
    EXPECT_GT(tags.size(), 1u);
}

TEST_F(GameManagerTest, ConsoleModesAndFramePacing) {
    GameManager* gm = StartGame();
    EXPECT_EQ(gm->GetSwitchMode(), "handheld");
    gm->currentSwitchPlayMode = GameManager::SwitchPlayMode::docked;
    EXPECT_EQ(gm->GetSwitchMode(), "docked");
    gm->DockedMode();
    EXPECT_FALSE(gm->touchMode);

    // 1/128 is exact in binary, so its inverse is exactly 128 and can appear in the log as a whole
    // number.
    Time::unscaledDeltaTime = 1.0f / 128;
    Display::SetVSyncCount(1);
    gm->DynamicVsync();
    EXPECT_EQ(Display::VSyncCount(), 2);
    EXPECT_TRUE(log.Contains("FPS EXCEED 100"));
    EXPECT_TRUE(log.Contains("refresh: 60 VSYNC: 2 128"));
    // Starts from the count of 2 left by the fast frame above, so ending at 1 shows that a slow
    // frame brings it down again.
    Time::unscaledDeltaTime = 1.0f / 25;
    gm->DynamicVsync();
    EXPECT_EQ(Display::VSyncCount(), 1);
}

TEST_F(GameManagerTest, DockedDevelopmentSwitchOpensTheScreenScaleWindowInALevel) {
    // The manager is loaded by hand instead of through StartGame, so that the override is already
    // in place when its start-up chooses the play mode.
    Load(R"({"objects": [{"template": "Prefabs/Game_Manager", "name": "GameManager",
             "overrides": {"GameManager": {"debugSwitchDockedMode": true}}},
            {"name": "Scale Window", "components": [
              {"type": "GameMessage", "fields": {"dontUnpauseOnClose": true, "readyToDisplay": false}}]}]})");
    GameManager* gm = GameManager::Instance.get();
    EXPECT_EQ(gm->currentSwitchPlayMode, GameManager::SwitchPlayMode::docked);
    EXPECT_FLOAT_EQ(gm->screenScale, 0.96f);
    EXPECT_TRUE(gm->playModeChange);
    gm->rec->adjustScreenScale = rt.world().Find("Scale Window");
    gm->gameplayLevel = true;
    // Set before the first frame, so that the wait for the window begins during a transition.
    gm->levelTransitioning = true;
    rt.Step();
    EXPECT_TRUE(log.Contains("docked"));
    EXPECT_TRUE(gm->screenScaleSet);
    // Ten frames are about 0.17 s, longer than the 0.1 s delay, so it must be the transition that
    // holds the window back.
    rt.Run(10);
    EXPECT_FALSE(gm->currentMenu) << "waits for the transition";
    gm->levelTransitioning = false;
    // Three frames are 0.05 s, still inside the delay. The five after them bring it to about 0.13
    // s, and the window is there.
    rt.Run(3);
    EXPECT_FALSE(gm->currentMenu) << "then 0.1 s of real time";
    rt.Run(5);
    ASSERT_TRUE(gm->currentMenu);
    EXPECT_EQ(gm->currentMenu->name, "Scale Window(Clone)");
    // The scene object has this field set to true, so the manager cleared it on the copy it
    // opened.
    EXPECT_FALSE(gm->currentMenu->GetComponent<GameMessage>()->dontUnpauseOnClose);
}

// The first scene as the game starts it: the game manager's object and the start-up settings.
TEST_F(GameManagerTest, TheFirstSceneRunsWithoutErrors) {
    // The count is shared by the whole process, so errors logged by earlier tests have to be
    // cleared first.
    engine::Log::ResetErrorCount();
    StartGame(R"({"name": "Initial Settings", "components": [{"type": "SetInitialSettings"}]})");
    rt.Run(120);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(rt.framesRun(), 120);
    // Nothing in this test asks for a tag, so the start of the game must have made one.
    EXPECT_FALSE(GameManager::Instance->gameTag.empty());
}

TEST_F(GameManagerTest, TheSmoothingKeyTogglesSmoothing) {
    std::string error;
    // The first press falls within the first six frames and the second within the next five. The
    // release at frame 4 must not count as a toggle, or smoothing would be off again at the first
    // check.
    ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(
        "frame 3 key down P\nframe 4 key up P\nframe 8 key down P\n", "script", error))
        << error;
    GameManager* gm = StartGame(R"({"name": "Input", "components": [{"type": "InputManager"}]})");
    rt.Step();
    EXPECT_EQ(gm->GetPlayerInputs(), InputManager::Instance->playerInputs.get());
    rt.Run(5);
    EXPECT_TRUE(gm->pixelSmoothing);
    EXPECT_EQ(engine::Preferences::GetInt("pixel smoothing", -1), 1);
    rt.Run(5);
    EXPECT_FALSE(gm->pixelSmoothing);
}

}  // namespace

// Leaving touch mode reaches the cursor too; the console play modes set the output's smoothing.
TEST_F(ManagerTest, TouchModeAndPlayModesReachTheCursorAndTheOutput) {
    // Registered before StartGame, whose scene text uses these components.
    RegisterCoreCameraTypes();
    engine::RegisterRenderTypes();
    GameManager* gm = StartGame(
        R"({"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"},)"
        R"( {"type": "PixelPerfectRenderer"}]}, {"name": "Cursor", "components": [{"type": "GameCursor"}]})");
    ASSERT_NE(gm, nullptr);
    GameCursor* cursor = GameCursor::Instance.get();
    ASSERT_NE(cursor, nullptr);
    // Turned on by hand so that ExitTouchMode has something to clear on the cursor as well as on
    // the manager.
    cursor->touchMode = true;
    gm->ExitTouchMode();
    EXPECT_FALSE(gm->touchMode);
    EXPECT_FALSE(cursor->touchMode);
    auto* ppr = engine::Camera::main()->gameObject().GetComponent<PixelPerfectRenderer>();
    // The two modes expect different scales, 3 and then 4, so the second check can't pass on a
    // value left by the first call.
    gm->HandheldMode();
    EXPECT_EQ(ppr->pxSmothingScale, 3);
    gm->DockedMode();
    EXPECT_EQ(ppr->pxSmothingScale, 4);
}
