// The ghost, ambusher and saucer levels as shipped, the haunted walk's lamp, the saucer's beam in
// a small level, and a map naming every template of the ghosts, the ambushers, the saucer, the
// squirt fish, the bees and the lamp.
#include "bosses/lamp/shrinking_light.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_map.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Drives levels in three ways: to their outcome through RunUntil, frame by frame where a state has
// to be seen at a certain moment, and for a fixed time where only the log matters. The
// frame-by-frame test depends on the timing of the shipped solution script, so a change to that
// script can move the moments it samples. Runs to an outcome are limited to 3600 frames.
constexpr int kMaxFrames = 60 * 60;

TEST_F(PlayTest, TheGhostAmbusherAndSaucerLevelsAreWonByTheirScriptsAndLostWithout) {
    for (const char* level : {"spooky/ghost_light.tmj", "spooky/spook_ring.tmj",
                              "spooky/haunted_walk.tmj", "wood/spider_drop.tmj",
                              "space/saucer_beam.tmj", "beach/star_dash.tmj"}) {
        for (bool withScript : {true, false}) {
            SCOPED_TRACE(std::string(level) + (withScript ? " with" : " without") + " its script");
            Fresh();
            std::string error;
            ASSERT_TRUE(game_level::Start(LevelPath(level), withScript ? SolutionOf(level) : "",
                                          error))
                << error;
            game_level::RunUntil(true, [] {}, kMaxFrames);
            EXPECT_EQ(session().won(), withScript);
        }
    }
}

// The script holds the dark lamp for a second: it glows while held and for 3 s after, then
// burns down to a third.
TEST_F(PlayTest, TheHauntedWalksLampGlowsWhileHeldAndFadesAfter) {
    const char* level = "spooky/haunted_walk.tmj";
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath(level), SolutionOf(level), error)) << error;
    // The lamp is searched for after each step until it is found, and the pointer is then kept, so
    // the lamp must live through all 700 frames. The starting values are the failing ones: if no
    // lamp turns up, or it turns up after frame 30, darkFirst stays false and the test fails.
    ShrinkingLight* light = nullptr;
    bool darkFirst = false, litWhileHeld = false;
    float scaleLater = 1;
    for (int frame = 1; frame <= 700; ++frame) {
        rt().Step();
        if (!light) light = engine::World::Current().FindObjectOfType<ShrinkingLight>();
        if (!light) continue;
        auto* glow = light->GetComponent<engine::SpriteRenderer>();
        // At 60 frames a second the samples fall at 0.5 s, before the script's hold, at 1.5 s,
        // during it, and at about 11.7 s, when the glow time is over and the lamp has burnt down.
        // The script must be holding the lamp at frame 90 and must not have lit it by frame 30.
        if (frame == 30) darkFirst = !glow->enabled();
        if (frame == 90) litWhileHeld = glow->enabled() && light->stayMode;
        if (frame == 700) scaleLater = light->transform().localScale().x;
    }
    EXPECT_TRUE(darkFirst);
    EXPECT_TRUE(litWhileHeld);
    // The bound lies between full size, 1, and the third it burns down to, so it proves the
    // shrinking without depending on the exact final scale.
    EXPECT_LT(scaleLater, 0.5f);
}

TEST_F(PlayTest, TheSaucersBeamKillsAHeroWhoWalksUnderIt) {
    const std::string level = std::string(FZ_SOURCE_DIR) + "/tests/fixtures/levels/saucer_beam.tmj";
    std::string error;
    ASSERT_TRUE(game_level::Start(level, "", error)) << error;
    // No script is given, so the hero's walk into the beam needs no input. The result is asserted
    // here, and died() is asked besides won(), because failing to win would not by itself show
    // that the hero was killed.
    ASSERT_TRUE(game_level::RunUntil(true, [] {}, kMaxFrames));
    EXPECT_TRUE(session().died());
    EXPECT_FALSE(session().won());
}

TEST_F(PlayTest, AMapWithEveryNewEnemyTemplatePlaysWithoutAnErrorLine) {
    // The names carry their folder because the lamp lies under Lanterns and not under Enemies;
    // only "Prefabs/" is put in front below.
    const char* templates[] = {"Enemies/Hunter_Ghost",   "Enemies/Spook_Ring",
                               "Enemies/Ghost_Cat_Emitter", "Enemies/Ghost_Cat",
                               "Enemies/Star_Fish",      "Enemies/Spider",
                               "Enemies/Coconut",        "Enemies/Wrecking_Ball",
                               "Enemies/Saucer_Cat",     "Enemies/Squirt_Fish",
                               "Enemies/Bee_Swarm",      "Enemies/Hive_Chase_Trigger",
                               "Lanterns/Shrinking_Lamp"};
    std::string objects = R"({"id": 1, "type": "Player", "point": true, "x": 32, "y": 256})";
    // With 60 pixels between them the thirteen templates stand from x = 184 (id 2) to x = 904 (id
    // 14), just inside the 960 pixel ground. One more at this spacing would stand at 964, beyond
    // its edge.
    int id = 2;
    for (const char* t : templates) {
        objects += R"(, {"id": )" + std::to_string(id) + R"(, "type": "Prefabs/)" + t +
                   R"(", "point": true, "x": )" + std::to_string(64 + 60 * id) + R"(, "y": 200})";
        ++id;
    }
    std::string text =
        R"({"orientation": "orthogonal", "width": 60, "height": 20, "tilewidth": 16,
            "tileheight": 16, "layers": [
            {"type": "objectgroup", "name": "ground", "objects": [
              {"id": 90, "x": 0, "y": 256, "width": 960, "height": 64}]},
            {"type": "objectgroup", "name": "things", "objects": [)" +
        objects + "]}]}";
    engine::TiledMap map;
    std::string error;
    ASSERT_TRUE(engine::TiledMap::Parse(text, "every_new_enemy.tmj", map, error)) << error;
    // The capture must exist before StartMap, since a template that fails while it is being
    // created would log its error then and not during the 120 frames that follow.
    engine::LogCapture log;
    ASSERT_TRUE(game_level::StartMap(std::move(map), "levels", "", error)) << error;
    rt().Run(120);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace play_test
