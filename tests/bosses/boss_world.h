#pragma once
// The shipped boss levels played headless as `fuzzle --level` plays them, stepped frame by frame;
// a test may change the level's objects after it has started.
#include <gtest/gtest.h>

#include <string>

#include "bosses/first/boss_first.h"
#include "bosses/sequencer/encounter_boss.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "support/game_level.h"

namespace boss_test {

using engine::Vector2;
using engine::Vector3;

inline std::string BossLevel(const std::string& name) {
    return std::string(FZ_ASSETS_DIR) + "/levels/bosses/" + name;
}

class BossWorld : public ::testing::Test {
  protected:
    // Starts a shipped boss level ("first_boss.tmj") with an optional script.
    void Start(const std::string& level, const std::string& script = "") {
        std::string error;
        ASSERT_TRUE(game_level::Start(BossLevel(level), script, error)) << error;
        gm = GameManager::Instance.get();
        ASSERT_NE(gm, nullptr);
    }

    // Steps until `done` holds; the frames it took, or -1 after `maxFrames`.
    template <class F>
    int StepUntil(F&& done, int maxFrames = 60 * 30) {
        for (int i = 1; i <= maxFrames; ++i) {
            rt.Step();
            if (done()) return i;
        }
        return -1;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) rt.Step();
    }

    static BossFirst* Boss() { return engine::FindObjectOfType<BossFirst>(); }
    static EncounterBoss* Encounter() { return engine::FindObjectOfType<EncounterBoss>(); }
    static Player& Hero() { return *Player::Instance; }
    LevelSession& session() { return rt.GetSystem<LevelSession>(); }
    static bool Alive(const engine::Ref<engine::GameObject>& go) {
        return go && !go->destroyRequested();
    }
    // A copy of a shipped template at `at`.
    engine::GameObject* Put(const std::string& tmpl, Vector2 at) {
        std::string error;
        engine::GameObject* t = rt.loader().Template(tmpl, error);
        EXPECT_NE(t, nullptr) << error;
        if (!t) return nullptr;
        return engine::Instantiate(*t, Vector3(at.x, at.y, 0), engine::Quaternion::identity());
    }
    // The fight scene once the boss waits for the hero to walk, the hero standing.
    void StartFight() {
        ASSERT_NO_FATAL_FAILURE(Start("first_boss.tmj"));
        ASSERT_GT(StepUntil([] { return Boss() && Boss()->state == "normal"; }), 0);
    }

    engine::Runtime rt;
    GameManager* gm = nullptr;
};

}  // namespace boss_test
