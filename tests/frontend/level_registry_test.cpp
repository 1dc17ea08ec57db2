// The world map's registry and unlocking on a small fixture map: percentages, merging with the
// save, a finished level handed over, and the unlock sequences with their busy flags.
#include <gtest/gtest.h>

#include <cmath>

#include "core/links/links.h"
#include "core/save/save_file.h"
#include "engine/render/line_renderer.h"
#include "frontend/worldmap/level_info_bar.h"
#include "frontend/worldmap/world_icon.h"
#include "world_map_fixture.h"

namespace world_map_test {
namespace {

TEST(WorldPercent, CompletionCoinsAndCarrotsWeighSixTwoAndTwoTenths) {
    const struct {
        const char* what;
        std::vector<LevelShare> levels;
        float percent;
    } cases[] = {
        {"a new world", {{}, {}, {}}, 0},
        {"two of four done, coins 1.0 and 0.5, one carrot",
         {{true, 4, 4, true}, {true, 1, 2, false}, {}, {}}, 0.425f},
        {"every level, coin and carrot", {{true, 3, 3, true}, {true, 5, 5, true}}, 1.0f},
        {"every level without coins or carrots", {{true, 0, 3, false}, {true, 0, 5, false}}, 0.6f},
        {"a carrot of a level not completed counts nothing", {{false, 2, 3, true}, {}}, 0},
        // A level without coins to find has its ratio taken as 1, never 0 / 0.
        {"completed, no coins in the level", {{true, 0, 0, false}}, 0.8f},
        {"a world without levels", {}, 0},
    };
    for (const auto& c : cases) {
        float p = WorldPercent(c.levels);
        EXPECT_FALSE(std::isnan(p)) << c.what;
        EXPECT_NEAR(p, c.percent, 1e-6) << c.what;
    }
}

class RegistryTest : public ::testing::Test, public MapWorld {};

// Worlds without levels yet take no share of the game's completion: the slot keeps the figure the
// bar shows for the only world there is to play.
TEST_F(RegistryTest, TheGamesCompletionLeavesOutWorldsWithoutLevels) {
    Saved("a1", true, 2, 2, true);
    OpenMap({{"Grassy Zone", 0, {"a1", "a2", "a3"}}, {"Beach Zone", 2, {}}, {"Space Zone", 999, {}}});
    LevelList::Instance->SaveGame();
    const World& w = *WorldNamed("Grassy Zone");
    EXPECT_NEAR(w.percentComplete, 1.0f / 3, 1e-5);
    EXPECT_NEAR(gm->gameData->GameCompletePercent(gm->gameData->currentSlot), w.percentComplete, 1e-6);
}

TEST_F(RegistryTest, ANewSlotOpensOnlyEachWorldsFirstLevel) {
    OpenMap(TwoWorlds());
    for (const char* file : {"a1", "b1"}) {
        Level* l = Node(file);
        ASSERT_NE(l, nullptr) << file;
        EXPECT_TRUE(l->unlocked);
        EXPECT_EQ(l->coins, 0);
        EXPECT_EQ(l->totalCoins, -1);
    }
    EXPECT_FALSE(Node("a2")->unlocked);
    EXPECT_EQ(WorldNamed("Grassy Zone")->percentComplete, 0);
    EXPECT_EQ(LevelUnlocker::Instance->totalUnlockedLevels, 0);
    // The first world's threshold (0) is met: it opens at once, without a sequence.
    EXPECT_FALSE(WorldNamed("Grassy Zone")->locked);
    EXPECT_TRUE(WorldNamed("Beach Zone")->locked);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(SaveWrites(), 0);
}

TEST_F(RegistryTest, DuplicateNodesAndWorldsAreRefusedWithTheirNames) {
    std::vector<FixtureWorld> worlds = TwoWorlds();
    worlds[1].levels[1] = "a2";
    OpenMap(worlds);
    EXPECT_TRUE(log.Contains("duplicate level A: a2 - a2 - Beach Zone"));
    EXPECT_TRUE(log.Contains("duplicate level B: a2 - a2 - Grassy Zone"));
    EXPECT_EQ(Node("a2")->transform().parent()->gameObject().name, "Grassy Zone");
    LevelList::Instance->AddToWorldList(*WorldNamed("Beach Zone"));
    EXPECT_TRUE(log.Contains("world: Beach Zone already in list"));
    EXPECT_EQ(LevelList::Instance->worlds.size(), 3u);
}

// A replay stores only what is better and saves at once; no level opens.
TEST_F(RegistryTest, AReplayKeepsTheBestResultsAndSavesWithoutUnlocking) {
    Saved("a1", true, 5, 6, true);
    Saved("a2", false);
    gm->currentWorld = "Grassy Zone";
    Won("a1", 2, 6, false);
    OpenMap(TwoWorlds());
    Level* a1 = Node("a1");
    EXPECT_EQ(a1->coins, 5);
    EXPECT_TRUE(a1->bigCoin);
    EXPECT_TRUE(log.Contains("should unlock next level: False"));
    EXPECT_TRUE(log.Contains("save without unlock"));
    EXPECT_FALSE(LevelUnlocker::Instance->flagForUnlock);
    EXPECT_EQ(SaveWrites(), 1);
    Seconds(3);
    EXPECT_EQ(SaveWrites(), 1);
    EXPECT_FALSE(Busy());
    auto saved = gm->gameData->GetLevelProgress("a1");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->coins, 5);
    EXPECT_TRUE(saved->bigCoin);
    EXPECT_TRUE(saved->completed);
}

// The first completion of a1 opens a2: puff, dot, a road drawn in over 1.25 s, the figure walks
// there, one save, then the saving notice; the busy flags keep map input out meanwhile.
TEST_F(RegistryTest, AFirstCompletionOpensTheNextLevelDrawsItsRoadAndSavesOnce) {
    gm->currentWorld = "Grassy Zone";
    gm->currentLevelIndex = 0;
    Won("a1", 3, 4, true);
    OpenMap(TwoWorlds());
    EXPECT_TRUE(log.Contains("should unlock next level: True"));
    EXPECT_TRUE(log.Contains("a2 is trying to unlock..."));
    EXPECT_TRUE(LevelUnlocker::Instance->levelUnlocking);
    EXPECT_TRUE(gm->pause);
    EXPECT_TRUE(Links::WorldMap().LevelUnlockerBusy());
    Level* a2 = Node("a2");
    ASSERT_TRUE(StepUntil([&] { return a2->darwingLine; }, 60));
    EXPECT_TRUE(a2->unlocked);
    engine::LineRenderer* road = a2->mapLine.get();
    ASSERT_NE(road, nullptr);
    engine::Vector3 start = road->GetPosition(0);
    EXPECT_NEAR(start.x, -2, 1e-5) << "the road starts at the previous node";
    Seconds(0.5f);
    engine::Vector3 half = road->GetPosition(1);
    EXPECT_GT(half.x, start.x);
    EXPECT_LT(half.x, 0);
    ASSERT_TRUE(StepUntil([&] { return !a2->darwingLine; }, 60));
    EXPECT_NEAR(road->GetPosition(1).x, 0, 1e-6) << "the road ends on the node";
    EXPECT_EQ(SaveWrites(), 0) << "nothing is written before the sequence ends";
    ASSERT_TRUE(StepUntil([&] { return !LevelUnlocker::Instance->levelUnlocking; }, 120));
    EXPECT_EQ(MapMouse::Instance->goalLevel, 1);
    EXPECT_EQ(SaveWrites(), 1);
    ASSERT_TRUE(StepUntil([&] { return !Busy(); }, 600));
    EXPECT_TRUE(log.Contains("save popup appear"));
    EXPECT_FALSE(gm->pause);
    EXPECT_EQ(SaveWrites(), 1);
    EXPECT_FALSE(log.ContainsSubstring("did not remove itself"));
    auto a1 = gm->gameData->GetLevelProgress("a1");
    auto saved2 = gm->gameData->GetLevelProgress("a2");
    ASSERT_TRUE(a1 && saved2);
    EXPECT_TRUE(a1->completed);
    EXPECT_EQ(a1->coins, 3);
    EXPECT_TRUE(saved2->unlocked);
    GameSaveData::SaveSlots disk;
    std::string error;
    ASSERT_TRUE(SaveFile::ReadFile(gm->gameData->SavePath(), disk, error)) << error;
    ASSERT_TRUE(disk.slots[0]);
    EXPECT_TRUE(disk.slots[0]->levelDictionary.Find("a2"));
    EXPECT_NEAR(disk.slots[0]->gameCompletionPercent, (0.6f / 3 + 0.2f * 0.75f / 3 + 0.2f / 3) / 3, 1e-5);
}

TEST_F(RegistryTest, OpeningEnoughLevelsOpensTheNextWorldWithItsSequence) {
    Saved("a1", true, 1, 1);
    Saved("a2", true, 1, 1);
    gm->currentWorld = "Grassy Zone";
    gm->currentLevelIndex = 1;
    Won("a2", 1, 1, false);
    // a2 was completed once already in this fixture; make this its first completion.
    gm->gameData->gameData->levelDictionary.Find("a2")->completed = false;
    OpenMap(TwoWorlds());
    ASSERT_TRUE(StepUntil([&] { return LevelUnlocker::Instance->worldUnlocking; }, 400));
    EXPECT_TRUE(log.Contains("world unlocking...."));
    ASSERT_TRUE(StepUntil([&] { return !Busy(); }, 900));
    EXPECT_FALSE(WorldNamed("Beach Zone")->locked);
    EXPECT_FALSE(WorldMapController::Instance->inWorld) << "the world sequence leaves the world";
    // The level sequence leaves the save to the world sequence: one write in all.
    EXPECT_EQ(SaveWrites(), 1);
}

TEST_F(RegistryTest, TheLastLevelCompletesTheWorldLeavesItAndSaves) {
    Saved("a1", true, 1, 1);
    Saved("a2", true, 1, 1);
    Saved("a3", false);
    gm->currentWorld = "Grassy Zone";
    gm->currentLevelIndex = 2;
    Won("a3", 1, 1, true);
    OpenMap(TwoWorlds());
    rt.Step();
    EXPECT_TRUE(log.Contains("no level unlocked"));
    EXPECT_TRUE(LevelUnlocker::Instance->worldBeaten);
    ASSERT_TRUE(StepUntil([&] { return !Busy(); }, 900));
    EXPECT_TRUE(log.Contains("no try to unlock?"));
    EXPECT_FALSE(WorldMapController::Instance->inWorld);
    EXPECT_EQ(SaveWrites(), 1);
    EXPECT_TRUE(WorldNamed("Grassy Zone")->Completed());
}

// At exactly seven completed worlds the final world, already open by the first-frame rule, is
// relocked and opened again with its full sequence; the saving notice waits for it.
TEST_F(RegistryTest, SevenCompletedWorldsReopenSpaceZoneWithItsSequence) {
    std::vector<FixtureWorld> worlds;
    for (int w = 0; w < 7; ++w) {
        std::string n = "w" + std::to_string(w);
        worlds.push_back({w == 0 ? "Grassy Zone" : n, 0, {n + "a"}});
        if (w < 6) Saved(n + "a", true, 1, 1);
    }
    worlds.push_back({"Space Zone", 999, {"space"}});
    gm->currentWorld = "w6";
    gm->currentLevelIndex = 0;
    Won("w6a", 1, 1, false);
    OpenMap(worlds);
    rt.Step();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("relocking..."); }, 300));
    EXPECT_TRUE(log.Contains("unlock couroutine started..."));
    EXPECT_TRUE(WorldNamed("Space Zone")->locked);
    EXPECT_FALSE(log.Contains("save popup appear")) << "the notice waits for the final world";
    ASSERT_TRUE(StepUntil([&] { return !Busy(); }, 900));
    EXPECT_FALSE(WorldNamed("Space Zone")->locked);
    EXPECT_TRUE(log.Contains("save popup appear"));
}

