// The hero walks a shipped level with coins, played as `fuzzle --level` plays it: he collects
// every coin on his way, and the play report's count and the HUD's digits agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "player/session/level_session.h"
#include "support/game_level.h"
#include "text/hud/coin_hud.h"
#include "text/hud/number.h"

namespace {

// The value a two-digit widget shows.
int Drawn(const Number& n) {
    int value = 0;
    for (const auto& sr : n.digits) {
        int d = 0;
        if (sr->enabled())
            for (size_t i = 0; i < n.numbers.size(); ++i)
                if (sr->sprite == n.numbers[i]) d = static_cast<int>(i);
        value = value * 10 + d;
    }
    return value;
}

TEST(CoinPlay, TheHeroCollectsTheShoresCoinsAndTheHudCountsThem) {
    engine::Runtime rt;
    std::string error;
    ASSERT_TRUE(game_level::Start(std::string(FZ_ASSETS_DIR) + "/levels/stormy_shore.tmj",
                                  std::string(FZ_ASSETS_DIR) + "/levels/stormy_shore.input", error))
        << error;
    CoinHud* hud = nullptr;
    int seenBeforeWin = -1;
    ASSERT_TRUE(game_level::RunUntil(
        false,
        [&] {
            if (!hud) hud = engine::FindObjectOfType<CoinHud>();
            if (hud && seenBeforeWin < 0 && Drawn(*hud->coinsFound) == 1)
                seenBeforeWin = engine::Time::frameCount;
        },
        60 * 60));
    ASSERT_TRUE(hud);
    rt.Step();
    const auto report = rt.GetSystem<LevelSession>().Report();
    const auto& coins = report["hero"]["coins"];
    EXPECT_EQ(coins["total"], 3);
    EXPECT_EQ(coins["collected"], 3);
    EXPECT_EQ(Drawn(*hud->coinsFound), 3);
    EXPECT_EQ(Drawn(*hud->totalCoins), 3);
    EXPECT_GT(seenBeforeWin, 0) << "the count rose coin by coin";
}

// Every shipped level played by its solution: whatever coins it has, the HUD shows the count the
// play report gives, and a level with coins shows them.
TEST(CoinPlay, EveryLevelsHudShowsTheCoinsThePlayReportCounts) {
    const std::filesystem::path root = std::string(FZ_ASSETS_DIR) + "/levels";
    std::vector<std::filesystem::path> levels;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.path().extension() == ".tmj") levels.push_back(e.path());
    std::sort(levels.begin(), levels.end());
    for (const auto& level : levels) {
        engine::Runtime rt;
        std::filesystem::path script = level;
        script.replace_extension(".input");
        std::string error;
        ASSERT_TRUE(game_level::Start(level.string(), script.string(), error)) << level << error;
        EXPECT_TRUE(game_level::RunUntil(true, [] {}, 60 * 150)) << level;
        rt.Step();
        const auto report = rt.GetSystem<LevelSession>().Report();
        const int total = report["hero"]["coins"]["total"];
        const int collected = report["hero"]["coins"]["collected"];
        CoinHud* hud = engine::FindObjectOfType<CoinHud>();
        if (total == 0 && !hud) continue;
        ASSERT_TRUE(hud) << level << " has coins and no HUD";
        EXPECT_EQ(Drawn(*hud->coinsFound), collected) << level;
        EXPECT_EQ(Drawn(*hud->totalCoins), total) << level;
    }
}

}  // namespace
