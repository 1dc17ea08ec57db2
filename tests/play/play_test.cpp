// The hero walks each authored level alone: from the start to the win zone, never sunk into
// solid ground, and into the pit when a gap is made too wide to jump.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/manager/game_manager.h"
#include "engine/object/layers.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_level.h"
#include "engine/time/time.h"
#include "play_fixture.h"

namespace play_test {
namespace {

// Long enough for a whole boss fight (the toy fight takes four crushes of some seconds each).
constexpr int kMaxFrames = 60 * 150;


// A level whose solution script has no events is won by the hero alone.
bool WonAlone(const std::string& level) {
    std::ifstream in(SolutionOf(level));
    for (std::string line; std::getline(in, line);) {
        size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos && line[first] != '#') return false;
    }
    return true;
}

// How deep the hero's box sinks into solid level geometry: anything overlapping the box shrunk
// by the skin. Slopes are left out (the hero meets them with its centre column, so its box
// corners dip into them) and so are one-way clouds, which it passes through.
std::string SolidOverlap(Player& hero) {
    engine::Bounds b = hero.collider2d->bounds();
    float skin = RaycastController::skinWidth;
    engine::Vector2 size = engine::Vector2(b.size()) - engine::Vector2(2 * skin, 2 * skin);
    auto hits = engine::Physics2D::OverlapBoxAll(b.center, size, 0,
                                                 engine::LayerMask::GetMask({"Collide"}));
    for (engine::Collider2D* c : hits)
        if (!c->isTrigger && !c->gameObject().CompareTag("Cloud")) return c->gameObject().name;
    return {};
}

TEST_F(PlayTest, TheHeroWalksEveryLevelWithoutASolutionToItsWinZoneAlone) {
    for (const std::string& level : ShippedLevels()) {
        if (!WonAlone(level)) continue;
        Fresh();
        LevelSession& s = session();
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level), "", error)) << level << ": " << error;
        std::string overlap;
        int overlapFrame = -1;
        for (int i = 0; i < kMaxFrames && !s.won() && !s.died(); ++i) {
            rt().Step();
            if (overlap.empty() && Player::Instance) {
                overlap = SolidOverlap(*Player::Instance);
                if (!overlap.empty()) overlapFrame = i;
            }
        }
        EXPECT_TRUE(s.won()) << level << ": hero ended in state \"" << Player::Instance->state
                             << "\" at " << Player::Instance->transform().position();
        EXPECT_FALSE(s.died()) << level;
        EXPECT_EQ(overlap, "") << level << ": the hero sank into \"" << overlap << "\" in frame "
                               << overlapFrame;
    }
}

// The lines the loaders write when a sprite, sheet, texture, clip, sound or a language's art is
// missing or broken.
bool ArtFault(const engine::LogCapture::Line& line) {
    if (line.level < engine::LogLevel::Warning) return false;
    for (const char* prefix : {"Missing sprite ", "Texture ", "Sprite sheet ", "Animation clip ",
                               "Audio clip ", "Animator on ", "no localised "})
        if (line.text.rfind(prefix, 0) == 0) return true;
    return false;
}

// Played to the win and through at least one retry, so the retry's fade and get-ready banner
// are looked at too: a solution that dies on the way has retried already, the others retry once
// the level is won.
TEST_F(PlayTest, EveryLevelPlayedByItsSolutionFindsAllItsArtAndSounds) {
    for (const std::string& level : ShippedLevels()) {
        Fresh();
        engine::LogCapture log;
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level), SolutionOf(level), error))
            << level << ": " << error;
        EXPECT_TRUE(game_level::RunUntil(false, [] {}, kMaxFrames)) << level;
        GameManager& gm = *GameManager::Instance;
        // A boss fight's run is won by leaving for its defeat scene, which has nothing to retry;
        // the boss tests play a fight's retry.
        const bool wonByLeaving = session().Report().contains("wonByLoading");
        if (session().retries() == 0 && !wonByLeaving) {
            gm.RetryLevel(false);
            for (int i = 0; i < kMaxFrames && (i < 2 || gm.levelTransitioning); ++i) rt().Step();
        }
        if (!wonByLeaving) {
            EXPECT_GE(session().retries(), 1) << level;
        }
        for (int i = 0; i < kMaxFrames && gm.levelTransitioning; ++i) rt().Step();
        EXPECT_FALSE(gm.levelTransitioning) << level;
        for (const auto& line : log.lines())
            EXPECT_FALSE(ArtFault(line)) << level << ": " << line.text;
    }
}

TEST_F(PlayTest, WinningEndsTheLevelThreeSecondsLater) {
    Play("first_steps.tmj");
    bool exited = false;
    HeroSceneFlow::ExitLevel = [&](bool won, const std::string& to, bool) {
        exited = won && to == "World Select";
    };
    ASSERT_TRUE(RunUntilOutcome(kMaxFrames));
    ASSERT_TRUE(session().won());
    rt().Run(170);
    EXPECT_FALSE(exited);
    rt().Run(20);
    EXPECT_TRUE(exited);
    EXPECT_EQ(hero().state, "win");
}

