// The card game played as a player meets it: entered from the map's hub with every game bought,
// two levels of pairs turned and a third lost, and a game abandoned from the pause menu with a
// card of a pair open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/game_save_data.h"
#include "core/save/save_file.h"
#include "core/save/save_json.h"
#include "engine/object/world.h"
#include "engine/platform/files.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "minigames/cards/card.h"
#include "minigames/cards/card_game_health.h"
#include "minigames/cards/card_game_manager.h"
#include "minigames/cards/card_game_top_score.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "play/scene_play.h"
#include "text/game_text.h"

namespace {

// Drives the card game through its scenes with clicks and keys, and reads the manager's fields to
// know when each step is done. The constructor writes a save to the data folder, EnterFromTheHub
// goes from the map to the game scene, ClickEntry works the menu and PairCard picks the next card
// to turn. Before the first turn of a level the tests wait on state, often with playtime, within a
// frame limit, since the cards are dealt, shown and hidden first.
class CardGamePlay : public ScenePlay {
  protected:
    CardGamePlay() {
        std::ifstream in("tests/fixtures/save/minigames_unlocked.json");
        std::stringstream text;
        text << in.rdbuf();
        GameSaveData::SaveSlots slots;
        // EXPECT and not ASSERT, because gtest's fatal checks return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(save_json::Parse(text.str(), slots, error)) << error;
        EXPECT_TRUE(SaveFile::Write(engine::Files::DataFolder() / "gameData.dat", slots, &error))
            << error;
    }

    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }

    // From the map's hub, the card game's card opens "Minigame B".
    void EnterFromTheHub() {
        ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
        rt.Run(5);
        auto* satellite = First<MinigameSatellite>();
        ASSERT_NE(satellite, nullptr);
        satellite->Click();
        MinigameWindow* window = MinigameWindow::Instance.get();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !window->windowAppearing; }, 300));
        MinigameCard* card = nullptr;
        for (const auto& c : window->games)
            if (c && c->gameNum == 1) card = c.get();
        ASSERT_NE(card, nullptr);
        ClickOn(*card);
        // The scene's name alone is not enough: the tests take CardGameManager::Instance right
        // after this and use it unchecked.
        ASSERT_TRUE(RunUntil([&] { return Scene() == "Minigame B" && CardGameManager::Instance; },
                             300));
    }

    // Gives the first face-down card that belongs to a pair, or null when none is left, which ends
    // the turning loop of a level. The faces heart, heart2 and skull are passed over, so a turn
    // started from here is about a pair only.
    Card* PairCard(CardGameManager& m) {
        for (auto& r : m.cards) {
            const std::string f = r ? r->FaceName() : "";
            if (r && !r->faceUp && f != "heart" && f != "heart2" && f != "skull") return r.get();
        }
        return nullptr;
    }

    // Waits until the menu is shown and takes clicks and no transition runs, then clicks once. If
    // that takes more than 300 frames the test fails and no click is made.
    void ClickEntry(engine::Component& entry) {
        MinigameMenu* menu = MinigameMenu::Instance.get();
        const GameManager* gm = GameManager::Instance.get();
        ASSERT_TRUE(RunUntil(
            [&] { return menu && menu->ClickOk() && !menu->hidden && !gm->levelTransitioning; },
            300));
        ClickOn(entry);
    }

    // As a member it is built before the constructor's body runs, so it is in place when the save
    // is written, and it lasts as long as the fixture.
    TempDataFolder data;
};

// Keeps the logged states in order, repeats included. The prefix is seven characters long, so
// "STATE: deal" gives "deal".
std::vector<std::string> States(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
        if (line.text.rfind("STATE: ", 0) == 0) out.push_back(line.text.substr(7));
    return out;
}

