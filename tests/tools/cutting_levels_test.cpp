// Scripted play of the bridge, saw and scissors levels by their solution scripts, watching what
// the hero does: he crosses the pit standing on the bridge he was given, walks through the gap
// sawn into the log wall, and climbs the crate that the snipped vine dropped in front of the
// wall.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "level/cutting/cutable_log.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "support/game_level.h"
#include "tools/bridge/bridge_co.h"
#include "tools/placing/tool_links.h"

namespace tools_test {
namespace {

engine::GameObject* StandingOn() {
    return Player::Instance ? Player::Instance->collisions.standingOn.get() : nullptr;
}

int LogsLeft() {
    int n = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->GetComponent<CutableLog>()) ++n;
    return n;
}

TEST(CuttingLevelsTest, EachSolutionUsesItsToolTheWayTheLevelIsMeant) {
    struct Case {
        const char* level;
        // Called after every frame; true once the hero did what the level is about.
        std::function<bool()> didIt;
        const char* what;
    } cases[] = {
        {"bridge_gap",
         [] {
             engine::GameObject* on = StandingOn();
             const float x = Player::Instance->transform().position().x;
             return on && on->GetComponent<BridgeCO>() && x > 7.5f && x < 9.5f;
         },
         "stood on the built bridge over the first pit"},
        {"saw_logs",
         [] {
             const engine::Vector3 p = Player::Instance->transform().position();
             return LogsLeft() == 10 && p.x > 10.5f && p.y < 2;
         },
         "walked through the wall after two cuts took out six logs"},
        {"vine_drop",
         [] {
             engine::GameObject* on = StandingOn();
             return on && on->name.rfind("Crate", 0) == 0 && on->transform().position().y < 2;
         },
         "stood on the dropped crate"},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        engine::LogCapture log;
        std::string error;
        const std::string level = std::string(FZ_ASSETS_DIR) + "/levels/tools/" + c.level;
        ASSERT_TRUE(game_level::Start(level + ".tmj", level + ".input", error)) << error;
        bool did = false;
        EXPECT_TRUE(game_level::RunUntil(false, [&] { did = did || c.didIt(); }, 60 * 30))
            << c.level;
        EXPECT_TRUE(did) << c.level << ": the hero never " << c.what;
        EXPECT_FALSE(rt.GetSystem<LevelSession>().died()) << c.level;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.level;
        ResetToolLinks();
    }
}

}  // namespace
}  // namespace tools_test
