// The surf game played from the map's hub with every game bought: a round ridden with the A
// button that takes fruit and a ramp and wipes out once, the rider surfing off, and the score in
// the table and in the save file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "core/manager/game_manager.h"
#include "core/manager_fixture.h"
#include "core/save/save_file.h"
#include "core/save/save_json.h"
#include "engine/math/random.h"
#include "engine/object/world.h"
#include "engine/platform/files.h"
#include "frontend/minigame_hub/minigame_hub.h"
#include "frontend/minigame_hub/minigame_window.h"
#include "minigames/frame/minigame_entries.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/scores/minigame_scores.h"
#include "minigames/surf/surf_fuzzle.h"
#include "minigames/surf/surf_game_manager.h"
#include "minigames/surf/surf_objects.h"
#include "play/scene_play.h"
#include "text/hud/number.h"

namespace {

// Seeds a save file, then plays by reading live object positions every pass and feeding pad
// presses back as input scripts. The path runs from hub to card to menu, and each wait ends on the
// state that the next click needs. A small steering loop then rides until the game reports its
// end. The score read at that moment is the value later compared with the table and with the file
// on disk.
class SurfPlay : public ScenePlay {
  protected:
    // Members are built before this body runs, so `data` is in place when the file is written even
    // though it is declared last. The checks are EXPECT because ASSERT returns from its function,
    // which a constructor does not allow.
    SurfPlay() {
        std::ifstream in("tests/fixtures/save/minigames_unlocked.json");
        std::stringstream text;
        text << in.rdbuf();
        GameSaveData::SaveSlots slots;
        EXPECT_TRUE(save_json::Parse(text.str(), slots, error)) << error;
        EXPECT_TRUE(SaveFile::Write(engine::Files::DataFolder() / "gameData.dat", slots, &error))
            << error;
    }
    template <class T>
    static T* First() {
        return engine::World::Current().FindObjectOfType<T>();
    }
    // One frame; the A button goes down on it when `tap`.
    void Frame(bool tap) {
        if (tap) {
            // Script lines carry absolute frame numbers: with 400 frames run, A goes down on 400
            // and up on 401. Both frames must run so that the next tap is a new press, which makes
            // a tap cost two frames of steering.
            const int f = rt.framesRun();
            Script("frame " + std::to_string(f) + " pad 0 button down A\nframe " +
                   std::to_string(f + 1) + " pad 0 button up A\n");
            rt.Run(2);
        } else {
            rt.Run(1);
        }
    }
    TempDataFolder data;
};

TEST_F(SurfPlay, ARoundTakesFruitAndARampWipesOutOnceAndTheScoreIsKept) {
    // A fixed seed, set before any scene loads, so draws from engine::Random repeat from run to
    // run.
    engine::Random::InitState(2);
    ASSERT_TRUE(rt.scenes().LoadSceneNow("World Select", error)) << error;
    rt.Run(5);
    First<MinigameSatellite>()->Click();
    MinigameWindow* window = MinigameWindow::Instance.get();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !window->windowAppearing; }, 300));
    MinigameCard* card = nullptr;
    for (const auto& c : window->games)
        if (c && c->gameNum == 2) card = c.get();
    ASSERT_NE(card, nullptr);
    ClickOn(*card);
    ASSERT_TRUE(RunUntil([&] { return Scene() == "Minigame C" && MinigameMenu::Instance; }, 300));
    rt.Run(60);
    MinigameMenu* menu = MinigameMenu::Instance.get();
    // The click has to wait for both: the menu accepting one, and the scene change being over.
    ASSERT_TRUE(RunUntil(
        [&] { return menu->ClickOk() && !GameManager::Instance->levelTransitioning; }, 300));
    ClickOn(*MinigameMenuPlay::Instance);
    SurfGameManager* game = SurfGameManager::Instance.get();
    SurfFuzzle* rider = SurfFuzzle::Instance.get();
    ASSERT_TRUE(game && rider && game->gameStarted);

    // Ride towards the nearest fruit or ramp ahead, away from obstacles; once the rider has
    // scored a ramp and some fruit, ride over the wave's top once.
    bool wiped = false;
    while (!game->gameOver) {
        const engine::Vector3 p = rider->transform().position();
        // Height to hold when nothing ahead gives a better one.
        float target = -0.5f;
        float nearest = 1e9f;
        for (const auto& o : game->spawnedStuff) {
            engine::GameObject* go = o.get();
            if (!go || go->destroyRequested()) continue;
            const engine::Vector3 q = go->transform().position();
            // Things up to 0.2 behind the rider still count, so a fruit being passed is not
            // dropped just before it is touched.
            if (q.x < p.x - 0.2f) continue;
            if (go->GetComponent<SurfEnemy>()) {
                // Aims 1.2 to the far side of a close obstacle: with the rider at 0.6 and the
                // obstacle at 1.0, the target becomes -0.2.
                if (q.x - p.x < 1.5f && std::fabs(q.y - p.y) < 0.8f)
                    target = q.y > p.y ? q.y - 1.2f : q.y + 1.2f;
            } else if ((go->GetComponent<SuftPickup>() || go->GetComponent<SuftRamp>()) &&
                       q.x - p.x < nearest) {
                nearest = q.x - p.x;
                target = q.y;
            }
        }
        // Overrides fruit and obstacles alike. `wiped` ends it after the first wipe-out, so the
        // rest of the round is ridden normally.
        if (game->jumpsHit > 0 && game->fruitsCollected > 0 && !wiped) target = 3;
        if (rider->wipingOut) wiped = true;
        // Below the target it taps while speed is under 1.5, above it only once speed is under
        // -1.5, which slows the drop. At height -1 with target 0.5, a speed of 0.9 gives a tap; at
        // height 1 it does not.
        const bool tap = !rider->jumping && !rider->wipingOut &&
                         (p.y < target ? rider->speed < 1.5f : rider->speed < -1.5f);
        Frame(tap);
    }
    EXPECT_GT(game->fruitsCollected, 0);
    EXPECT_GT(game->jumpsHit, 0);
    EXPECT_GE(game->hitsTaken, 1);
    const int score = game->score->number;

    // The rider surfs off; past x 16 the results show.
    float lastX = rider->transform().position().x;
    // `lastX` is updated only while the game is started, so it keeps the last position before the
    // flag drops. That sample can fall just short of 16, hence the check against 15.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (game->gameStarted) lastX = rider->transform().position().x;
            return !game->gameStarted;
        },
        60 * 10));
    EXPECT_GT(lastX, 15);
    MinigameScores* table = MinigameScores::Instance.get();
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->hidden);
    EXPECT_EQ(table->scores[0], score);

    // Read into fresh slots rather than from the running game, so a score that never reached the
    // disk fails here.
    GameSaveData::SaveSlots saved;
    ASSERT_TRUE(SaveFile::ReadFile(engine::Files::DataFolder() / "gameData.dat", saved, error))
        << error;
    ASSERT_TRUE(saved.slots[0]);
    EXPECT_EQ(saved.slots[0]->miniGameScoresC[0], score);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
