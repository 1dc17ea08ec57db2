// The rotating stage and the button levels as shipped: the block placed before the turn turns
// with the stage, and the levels with a level button are lost without its click.
#include <cmath>

#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/tiled_map.h"
#include "level/rotating/rotating_level_manager.h"
#include "level/rotating/rotating_level_point.h"
#include "play_fixture.h"

namespace play_test {
namespace {

using engine::Vector2;

// A run of 3600 frames, one minute at 60 frames a second, is the limit for each RunUntil below, so
// a hero who neither wins nor dies can't hang the test.
constexpr int kMaxFrames = 60 * 60;

// What the player has placed: the children of the live placed-object container.
std::vector<engine::Transform*> Placed() {
    // A live container without children doesn't end the search. The result is empty both when
    // there is no container and when nothing has been placed, so callers check the size before
    // indexing.
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->name == "Placed Object Container" && !go->destroyRequested())
            if (go->transform().childCount() > 0) return go->transform().children();
    return {};
}

TEST_F(PlayTest, TheBlockPlacedBeforeTheTurnTurnsWithTheStageAndStaysInIt) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("rotating/turn_point.tmj"),
                                  SolutionOf("rotating/turn_point.tmj"), error))
        << error;
    // The callback below fills these variables while the level runs, and the checks after the win
    // read them.
    RotatingLevelPoint* point = nullptr;
    engine::Ref<engine::GameObject> block;
    Vector2 before, pivot;
    bool turned = false;
    ASSERT_TRUE(game_level::RunUntil(
        true,
        [&] {
            if (!point) point = engine::World::Current().FindObjectOfType<RotatingLevelPoint>();
            // The position before the turn has to be read while the point is still Catching.
            // Testing !block keeps the first reading, so later frames of the phase can't overwrite
            // it.
            if (point && point->phase() == RotatingLevelPoint::Phase::Catching && !block) {
                std::vector<engine::Transform*> placed = Placed();
                // A failed ASSERT leaves only this callback, not the test; block then stays unset
                // and ASSERT_TRUE(block) below fails as well.
                ASSERT_EQ(placed.size(), 1u) << "the script placed a block before the turn";
                block = &placed[0]->gameObject();
                before = placed[0]->position();
                pivot = point->transform().position();
            }
            // Only a point that was found can set this, so ASSERT_TRUE(turned) also guards the use
            // of point after the run.
            if (point && point->phase() == RotatingLevelPoint::Phase::Settling) turned = true;
        },
        kMaxFrames));
    EXPECT_TRUE(session().won());
    ASSERT_TRUE(turned);
    ASSERT_TRUE(block) << "the block is still there after the win";
    engine::Transform* stage = &point->tileParent->transform();
    EXPECT_TRUE(block->transform().IsChildOf(stage)) << "it sits in the turned stage";
    // A quarter turn clockwise about the point: (dx, dy) becomes (dy, -dx).
    Vector2 d = before - pivot;
    // With the pivot at (20, 2) and the block at (17, 3), d is (-3, 1) and the block must end at
    // (21, 5): what lay to the left now lies above.
    Vector2 after = block->transform().position();
    EXPECT_NEAR(after.x, pivot.x + d.y, 0.01f);
    EXPECT_NEAR(after.y, pivot.y - d.x, 0.01f);
}

TEST_F(PlayTest, AfterARetryTheNewLevelsManagerNamesTheNewStage) {
    std::string error;
    ASSERT_TRUE(game_level::Start(LevelPath("rotating/turn_point.tmj"), "", error)) << error;
    rt().Run(30);
    // Kept only to compare addresses after the retry and never dereferenced, since the first level
    // is torn down by then.
    engine::GameObject* firstStage = RotatingLevelManager::Instance->rotationContainer.get();
    hero().Death(true, hero().transform().position());
    // Passing false lets the run go on through the death and the rebuilt level to the win, where
    // true would stop at the death.
    ASSERT_TRUE(game_level::RunUntil(
        false, [] {}, kMaxFrames));
    EXPECT_EQ(session().retries(), 1);
    // Instance is read again here because the retry builds a new manager.
    RotatingLevelManager* manager = RotatingLevelManager::Instance.get();
    ASSERT_NE(manager, nullptr) << "the new level's manager removed itself";
    EXPECT_NE(manager->rotationContainer.get(), firstStage);
    EXPECT_NE(manager->RotationContainer(), nullptr);
}

