// Scripted play of the fan and plank levels: the fan that only lifts the hero once clicked, the
// beetle bridge whose far bank he climbs only by a placed block, with the tick heard only while
// the bridge turns near the camera, and the beetle whose plank fills the gap only after two
// clicks.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/tiled_level.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "support/game_level.h"
#include "tools/placing/tool_links.h"

namespace play_test {
namespace {

const std::string kLevels = std::string(FZ_ASSETS_DIR) + "/levels/";
constexpr int kTwentySeconds = 20 * 60;

// Returns the script's text rather than its path, because the caller swaps it for a one-line
// script in the runs without clicks.
std::string Solution(const std::string& level) {
    std::ifstream in(kLevels + level + ".input");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each level is played twice, once with its recorded input and once without, so a win is tied to
// the clicks: a level that wins itself fails the first run, and a solution that no longer works
// fails the second.
TEST(PlanksFansPlayTest, TheFanAndBeetleLevelsAreWonOnlyWithTheirClicks) {
    const struct {
        const char* level;
        bool clicks;
    } cases[] = {
        {"fans/fan_lift", false},
        {"fans/fan_lift", true},
        {"planks/beetle_stations", false},
        {"planks/beetle_stations", true},
        {"planks/beetle_bridge", false},
        {"planks/beetle_bridge", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.clicks ? " with its clicks" : " without clicks"));
        // Declared inside the loop so that each case gets its own runtime and log, and the error
        // count below covers that case alone.
        engine::Runtime rt;
        engine::LogCapture log;
        std::string error;
        const std::string script = c.clicks ? Solution(c.level) : "frame 0 window size 1920 1080\n";
        // The script goes to the input system as text before the level starts, which is why Start
        // gets an empty input path.
        ASSERT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(script, c.level, error))
            << error;
        ASSERT_TRUE(game_level::Start(kLevels + c.level + ".tmj", "", error)) << error;
        GameManager::Instance->easyMode = false;  // no second-chance bubble over the gap
        // Nothing needs watching during the run, so the callback is empty; a run without clicks
        // has to end unwon within the 1200-frame limit.
        const bool won = game_level::RunUntil(false, [] {}, kTwentySeconds);
        // The clicks flag doubles as the expected result.
        EXPECT_EQ(won, c.clicks) << "hero ended in \"" << Player::Instance->state << "\" at "
                                 << Player::Instance->transform().position();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        ResetToolLinks();
    }
}

TEST(PlanksFansPlayTest, TheBeetleBridgeTicksWhileItTurnsNearTheCameraOnTheWayToTheGoal) {
    engine::Runtime rt;
    engine::LogCapture log;
    std::string error;
    ASSERT_TRUE(game_level::Start(kLevels + "planks/beetle_bridge.tmj",
                                  kLevels + "planks/beetle_bridge.input", error))
        << error;
    // Counts the callbacks in which sound 5 was playing; the callback returns early on silence, so
    // the position is looked at only during a tick.
    int ticking = 0;
    bool onBridgeTicked = false;
    const bool won = game_level::RunUntil(
        false,
        [&] {
            AudioManager* am = GameManager::Instance ? GameManager::Instance->am.get() : nullptr;
            if (!am || !am->IsPlaying(5)) return;
            ++ticking;
            const float x = Player::Instance->transform().position().x;
            // Latches once a tick coincides with the hero strictly between x 7 and 12: a tick at 9
            // sets it, one at exactly 12 doesn't.
            if (x > 7 && x < 12) onBridgeTicked = true;
        },
        kTwentySeconds);
    EXPECT_TRUE(won);
    EXPECT_GT(ticking, 0);
    EXPECT_TRUE(onBridgeTicked) << "the tick is heard while he crosses the bridge";
    AudioManager* am = GameManager::Instance->am.get();
    // Read after the run has ended, so it tests the state at the goal and not an earlier moment.
    EXPECT_FALSE(am->IsPlaying(5)) << "and not at the goal, far from the bridge";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ResetToolLinks();
}

// Adds the templates to a shipped map in memory, so the level's file stays as it is.
TEST(PlanksFansPlayTest, AMapNamingEveryPlankFanAndBeetleTemplateLoadsWithoutAnErrorLine) {
    const char* templates[] = {
        "Prefabs/Level/Rotating_Plank", "Prefabs/Level/See_Saw",
        "Prefabs/Level/Beetle_Rope_Platform", "Prefabs/Level/Platform_Beetle",
        "Prefabs/Level/Fan", "Prefabs/Level/Fan_Left"};
    // The map names the tick sound already (a second one would leave at once).
    engine::Runtime rt;
    engine::LogCapture log;
    engine::TiledMap map;
    std::string mapDir, error;
    ASSERT_TRUE(engine::ReadTiledMap(kLevels + "fans/fan_lift.tmj", map, mapDir, error)) << error;
    for (engine::TiledLayer& l : map.layers) {
        if (l.name != "Objects") continue;
        // Raised before use, so the six objects get ids 901 to 906 and stand 64 apart, at x 64 to
        // 384.
        int id = 900;
        for (const char* t : templates) {
            engine::TiledObject o;
            o.id = ++id;
            // The full template path serves as the object's name too, and the count after the run
            // looks for that name.
            o.name = t;
            o.className = t;
            o.shape = engine::TiledShape::Point;
            o.x = static_cast<float>((id - 900) * 64);
            o.y = 32;
            l.objects.push_back(o);
        }
    }
    // The map is moved from here, so it must not be read afterwards.
    ASSERT_TRUE(game_level::StartMap(std::move(map), mapDir, "", error)) << error;
    // Lets the new objects live for 60 frames, so that errors logged while they run are counted as
    // well as those from loading.
    engine::Runtime::Current().Run(60);
    for (const char* t : templates) {
        int found = 0;
        // Adds one for each object whose name matches exactly; both a missing object and a
        // duplicate fail the check.
        for (engine::GameObject* go : engine::World::Current().objects()) found += go->name == t;
        EXPECT_EQ(found, 1) << t;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ResetToolLinks();
}

}  // namespace
}  // namespace play_test
