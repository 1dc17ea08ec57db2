// The current level's state: coins across retries and checkpoints, the stuck hint, the
// easy-mode offer, the fall out of the level, the hero's start and the background layers, and
// the hand-over of a finished level.
#include <filesystem>

#include <gmock/gmock.h>

#include "core/backgrounds/stage_background.h"
#include "core/cursor/game_cursor.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "flow_world.h"
#include "text/game_message.h"

namespace flow_test {
namespace {

// Builds the scene text of one coin. The position goes into the coinPos field, which is what the
// tracker tests vary; two calls with the same x and y give two objects at one position.
std::string Coin(float x, float y, bool big = false) {
    return R"({"name": "Coin", "components": [{"type": "TestCoin", "fields": {"coinPos": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "bigCoin": )" +
           (big ? "true" : "false") + "}}]}";
}

// The tests index this list in scene order: 0 to 4 are the ordinary coins and 5 is the big one.
// They fetch it again after a retry instead of keeping pointers across the reload.
std::vector<TestCoin*> Coins() {
    return engine::World::Current().FindObjectsOfType<TestCoin>();
}

class CoinTest : public FlowTest {
  protected:
    void SetUp() override {
        std::string five;
        // Ordinary coins stand at x 1 to 5, y 1, so no two share a position, and the big coin at
        // 9, 2 comes last. The separator goes before every coin but the first, which keeps the
        // JSON list valid.
        for (int i = 1; i <= 5; ++i) five += (i > 1 ? ", " : "") + Coin(static_cast<float>(i), 1);
        WriteScene("Five Coins", LevelScene("{}", five + ", " + Coin(9, 2, true)));
        WriteScene("Menu", R"({"objects": [)" + CameraObject() + "]}");
        Start("Five Coins");
    }
    LevelCoins& tracker() { return *LevelCoins::Instance; }
    // Settle lets the requested retry finish, so the caller sees the reloaded level and not the
    // transition.
    void Retry() {
        gm().RetryLevel(false);
        Settle();
    }
};

TEST_F(CoinTest, APositionCountsOnceAndTheBigCoinNever) {
    // Four coin objects, but only two ordinary positions: the pair at 1, 1 counts once, 2, 1
    // counts once and the big coin adds nothing. The tracker's list still holds all four, hence 4
    // against a total of 2 below.
    WriteScene("Doubled", LevelScene("{}", Coin(1, 1) + ", " + Coin(1, 1) + ", " + Coin(2, 1) +
                                               ", " + Coin(4, 4, true)));
    std::string error;
    gm().ExitLevel(false, "Menu", false);  // leaving forgets this level's tracker
    Settle();
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Doubled", error)) << error;
    rt.Step(kFrame);
    EXPECT_EQ(tracker().coins.size(), 4u);
    EXPECT_EQ(tracker().totalCoins, 2);
    EXPECT_EQ(CountObjects(LevelCoins::kObjectName), 1);
}

TEST_F(CoinTest, CoinsSavedAtACheckpointComeBackAfterADeath) {
    std::vector<TestCoin*> coins = Coins();
    ASSERT_EQ(coins.size(), 6u);
    EXPECT_EQ(tracker().totalCoins, 5);
    for (int i = 0; i < 3; ++i) coins[static_cast<size_t>(i)]->Collect();
    tracker().CheckpointSaveAquiredCoins();
    // Collected after the save, so it counts now (4) but must be lost with the death (3
    // afterwards).
    coins[3]->Collect();
    EXPECT_EQ(tracker().coinsAquired, 4);

    hero()->Death(true, {0, 0}, true);  // the death asks for the retry after 2 s
    Advance(2.5f);
    EXPECT_TRUE(gm().levelTransitioning);
    Settle();

    coins = Coins();
    ASSERT_EQ(coins.size(), 6u);
    // Only the three coins saved at the checkpoint are marked in the reloaded scene. The total
    // must stay 5: the tracker outlives the reload and sees the same positions a second time.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(coins[i]->aquired, i < 3) << i;
    EXPECT_EQ(tracker().coinsAquired, 3);
    EXPECT_EQ(tracker().totalCoins, 5);
    EXPECT_EQ(CountObjects(LevelCoins::kObjectName), 1);
}

TEST_F(CoinTest, AWinCountsTheWinningAttemptOnly) {
    Coins()[0]->Collect();
    Coins()[1]->Collect();
    Retry();  // no checkpoint: nothing of that attempt stays
    EXPECT_EQ(tracker().coinsAquired, 0);
    Coins()[4]->Collect();
    Coins()[5]->Collect();  // the big coin
    gm().tempEasyMode = true;
    gm().ExitLevel(true, "Menu", false);
    // The temporary easy mode ends in the exit call itself, before the transition has run.
    EXPECT_FALSE(gm().tempEasyMode);
    LevelResults& results = *gm().levelResults;
    EXPECT_TRUE(results.flagForSave);
    EXPECT_EQ(results.totalCoins, 5);
    // The first attempt's two coins went with the retry. Of the two collected since, the big one
    // is reported through its own flag, which leaves 1.
    EXPECT_EQ(results.cointsFound, 1);
    EXPECT_TRUE(results.bigCoin);
    Settle();
    // The tracker is gone once the level has been left, so the results above had to be copied to
    // the manager during the exit.
    EXPECT_FALSE(LevelCoins::Instance);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(CoinTest, TheBigCoinSavedAtACheckpointStaysCollected) {
    Coins()[5]->Collect();
    tracker().CheckpointSaveAquiredCoins();
    Retry();
    EXPECT_TRUE(tracker().bigCoinAquired);
    EXPECT_TRUE(Coins()[5]->aquired);
    EXPECT_EQ(tracker().totalCoins, 5);
    // The debug entry collects the rest without counting the big coin or a coin twice.
    Coins()[0]->Collect();
    // One ordinary coin and the big one are already taken, so only four more may be added: 1 + 4 =
    // 5.
    tracker().GetAllCoins();
    EXPECT_EQ(tracker().coinsAquired, 5);
}

// The stuck hint, without a hero: a hero standing still moves nothing the timer watches.
class StuckTest : public FlowTest {
  protected:
    // The zone in the second scene is in range from the start, so its replacement template applies
    // without a hero walking into it.
    void SetUp() override {
        WriteScene("Level", LevelScene());
        WriteTemplate("Replacement", R"({"objects": [{"name": "Replacement Hint"}]})");
        WriteScene("Replaced", LevelScene("{}", R"({"name": "Zone", "components": [
            {"type": "TestStuckMessage", "fields": {"inRange": true,
                                                    "newMessage": {"template": "Replacement"}}}]})"));
    }
};

// Without tools the hint opens even during a pause; with one unlimited kind a pause holds it back.
// A limited kind, or a second kind, keeps it from opening at all.
TEST(StuckTimerTest, TheTimerRunsOnlyWithoutToolsOrWithOneUnlimitedKind) {
    struct Case {
        const char* name;
        ToolStock stock;
        bool paused;
        bool opens;
    };
    for (const Case& c : std::vector<Case>{{"no tools", {0, false}, false, true},
                                           {"no tools, paused", {0, false}, true, true},
                                           {"one unlimited kind", {1, true}, false, true},
                                           {"one unlimited kind, paused", {1, true}, true, false},
                                           {"one limited kind", {1, false}, false, false},
                                           {"two kinds", {2, false}, false, false}}) {
        SCOPED_TRACE(c.name);
        // Each row gets its own world, because the hint opens at most once per attempt and would
        // otherwise leak into the next row.
        FlowWorld w;
        // The stock is plugged in before the level starts. The lambda refers to the row, which
        // outlives this world.
        w.toolsLink.stock = [&] { return c.stock; };
        w.WriteScene("Level", LevelScene());
        w.Start("Level", false);
        w.gm().pause = c.paused;  // a dialog's pause: time goes on
        // The limit is 5 s: 4.9 s must show nothing, and the further 0.2 s crosses it.
        w.Advance(4.9f);
        EXPECT_EQ(w.CountObjects("GetStuckDialouge(Clone)"), 0);
        w.Advance(0.2f);
        EXPECT_EQ(w.CountObjects("GetStuckDialouge(Clone)"), c.opens ? 1 : 0);
        EXPECT_EQ(LevelData::Instance->resetDialougeShown, c.opens);
        // At most once in this attempt.
        w.Advance(12);
        EXPECT_EQ(w.CountObjects("GetStuckDialouge(Clone)"), c.opens ? 1 : 0);
    }
}

// The first replacement opens after 5 s and the next one 10 s later, so 5.1 s shows one and 15.1 s
// shows two. The replacement neither opens the usual hint nor sets the shown flag, which is why it
// can repeat.
TEST_F(StuckTest, AReplacementInRangeShowsEveryTenSeconds) {
    Start("Replaced", false);
    Advance(5.1f);
    EXPECT_EQ(CountObjects("Replacement Hint(Clone)"), 1);
    Advance(10);
    EXPECT_EQ(CountObjects("Replacement Hint(Clone)"), 2);
    EXPECT_EQ(CountObjects("GetStuckDialouge(Clone)"), 0);
    EXPECT_FALSE(LevelData::Instance->resetDialougeShown);
}

TEST_F(StuckTest, ProgressRestartsTheTimer) {
    Start("Level");
    hero()->SetEnabled(false);  // the test moves him
    LevelData& level = *LevelData::Instance;
    // Runs the timer down to about 2 s, so that a restart is clearly visible.
    Advance(3);
    hero()->transform().SetPosition({2, 0, 0});  // new ground to the right
    rt.Step(kFrame);
    // The restart to 5 s and the countdown happen in the same frame, so one frame's time is
    // already gone.
    EXPECT_FLOAT_EQ(level.showResetDialougeTimer, 5 - kFrame);
    EXPECT_FLOAT_EQ(level.farthestPointX, 2);
    Advance(3);
    // The position does not change here: the state alone restarts the timer.
    hero()->state = "balloon";  // carried along
    rt.Step(kFrame);
    EXPECT_FLOAT_EQ(level.showResetDialougeTimer, 5 - kFrame);
    // Takes 2 s off the timer and moves the farthest point right by 0.5: 5 - 2 = 3 s, less the
    // frame already counted, and 2 + 0.5 = 2.5.
    level.ReduceStuckTimer(2, 0.5f);
    EXPECT_FLOAT_EQ(level.showResetDialougeTimer, 3 - kFrame);
    EXPECT_FLOAT_EQ(level.farthestPointX, 2.5f);
}

// Loads a level repeatedly with a prepared try count and checks whether the offer opens. The count
// on the hero lags behind the start being made: with 4 there, the level reports 6 tries, as the
// end of the test shows, so 3 stands for the fifth start.
TEST_F(FlowTest, TheEasyModeOfferOpensOnTheSixthStart) {
    WriteScene("Hard Level", LevelScene(R"({"noEasyModeDialouge": false})"));
    WriteScene("Gentle Level", LevelScene());
    Start("Hard Level");
    struct Case {
        const char* name;
        const char* level;
        int earlierTries;
        std::function<void(GameManager&)> set;
        bool opens;
    };
    auto none = [](GameManager&) {};
    for (const Case& c : std::vector<Case>{
             {"sixth start", "Hard Level", 4, none, true},
             {"fifth start", "Hard Level", 3, none, false},
             {"easy mode", "Hard Level", 4, [](GameManager& g) { g.easyMode = true; }, true},
             {"very easy mode", "Hard Level", 4, [](GameManager& g) { g.veryEasyMode = true; },
              false},
             {"temporary easy mode", "Hard Level", 4, [](GameManager& g) { g.tempEasyMode = true; },
              false},
             {"demo", "Hard Level", 4, [](GameManager& g) { g.demo = true; }, false},
             {"the level forbids it", "Gentle Level", 4, none, false}}) {
        SCOPED_TRACE(c.name);
        GameManager& g = gm();
        // The manager survives the scene loads, so switches set by an earlier row would still hold
        // the offer back here.
        g.veryEasyMode = g.tempEasyMode = g.demo = false;
        c.set(g);
        // Manager and hero both name the level about to be loaded, so the load counts as another
        // start of that level and the prepared tries apply.
        g.levelResults->levelFileName = c.level;
        hero()->levelName = c.level;
        hero()->numTries = c.earlierTries;
        std::string error;
        ASSERT_TRUE(rt.scenes().LoadSceneNow(c.level, error)) << error;
        Advance(0.2f);
        EXPECT_EQ(CountObjects("TempEasyModeDialouge(Clone)"), c.opens ? 1 : 0);
        // Removes the dialog of this row, since the next row counts from zero; the step afterwards
        // lets the removal finish before another scene is loaded.
        for (engine::GameObject* go : engine::World::Current().objects())
            if (go->name == "TempEasyModeDialouge(Clone)") engine::Destroy(go);
        rt.Step(kFrame);
    }

    // While a transition runs the offer waits, then opens once.
    gm().demo = false;
    gm().levelResults->levelFileName = "Hard Level";
    hero()->levelName = "Hard Level";
    hero()->numTries = 4;
    std::string error;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Hard Level", error)) << error;
    // Set straight after the load, before any frame has run, so the offer meets the transition the
    // first time it could open.
    gm().levelTransitioning = true;
    Advance(0.5f);
    EXPECT_EQ(CountObjects("TempEasyModeDialouge(Clone)"), 0);
    gm().levelTransitioning = false;
    Advance(0.5f);
    EXPECT_EQ(CountObjects("TempEasyModeDialouge(Clone)"), 1);
    EXPECT_EQ(LevelData::Instance->tries, 6);
    EXPECT_TRUE(log.Contains("TRYING TO OPEN"));
}

// The border lies at y -26, and 0.01 to either side decides. A level with an interstitial is not
// playable, so even -30 kills nobody there. The shown hint must not switch the check off.
TEST_F(FlowTest, FallingOutOfTheLevelIsAPitDeathEvenAfterTheStuckHint) {
    WriteScene("Level", LevelScene());
    WriteScene("Before Interstitial", LevelScene(R"({"interstital": "Somewhere"})"));
    Start("Level");
    struct Case {
        const char* name;
        const char* scene;
        float y;
        bool stuckHintShown;
        bool dies;
    };
    for (const Case& c :
         std::vector<Case>{{"just below", "Level", -26.01f, false, true},
                           {"just above", "Level", -25.99f, false, false},
                           {"after the stuck hint", "Level", -26.01f, true, true},
                           {"not a playable level", "Before Interstitial", -30, false, false}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        ASSERT_TRUE(rt.scenes().LoadSceneNow(c.scene, error)) << error;
        rt.Step(kFrame);
        Player& h = *hero();
        // The hero is kept from row to row, so a death in the previous one has to be undone first.
        h.LevelReset(true);
        h.SetEnabled(false);  // he stays where the test puts him
        LevelData::Instance->resetDialougeShown = c.stuckHintShown;
        h.transform().SetPosition({0, c.y, 0});
        rt.Step(kFrame);
        EXPECT_EQ(h.state == "death", c.dies);
        EXPECT_EQ(h.dead, c.dies);
        // A death leaves a routine running that would ask for a retry about 2 s later and disturb
        // the following rows.
        h.StopAllRoutines();
    }
}

// Two backgrounds are listed, but scrolling, camera and layer lists have one entry each. The first
// layer takes those values and the second must cope with the lists running out.
TEST_F(FlowTest, ALevelStartsTheHeroAndBuildsItsBackgrounds) {
    // The shipped background template draws the shipped backgrounds.
    WriteScene("Level", LevelScene(R"({"startPosition": [3, 0], "facingStart": -1,
        "stageBackgrounds": ["sprites/backgrounds/hills_near#hills_near",
                             "sprites/backgrounds/hills_far#hills_far"],
        "stageScrolling": [[0.5, 0.25]], "scrollWithCamera": [true], "bgLayers": ["Tiles"]})"));
    Start("Level");
    Player& h = *hero();
    EXPECT_EQ(h.levelData.get(), LevelData::Instance.get());
    EXPECT_EQ(h.levelStartPosition, engine::Vector2(3, 0));
    // The tolerance allows for the frames the hero has already lived through; levelStartPosition
    // above is compared exactly.
    EXPECT_NEAR(h.transform().position().x, 3, 0.1);
    EXPECT_EQ(h.facing, -1);
    EXPECT_TRUE(h.sr->flipX);
    EXPECT_EQ(gm().lastGameplayLevel, "Level");
    EXPECT_TRUE(log.Contains("OK to play music"));

    std::vector<StageBackground*> layers =
        engine::World::Current().FindObjectsOfType<StageBackground>();
    ASSERT_EQ(layers.size(), 2u);
    for (StageBackground* l : layers) EXPECT_TRUE(l->setupComplete);
    // Sorting orders go down from 0, so each later background is drawn behind the one before: 0,
    // then -1.
    EXPECT_EQ(layers[0]->sr->sortingOrder, 0);
    EXPECT_TRUE(layers[0]->scrollWithCamera);
    EXPECT_EQ(layers[0]->sr->sortingLayerName, "Tiles");
    EXPECT_EQ(layers[0]->xScroll, 0.5f);
    EXPECT_EQ(layers[0]->yScroll, 0.25f);
    // The shorter lists give the second layer their defaults; the template keeps its layer.
    EXPECT_EQ(layers[1]->sr->sortingOrder, -1);
    EXPECT_NE(layers[1]->sr->sprite, nullptr);
    EXPECT_EQ(layers[1]->anim.get(), nullptr);
    EXPECT_FALSE(layers[1]->scrollWithCamera);
    EXPECT_FALSE(layers[1]->autoScroll);
    EXPECT_EQ(layers[1]->sr->sortingLayerName, "Back");
    EXPECT_EQ(layers[1]->xScroll, 0);
    EXPECT_EQ(layers[0]->transform().parent(), &engine::Camera::main()->transform());
}

// Closing a message window: the hero cheers unless the window says not to, and a hidden cursor
// that the window showed while it was up is hidden again.
TEST_F(FlowTest, ClosingAMessageCheersTheHeroAndHidesTheCursorItShowed) {
    WriteScene("Level",
               LevelScene("{}", R"({"name": "Cursor", "components": [{"type": "GameCursor"}]})"));
    Start("Level");
    GameCursor* cursor = GameCursor::Instance.get();
    ASSERT_NE(cursor, nullptr);
    // With remember set, a hidden cursor is shown while the window is up and hidden again
    // afterwards. Without it the cursor stays hidden throughout, and one that was visible before
    // stays visible.
    const struct {
        bool doGanbare, remember, hidden;
        const char* state;
        bool hiddenWhileUp, hiddenAfter;
    } cases[] = {
        {true, true, true, "ganbare", false, true},
        {false, true, true, "walk", false, true},
        {true, false, true, "ganbare", true, true},
        {true, true, false, "ganbare", false, false},
    };
    for (const auto& c : cases) {
        hero()->state = "walk";
        if (c.hidden)
            cursor->HideCursor();
        else
            cursor->ShowCursor();
        auto* message = engine::GameObject::Create("Message")->AddComponent<GameMessage>();
        message->doGanbare = c.doGanbare;
        message->remeberIfCursorIsHidden = c.remember;
        // The window handles the cursor when it first runs, so one step has to pass before the
        // check.
        rt.Step();
        EXPECT_EQ(cursor->hidden, c.hiddenWhileUp);
        message->EndMessage();
        // Cheer and cursor change inside EndMessage, so both are checked without another step.
        EXPECT_EQ(hero()->state, c.state);
        EXPECT_EQ(cursor->hidden, c.hiddenAfter);
        rt.Step();
    }
}

// A level with an interstitial set is treated as a pass-through: it does not count as gameplay and
// the music line logged by an ordinary level start must be absent.
TEST_F(FlowTest, AnInterstitialPassDoesNotStartTheMusic) {
    WriteScene("Level", LevelScene(R"({"interstital": "Elsewhere"})"));
    Start("Level");
    EXPECT_FALSE(gm().gameplayLevel);
    EXPECT_TRUE(LevelData::Instance->playingInterstital);
    EXPECT_FALSE(log.Contains("OK to play music"));
}

// A world-map level point that remembers what it was told, in order.
struct TestPoint : LevelPoint {
    // The numbers start at -1, which no result uses, so a missing SetResult call would show. None
    // of the overrides calls its base version; the point only records.
    std::vector<std::string> calls;
    int total = -1, coins = -1;
    bool completed = false, big = false;
    void SetResult(int t, int c, bool done, bool b) override {
        total = t;
        coins = c;
        completed = done;
        big = b;
        calls.push_back("set");
    }
    void CheckSaveDataForLevel() override { calls.push_back("merge"); }
    void UploadToGameData() override { calls.push_back("upload"); }
    void ShowOnWorldMap() override { calls.push_back("show"); }
};

// The order matters: the fresh result is set first, then merged with the saved data, and only the
// merged state is uploaded. Showing it on the map comes last.
TEST(LevelResultsTest, AFinishedLevelIsHandedToItsWorldMapPoint) {
    LevelResults results;
    results.LevelCompleteData(7, 4, true);
    EXPECT_TRUE(results.flagForSave);
    TestPoint point;
    results.SaveLevelCompleteData(point, true);
    EXPECT_FALSE(results.flagForSave);
    EXPECT_EQ(point.total, 7);
    EXPECT_EQ(point.coins, 4);
    EXPECT_TRUE(point.completed);
    EXPECT_TRUE(point.big);
    EXPECT_THAT(point.calls, ::testing::ElementsAre("set", "merge", "upload", "show"));
    TestPoint demoEnd;
    // The second argument decides whether the point is shown. The results are still there after
    // the first hand-over, so they can be handed over again.
    results.SaveLevelCompleteData(demoEnd, false);
    EXPECT_THAT(demoEnd.calls, ::testing::ElementsAre("set", "merge", "upload"));
    results.LevelCompleteData(1, 1, false);
    // Completing raised the save flag again; this call must take it back, so the level is not
    // saved as finished.
    results.DontCompleteLevel();
    EXPECT_FALSE(results.flagForSave);
}

}  // namespace
}  // namespace flow_test