TEST_F(RegistryTest, MoreThanSixCompletedWorldsOpenEveryLockedWorldAtOnce) {
    std::vector<FixtureWorld> worlds;
    for (int w = 0; w < 7; ++w) {
        std::string n = "w" + std::to_string(w);
        worlds.push_back({w == 0 ? "Grassy Zone" : n, 50, {n + "a"}});
        Saved(n + "a", true, 1, 1);
    }
    worlds.push_back({"Space Zone", 999, {"space"}});
    OpenMap(worlds);
    rt.Step();
    for (const auto& w : worlds) EXPECT_FALSE(WorldNamed(w.name)->locked) << w.name;
    EXPECT_FALSE(Busy());
}

// A new game: the armada intro, then the first world's unlock sequence (which waits for it);
// no level sequence; the music stays paused until the world sequence resumes it.
TEST_F(RegistryTest, ANewGamePlaysTheArmadaThenOpensTheFirstWorld) {
    gm->gameData->NewGame(0);
    OpenMap(TwoWorlds());
    rt.Step();
    LevelUnlocker& u = *LevelUnlocker::Instance;
    EXPECT_TRUE(u.armadaCutscene);
    EXPECT_TRUE(u.worldUnlocking);
    EXPECT_FALSE(u.levelUnlocking);
    EXPECT_FALSE(gm->gameData->newGame);
    Seconds(13);
    EXPECT_TRUE(u.armadaCutscene) << "the intro lasts 13.25 s";
    EXPECT_TRUE(WorldNamed("Grassy Zone")->locked);
    ASSERT_TRUE(StepUntil([&] { return !u.armadaCutscene; }, 60));
    ASSERT_TRUE(StepUntil([&] { return !u.worldUnlocking; }, 300));
    EXPECT_FALSE(WorldNamed("Grassy Zone")->locked);
    ASSERT_TRUE(StepUntil([&] { return !gm->pause; }, 300));
    EXPECT_EQ(SaveWrites(), 1);
    EXPECT_FALSE(log.Contains("unlock levels started"));
}

