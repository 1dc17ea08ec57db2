// Scripted play of the beach levels with drops and liquids: the lava pit bridged by the drops the
// script places, the walker frozen by a placed drop, and the waterfall, lava pit and tar slope
// together. Each is lost without its input, and the hero never sinks into solid ground (he walks
// down the tar slope from the ground above it).
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/manager/game_manager.h"
#include "engine/input/input_system.h"
#include "engine/object/layers.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"
#include "support/game_level.h"
#include "tools/placing/tool_links.h"

namespace play_test {
namespace {

const std::string kLevels = std::string(FZ_ASSETS_DIR) + "/levels/";
constexpr int kTwentySeconds = 20 * 60;

// The solid ground the hero's box, shrunk by its skin, overlaps: none while he walks right.
std::string SolidOverlap(Player& hero) {
    engine::Bounds b = hero.collider2d->bounds();
    const float skin = RaycastController::skinWidth;
    const engine::Vector2 size = engine::Vector2(b.size()) - engine::Vector2(2 * skin, 2 * skin);
    for (engine::Collider2D* c : engine::Physics2D::OverlapBoxAll(
             b.center, size, 0, engine::LayerMask::GetMask({"Collide"})))
        if (!c->isTrigger && !c->gameObject().CompareTag("Cloud")) return c->gameObject().name;
    return {};
}

std::string Solution(const std::string& level) {
    std::ifstream in(kLevels + level + ".input");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LiquidsPlayTest, TheLiquidLevelsAreWonByTheirScriptsOnlyAndNeverSinkTheHero) {
    const struct {
        const char* level;
        bool script;
        bool wins;
    } cases[] = {
        {"beach/lava_cool", true, true},
        {"beach/lava_cool", false, false},
        {"beach/ice_freeze", true, true},
        {"beach/ice_freeze", false, false},
        {"beach/falls_and_covers", true, true},
        {"beach/falls_and_covers", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.script ? " with its script" : " without input"));
        engine::Runtime rt;
        engine::LogCapture log;
        std::string error;
        const std::string script = c.script ? Solution(c.level) : "frame 0 window size 1920 1080\n";
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(script, c.level, error))
            << error;
        ASSERT_TRUE(game_level::Start(kLevels + c.level + ".tmj", "", error)) << error;
        GameManager::Instance->easyMode = false;  // no second-chance bubble over the pit
        std::string sunk;
        const bool won = game_level::RunUntil(false, [&] {
            if (sunk.empty() && Player::Instance && !Player::Instance->dead)
                sunk = SolidOverlap(*Player::Instance);
        }, kTwentySeconds);
        if (c.script) {
            EXPECT_EQ(sunk, "") << "the hero sank into the ground";
        }
        EXPECT_EQ(won, c.wins) << "hero ended in \"" << Player::Instance->state << "\" at "
                               << Player::Instance->transform().position();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        ResetToolLinks();
    }
}

}  // namespace
}  // namespace play_test