TEST_F(PlayTest, AGapWidenedPastAJumpIsAPitDeath) {
    engine::TiledMap map;
    std::string mapDir, error;
    ASSERT_TRUE(engine::ReadTiledMap(LevelPath("gap_and_cloud.tmj"), map, mapDir, error)) << error;
    // Clear four more columns after the first gap, across every row of the ground layer, and
    // stretch the pit's death zone under them.
    for (engine::TiledLayer& l : map.layers) {
        for (engine::TiledObject& o : l.objects)
            if (o.name == "Pit") o.width += 4 * static_cast<float>(map.tileWidth);
        if (l.name == "Collide")
            for (int row = 0; row < l.height; ++row)
                for (int col = 17; col < 21; ++col)
                    l.gids[static_cast<size_t>(row * l.width + col)] = 0;
    }
    ASSERT_TRUE(session().StartMap(std::move(map), mapDir, Options(), error)) << error;
    ASSERT_TRUE(RunUntilOutcome(kMaxFrames));
    EXPECT_TRUE(session().died());
    EXPECT_FALSE(session().won());
    EXPECT_EQ(hero().state, "death");
}

TEST_F(PlayTest, ADeathRebuildsTheLevelAndTheHeroStartsAgain) {
    engine::TiledMap map;
    std::string mapDir, error;
    ASSERT_TRUE(engine::ReadTiledMap(LevelPath("first_steps.tmj"), map, mapDir, error)) << error;
    ASSERT_TRUE(session().StartMap(std::move(map), mapDir, Options(), error)) << error;
    rt().Run(30);
    engine::Vector2 start = hero().levelStartPosition;
    hero().Death(true, {0, 0});
    rt().Run(125);
    EXPECT_EQ(session().retries(), 1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(hero().dead);
    rt().Run(20);
    EXPECT_NEAR(hero().transform().position().x, start.x, 0.5f);
    EXPECT_TRUE(hero().collisions.below);
    // The level was built anew, not added to: one ground.
    int grounds = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->name == "Collide" && !go->destroyRequested()) ++grounds;
    EXPECT_EQ(grounds, 1);
}

// The levels a player meets: every level node of the world map, as level files
// ("tools/block_step.tmj").
std::set<std::string> LevelsOnTheMap() {
    std::ifstream in(std::string(FZ_ASSETS_DIR) + "/scenes/World Select.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::set<std::string> out;
    std::vector<const nlohmann::json*> open{&scene};
    while (!open.empty()) {
        const nlohmann::json& j = *open.back();
        open.pop_back();
        if (j.is_object()) {
            auto o = j.find("overrides");
            if (o != j.end() && o->contains("Level") && (*o)["Level"].contains("levelFileName"))
                out.insert((*o)["Level"]["levelFileName"].get<std::string>() + ".tmj");
        }
        if (j.is_structured())
            for (const auto& v : j) open.push_back(&v);
    }
    return out;
}

// Played as the executable plays it, so a script that wins here wins with
// `fuzzle --level LEVEL --input SCRIPT`. A level on the map is won with its carrot too.
TEST_F(PlayTest, EveryLevelsSolutionScriptWins) {
    const std::set<std::string> onMap = LevelsOnTheMap();
    ASSERT_FALSE(onMap.empty());
    std::string noCarrot;
    for (const std::string& level : ShippedLevels()) {
        Fresh();
        std::string script = SolutionOf(level);
        ASSERT_TRUE(std::filesystem::exists(script)) << level << " has no solution script";
        engine::LogCapture log;
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level), script, error)) << level << ": " << error;
        EXPECT_TRUE(game_level::RunUntil(
            false, [] {}, kMaxFrames))
            << level;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << level;
        if (onMap.contains(level) && session().Report()["hero"]["coins"]["bigCoin"] != true)
            noCarrot += " " + level;
    }
    EXPECT_EQ(noCarrot, "") << "won without taking the carrot:" << noCarrot;
}

// Only the tutorial's walk-throughs, which show what the hero does by himself (walking, steps,
// turning at a high wall, jumping a gap, reading signs), and the first turning stage, which shows
// the stage turning under him, are won by walking; every other level on the map asks the player
// for something.
TEST_F(PlayTest, NoLevelOnTheMapButTheTutorialsWalksIsWonWithoutInput) {
    const std::set<std::string> walks = {"first_steps.tmj", "slope_and_turn.tmj",
                                         "gap_and_cloud.tmj", "tutorial/sign.tmj",
                                         "rotating/turn_point.tmj"};
    std::string wonAlone;
    for (const std::string& level : LevelsOnTheMap()) {
        if (walks.contains(level)) continue;
        Fresh();
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level), "", error)) << level << ": " << error;
        // Without easy mode's second chance, which carries a hero past a fault he made.
        GameManager::Instance->easyMode = false;
        if (game_level::RunUntil(false, [] {}, kMaxFrames)) wonAlone += " " + level;
    }
    EXPECT_EQ(wonAlone, "") << "won with no input:" << wonAlone;
}

}  // namespace
}  // namespace play_test