// While a sequence runs the map takes no input: the start control opens no pause menu and the
// figure stays put.
TEST_F(RegistryTest, TheBusyFlagsKeepMapInputOut) {
    gm->currentWorld = "Grassy Zone";
    Won("a1", 1, 1, false);
    OpenMap(TwoWorlds());
    rt.Step();
    ASSERT_TRUE(LevelUnlocker::Instance->levelUnlocking);
    MapMouse::Instance->GoTo(0, false);
    std::string error;
    auto& input = rt.GetSystem<engine::InputSystem>();
    int f = rt.framesRun();
    ASSERT_TRUE(input.UseScriptText("frame " + std::to_string(f + 1) + " key down Escape\nframe " +
                                        std::to_string(f + 3) + " key up Escape\n",
                                    "start", error))
        << error;
    rt.Run(5);
    EXPECT_FALSE(gm->inPauseMenu);
    EXPECT_FALSE(gm->currentMenu);
    EXPECT_FALSE(MapMouse::Instance->walking) << "the figure does not walk while a level opens";
}

TEST_F(RegistryTest, AResultForALevelNotOnTheMapIsLoggedAndKeptInTheSave) {
    gm->currentWorld = "Grassy Zone";
    Won("not_on_map", 2, 3, true);
    OpenMap(TwoWorlds());
    rt.Run(3);
    EXPECT_TRUE(log.ContainsSubstring("\"not_on_map\" has no node on the world map"));
    auto kept = gm->gameData->GetLevelProgress("not_on_map");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->completed);
    EXPECT_EQ(kept->coins, 2);
    EXPECT_EQ(SaveWrites(), 1);
    EXPECT_FALSE(gm->levelResults->flagForSave);
    EXPECT_FALSE(Busy());
}