TEST_F(CardGamePlay, FromTheHubTwoLevelsOfPairsAndAThirdLostKeepLevelThreeAndLeave) {
    EnterFromTheHub();
    // The transition in: entries take no input while it runs.
    ASSERT_TRUE(RunUntil([&] { return !GameManager::Instance->levelTransitioning; }, 600));
    CardGameManager* m = CardGameManager::Instance.get();
    ClickEntry(*MinigameMenuPlay::Instance);
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(RunUntil([&] { return m->state == "playing" && m->playtime; }, 1500));
        while (Card* a = PairCard(*m)) {
            Card* b = nullptr;
            for (auto& r : m->cards)
                if (r.get() != a && !r->faceUp && r->FaceName() == a->FaceName()) b = r.get();
            ASSERT_NE(b, nullptr);
            ClickOn(*a);
            ClickOn(*b);
            // The last pair wins the level instead of opening another turn, so won has to end this
            // wait as well as playtime.
            ASSERT_TRUE(RunUntil([&] { return m->playtime || m->won; }, 120));
            if (m->won) break;
        }
        ASSERT_TRUE(RunUntil([&] { return m->level == level + 1; }, 300));
    }
    // Level 3: wrong pairs until the last heart is gone.
    ASSERT_TRUE(RunUntil([&] { return m->state == "playing" && m->playtime; }, 1500));
    for (int miss = 0; miss < 3; ++miss) {
        Card* a = PairCard(*m);
        ASSERT_NE(a, nullptr);
        Card* b = nullptr;
        for (auto& r : m->cards) {
            const std::string f = r->FaceName();
            // The second card must be a pair card with another face, so that the turn is a plain
            // miss. With no break, the last such card is taken.
            if (!r->faceUp && f != a->FaceName() && f != "heart" && f != "heart2" && f != "skull")
                b = r.get();
        }
        ASSERT_NE(b, nullptr);
        ClickOn(*a);
        ClickOn(*b);
        ASSERT_TRUE(RunUntil([&] { return m->playtime || m->lost; }, 200));
        rt.Run(12);  // the two turn back
    }
    EXPECT_TRUE(m->lost) << m->health->health << " hearts, " << m->state;
    EXPECT_EQ(m->level, 3);
    ASSERT_TRUE(RunUntil([&] { return m->state == "menu"; }, 600));
    EXPECT_EQ(m->topScore->text->text, "BEST LEVEL 3");  // drawn upper-case
    EXPECT_EQ(GameManager::Instance->gameData->gameData->miniGameScoresB, 3);
    const std::vector<std::string> level = {"showLevelText", "choose", "deal", "show",
                                            "showPause", "hide", "hidePause", "rearrange",
                                            "startPlay", "playing", "undeal"};
    std::vector<std::string> expected = {"menu"};
    for (int i = 0; i < 3; ++i) {
        // "start" stands only between levels, as the first one follows straight from the menu. The
        // whole list has 1 + 3 * 11 + 2 + 2 = 38 states, and the lost level also ends with
        // "undeal".
        if (i) expected.push_back("start");
        expected.insert(expected.end(), level.begin(), level.end());
    }
    expected.insert(expected.end(), {"gameOver", "menu"});
    EXPECT_EQ(States(log), expected);
    ClickEntry(*First<MinigameMenuExit>());
    ASSERT_TRUE(RunUntil([&] { return Scene() == "World Select"; }, 600));
    // The save file holds the best level of the slot that was played.
    GameSaveData::SaveSlots slots;
    ASSERT_TRUE(SaveFile::ReadFile(engine::Files::DataFolder() / "gameData.dat", slots, error))
        << error;
    // The slot is looked up by the running game's currentSlot, and at() throws on an index out of
    // range, which gtest reports as a failure.
    const auto& slot = slots.slots.at(static_cast<size_t>(GameManager::Instance->gameData->currentSlot));
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->miniGameScoresB, 3);
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(CardGamePlay, AGameAbandonedWithACardOpenLeavesTheNextGameClean) {
    EnterFromTheHub();
    CardGameManager* m = CardGameManager::Instance.get();
    ClickEntry(*MinigameMenuPlay::Instance);
    ASSERT_TRUE(RunUntil([&] { return m->state == "playing"; }, 1200));
    Card* open = PairCard(*m);
    ASSERT_NE(open, nullptr);
    ClickOn(*open);
    ASSERT_TRUE(open->faceUp);
    ASSERT_EQ(m->cardA, open->FaceName());
    const int f = rt.framesRun();
    // With 100 frames run so far, Escape goes down at frame 101 and up at 102, well inside the 20
    // frames run next.
    Script("frame " + std::to_string(f + 1) + " key down Escape\nframe " + std::to_string(f + 2) +
           " key up Escape\n");
    rt.Run(20);
    GameManager* gm = GameManager::Instance.get();
    ASSERT_TRUE(gm->pause);
    MenuItemEndMinigame* end = First<MenuItemEndMinigame>();
    ASSERT_NE(end, nullptr);
    ClickOn(*end);
    ASSERT_TRUE(RunUntil([&] { return !gm->pause && m->state == "menu"; }, 60));
    EXPECT_TRUE(m->cards.empty());
    // Gives any step left over from the abandoned game 200 frames to run; none may move the state
    // off the menu.
    rt.Run(200);
    EXPECT_EQ(m->state, "menu");
    // The next game: its first card opens a pair.
    ClickEntry(*MinigameMenuPlay::Instance);
    // cardA holds the face of the open card, so a name left from the abandoned game would make the
    // next game's first card look like a second one.
    EXPECT_TRUE(m->cardA.empty());
    ASSERT_TRUE(RunUntil([&] { return m->state == "playing"; }, 1200));
    Card* first = PairCard(*m);
    ASSERT_NE(first, nullptr);
    ClickOn(*first);
    EXPECT_TRUE(first->faceUp);
    EXPECT_EQ(m->cardA, first->FaceName());
    EXPECT_TRUE(m->playtime);
    for (const auto& line : log.lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(CardGamePlay, TheArrowKeysStepThePointerOntoACardAndReturnTurnsIt) {
    EnterFromTheHub();
    CardGameManager* m = CardGameManager::Instance.get();
    ClickEntry(*MinigameMenuPlay::Instance);
    ASSERT_TRUE(RunUntil([&] { return m->state == "playing" && m->playtime; }, 1500));
    const int f = rt.framesRun();
    // Right is held from f + 1 to f + 3 and Return from f + 10 to f + 12, so the pointer has seven
    // frames to settle before the card is turned.
    Script("frame " + std::to_string(f + 1) + " key down Right\nframe " + std::to_string(f + 3) +
           " key up Right\nframe " + std::to_string(f + 10) + " key down Return\nframe " +
           std::to_string(f + 12) + " key up Return\n");
    rt.Run(20);
    int up = 0;
    // Counts over all the cards, so the test does not depend on which one the pointer reached,
    // only that exactly one was turned.
    for (auto& c : m->cards) up += c->faceUp ? 1 : 0;
    EXPECT_EQ(up, 1);
}

}  // namespace
