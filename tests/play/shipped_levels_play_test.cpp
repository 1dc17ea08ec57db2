// Rules every level under assets/levels/ keeps, checked on the level as the game builds it: the
// hero can't leave it sideways, a picture stands behind the tiles, the stuck hint only comes
// where the stock can hold a tool, and a whole run by its solution finds every resource.
#include <filesystem>

#include "core/backgrounds/stage_background.h"
#include "core/flow/level_data.h"
#include "engine/object/layers.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/tiled_level.h"
#include "play_fixture.h"
#include "tools/stock/pickup.h"

namespace play_test {
namespace {

// The runs of the executable's own check: `fuzzle --level L --input L.input --frames 3000`.
constexpr int kRunFrames = 9000;  // a whole boss fight fits
// A won run ends three seconds after the win, as the game leaves a won level.
constexpr int kFramesAfterWin = 3 * 60 + 10;

class ShippedLevelTest : public PlayTest {
  protected:
    // Builds `level` with the game manager, as `fuzzle --level` does, and runs its first frame.
    void Build(const std::string& level, const std::string& script = "") {
        Fresh();
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(level), script, error)) << level << ": " << error;
        rt().Step();
    }
};

// Whether a solid collider the hero meets covers the middle of the cell at `centre`.
bool Solid(engine::Vector2 centre, float cell) {
    for (engine::Collider2D* c : engine::Physics2D::OverlapBoxAll(
             centre, {cell / 2, cell / 2}, 0, engine::LayerMask::GetMask({"Collide"})))
        if (!c->isTrigger && !c->gameObject().CompareTag("Cloud")) return true;
    return false;
}

// A hero who turns back, or is thrown, must meet a wall at each end of the map: its outermost
// columns are solid from the map's top to its bottom.
TEST_F(ShippedLevelTest, EveryLevelIsWalledOffOnBothSidesFromTopToBottom) {
    for (const std::string& level : ShippedLevels()) {
        ASSERT_NO_FATAL_FAILURE(Build(level));
        engine::TiledMap map;
        std::string mapDir, error;
        ASSERT_TRUE(engine::ReadTiledMap(LevelPath(level), map, mapDir, error)) << error;
        const float ppu = map.properties.Float("pixelsPerUnit", 32);
        const float cellW = map.tileWidth / ppu, cellH = map.tileHeight / ppu;
        for (int row = 0; row < map.height; ++row) {
            const float y = (map.height - row - 0.5f) * cellH;
            EXPECT_TRUE(Solid({cellW / 2, y}, cellH))
                << level << ": open on the left in tile row " << row;
            EXPECT_TRUE(Solid({(map.width - 0.5f) * cellW, y}, cellH))
                << level << ": open on the right in tile row " << row;
        }
    }
}

TEST_F(ShippedLevelTest, EveryLevelDrawsAStageBackgroundBehindItsTiles) {
    for (const std::string& level : ShippedLevels()) {
        ASSERT_NO_FATAL_FAILURE(Build(level));
        int layers = 0;
        for (StageBackground* bg : rt().world().FindObjectsOfType<StageBackground>())
            if (bg->setupComplete && bg->sr && bg->sr->sprite) ++layers;
        EXPECT_GT(layers, 0) << level << " shows black behind its tiles";
    }
}

// The standard hint tells a player with no tool left to retry, and the easy-mode offer goes with
// it; a level that never hands out a tool has neither.
TEST_F(ShippedLevelTest, ALevelWithoutToolsTurnsTheStuckHintOff) {
    for (const std::string& level : ShippedLevels()) {
        ASSERT_NO_FATAL_FAILURE(Build(level));
        ASSERT_TRUE(LevelData::Instance) << level;
        const bool tools = !rt().world().FindObjectsOfType<Pickup>().empty();
        EXPECT_EQ(LevelData::Instance->noGetStuckDialouge, !tools)
            << level
            << (tools ? " hands out tools but has no stuck hint"
                      : " has no tools but gives the stuck hint");
    }
}

// The lines the loaders write when a sprite, sheet, texture, clip, sound, text file or text line
// is missing or broken.
bool MissingResource(const engine::LogCapture::Line& line) {
    if (line.level < engine::LogLevel::Warning) return false;
    for (const char* prefix :
         {"Missing sprite ", "Texture ", "Sprite sheet ", "Animation clip ", "Audio clip ",
          "Animator on ", "No text file found", "MISSING LOCALIZED TEXT", "MISSING CHAR"})
        if (line.text.rfind(prefix, 0) == 0) return true;
    return false;
}

TEST_F(ShippedLevelTest, AWholeRunOfEveryLevelBySolutionFindsEveryResource) {
    for (const std::string& level : ShippedLevels()) {
        engine::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Build(level, SolutionOf(level)));
        int wonAt = -1;
        for (int frame = 1; frame < kRunFrames; ++frame) {
            rt().Step();
            if (wonAt < 0 && session().won()) wonAt = frame;
            if (wonAt >= 0 && frame - wonAt >= kFramesAfterWin) break;
        }
        EXPECT_GE(wonAt, 0) << level;
        for (const auto& line : log.lines())
            EXPECT_FALSE(MissingResource(line)) << level << ": " << line.text;
    }
}

}  // namespace
}  // namespace play_test