TEST_F(RegistryTest, ACurrentWorldNotOnTheMapIsLoggedAndTheResultStillSaved) {
    gm->currentWorld = "Lost Zone";
    Won("a1", 1, 1, false);
    OpenMap(TwoWorlds());
    rt.Run(3);
    EXPECT_TRUE(log.Contains("current world \"Lost Zone\" is not on the map"));
    EXPECT_FALSE(WorldMapController::Instance->inWorld);
    EXPECT_TRUE(gm->gameData->GetLevelProgress("a1")->completed);
    EXPECT_EQ(SaveWrites(), 1);
    EXPECT_FALSE(Busy());
    EXPECT_TRUE(GameCursor::Instance->enabled()) << "the pointer comes back";
}

// A saving popup that never removes itself is taken away after a time-out.
TEST_F(RegistryTest, ASavingPopupThatStaysIsRemovedSoPlayResumes) {
    gm->currentWorld = "Grassy Zone";
    Won("a1", 1, 1, false);
    OpenMap(TwoWorlds());
    engine::GameObject* stays = engine::GameObject::Create("Stuck Popup");
    stays->SetActive(false);
    LevelUnlocker::Instance->savingPopup = stays;
    ASSERT_TRUE(StepUntil([&] { return log.Contains("save popup appear"); }, 600));
    Seconds(LevelUnlocker::kSavePopupTimeout - 0.5f);
    EXPECT_TRUE(LevelUnlocker::Instance->saveNotice);
    ASSERT_TRUE(StepUntil([&] { return !Busy(); }, 120));
    EXPECT_TRUE(log.ContainsSubstring("did not remove itself"));
    EXPECT_FALSE(gm->pause);
}

}  // namespace
}  // namespace world_map_test