TEST_F(PlayTest, TheTurningPointLevelIsWonWithoutInputAndTheButtonLevelsAreNot) {
    const struct {
        const char* level;
        bool wins;
    } cases[] = {{"rotating/turn_point.tmj", true},
                 {"walls/lift_button.tmj", false},
                 {"walls/swing_door.tmj", false},
                 {"walls/beetle_crusher.tmj", false}};
    for (const auto& c : cases) {
        Fresh();
        std::string error;
        ASSERT_TRUE(game_level::Start(LevelPath(c.level), "", error)) << error;
        // The result is ignored because a death and a timeout both count as not won. Passing true
        // ends the run at the first death, so no retry follows.
        game_level::RunUntil(true, [] {}, kMaxFrames);
        EXPECT_EQ(session().won(), c.wins) << c.level;
    }
}

TEST_F(PlayTest, AMapWithEveryNewKindAGroupLayerAndAParentPlaysWithoutAnErrorLine) {
    // 30 by 10 units; a point object at (x, y) in units is at (32 x, 320 - 32 y) in the map.
    auto point = [](int id, const char* cls, float x, float y, const std::string& props = "") {
        // For example (8, 3.5) becomes x = 256, y = 320 - 112 = 208. Empty props leave a valid
        // empty array.
        return std::string(R"({"id": )") + std::to_string(id) + R"(, "type": ")" + cls +
               R"(", "point": true, "x": )" + std::to_string(32 * x) + R"(, "y": )" +
               std::to_string(320 - 32 * y) + R"(, "properties": [)" + props + "]}";
    };
    // Object 2 is a plain rectangle across the full width of 960; its top edge at 256 is y = 2 in
    // units, the height the hero starts at. The wall (4) refers to the button (5) before it is
    // listed, and the button names the wall as its parent, so ids must resolve in both directions.
    std::string text =
        R"({"orientation": "orthogonal", "width": 60, "height": 20, "tilewidth": 16,
            "tileheight": 16, "layers": [
            {"type": "group", "name": "Stage", "layers": [
              {"type": "objectgroup", "name": "stage things", "objects": [)" +
        point(1, "Prefabs/Level/Rotating_Level_Point", 20, 2.5f) + "," +
        R"({"id": 2, "x": 0, "y": 256, "width": 960, "height": 64}]}]},
            {"type": "objectgroup", "name": "things", "objects": [)" +
        point(3, "Player", 2, 2) + "," +
        point(4, "Prefabs/Level/Raisable_Wall", 8, 3.5f,
              R"({"name": "buttons", "type": "string", "value": "[{\"ref\": 5}]"})") +
        "," +
        point(5, "Prefabs/Level/Level_Button", 0, 2,
              R"({"name": "parent", "type": "object", "value": 4})") +
        "," + point(6, "Prefabs/Level/Swinging_Block", 12, 6) + "," +
        point(7, "Prefabs/Level/Star_Crusher", 16, 7) + "," +
        point(8, "Prefabs/Level/Beetle_Platform", 24, 5) + "]}]}";
    engine::TiledMap map;
    std::string error;
    ASSERT_TRUE(engine::TiledMap::Parse(text, "every_kind.tmj", map, error)) << error;
    // Capturing starts before StartMap so that errors logged while the level is built count too,
    // not just those of the 120 frames.
    engine::LogCapture log;
    ASSERT_TRUE(game_level::StartMap(std::move(map), "levels", "", error)) << error;
    rt().Run(120);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    engine::GameObject* button = nullptr;
    // Templates are skipped because they are among the world's objects too, and only the button
    // placed by the map has the parent under test.
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->GetComponent("ControllerButton") && !go->isTemplate()) button = go;
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->transform().parent(), nullptr);
    EXPECT_NE(button->transform().parent()->gameObject().GetComponent("RaisableWall"), nullptr);
}

}  // namespace
}  // namespace play_test
