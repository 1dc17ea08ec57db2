#pragma once
// Scripted play of the small levels under tests/fixtures/levels: the level is played headless as
// `fuzzle --level` plays it (the game manager, input, touch fingers, game camera and pointer from
// their templates), so the solution script beside it (same name, ".input") works the level as a
// player's fingers would, in the tests and in the executable alike.
#include <gtest/gtest.h>

#include <string>

#include "core/cursor/game_cursor.h"
#include "core/manager/game_manager.h"
#include "engine/object/world.h"
#include "engine/scene/runtime.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "support/game_level.h"

namespace level_play {

inline std::string FixtureLevel(const std::string& name) {
    return std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/" + name;
}

class LevelPlay : public ::testing::Test {
  protected:
    // Plays `level` (a .tmj under tests/fixtures/levels) with its solution script.
    void Play(const std::string& level) {
        std::string script = FixtureLevel(level.substr(0, level.size() - 4) + ".input");
        std::string error;
        ASSERT_TRUE(game_level::Start(FixtureLevel(level), script, error)) << error;
        gm = GameManager::Instance.get();
        ASSERT_NE(gm, nullptr);
        cursor = GameCursor::Instance.get();
    }

    // Steps until the hero wins (or, with `orDies`, dies); false on timeout.
    template <class F>
    bool RunUntil(bool orDies, F&& each, int maxFrames = 60 * 60) {
        return game_level::RunUntil(orDies, each, maxFrames);
    }

    LevelSession& session() { return rt.GetSystem<LevelSession>(); }
    Player& hero() { return *Player::Instance; }

    engine::Runtime rt;
    GameManager* gm = nullptr;
    GameCursor* cursor = nullptr;
};

}  // namespace level_play
