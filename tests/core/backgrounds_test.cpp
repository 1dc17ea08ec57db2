// Stage backgrounds and ambience: the repeating tile grid around the camera (and the placement
// grid overlay of the shipped level services), the level's layers from the shipped background
// template with their parallax and added behaviour, and the lightning's flash and repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "camera_world.h"
#include "core/backgrounds/level_background_properties.h"
#include "core/backgrounds/player_water_bubbles.h"
#include "core/backgrounds/register_core_background_types.h"
#include "core/backgrounds/repeating_background.h"
#include "core/backgrounds/space_tunnel.h"
#include "core/backgrounds/stage_background.h"
#include "core/backgrounds/thunder.h"
#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/tiled_map.h"
#include "engine/time/time.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// One step of game time at 60 frames a second.
constexpr float kFrame = 1.0f / 60;

struct BackgroundTest : ::testing::Test, CameraWorld {
    // The scenes name these components by type in their JSON, so the types must be registered
    // before any scene is loaded.
    BackgroundTest() { RegisterCoreBackgroundTypes(); }

    // The game, a main camera that updates tiled backgrounds, and a 1 x 1 unit background.
    RepeatingBackground& StartTiled(const std::string& fields) {
        const std::string cam =
            R"({"id": 100, "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
                "components": [{"type": "Camera"}, {"type": "UpdateTiledBackgrounds"}]})";
        const std::string bg =
            R"({"name": "BG", "components": [{"type": "RepeatingBackground", "fields": )" + fields +
            "}]}";
        GameManager* g = StartScene(cam + ", " + bg);
        // At 32 pixels to a unit this resolution shows 10.625 by 7 units, the size behind all the
        // tile counts and edges in the tests below.
        g->transitions->fullRes = {340, 224};
        background = FindObject("BG")->GetComponent<RepeatingBackground>();
        // A 1 x 1 unit tile whose position is its top-left corner.
        background->backgroundSprite = engine::Sprite::Create(
            engine::Resources::Load<engine::Texture>("sprites/engine/shapes.png"), {32, 0, 32, 32},
            {0, 1}, 32, "unit");
        // The grid is built during this step, so the resolution and the sprite must be set before
        // it.
        rt.Step(kFrame);
        return *background;
    }
    engine::Camera& mainCam() { return *engine::Camera::main(); }
    // The test reads the background through this reference; each call of StartTiled points it at
    // the new scene's object.
    engine::Ref<RepeatingBackground> background;
};

TEST_F(BackgroundTest, TheGridCoversTheViewFromItsTopLeftCorner) {
    struct Case {
        const char* fields;
        int cols, rows;
        Vector2 first;
    } cases[] = {
        {R"({})", 12, 8, {-5.5f, 3.5f}},
        {R"({"repeatY": false})", 12, 1, {-5.5f, 3.5f}},
        {R"({"snapToWorldGrid": false})", 12, 8, {-5.3125f, 3.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        RepeatingBackground& bg = StartTiled(c.fields);
        // Twelve columns cover the width of 10.625 and eight rows the height of 7, with tiles to
        // spare for scrolling. Without vertical repeat a single row is left.
        EXPECT_EQ(bg.tileCols, c.cols);
        EXPECT_EQ(bg.tileRows, c.rows);
        ASSERT_EQ(bg.tiles.size(), static_cast<size_t>(c.cols * c.rows));
        Vector3 first = bg.tiles[0]->transform().position();
        // The view's left edge is at -10.625 / 2 = -5.3125. Snapping moves the first tile out to
        // -5.5, while without it the tile starts exactly on the edge.
        EXPECT_FLOAT_EQ(first.x, c.first.x);
        EXPECT_FLOAT_EQ(first.y, c.first.y);
        // Column by column: the second tile is the one below the first.
        if (c.rows > 1) {
            EXPECT_FLOAT_EQ(bg.tiles[1]->transform().position().y, c.first.y - 1);
        }
        // The scene is removed, and a step taken, so that the next case does not find this
        // background or camera by name.
        rt.world().DestroyScene(rt.world().activeScene());
        rt.Step(kFrame);
    }
}

TEST_F(BackgroundTest, TilesLeftBehindJumpAcrossInTheSameFrame) {
    RepeatingBackground& bg = StartTiled("{}");
    // The tiles keep their places in the list when they jump, so old and new positions can be
    // compared by index.
    std::vector<float> before;
    for (auto& t : bg.tiles) before.push_back(t->transform().position().x);
    // More than one tile width in one frame.
    mainCam().transform().SetPosition({1.7f, 0, -10});
    rt.Step(kFrame);
    // Half the view is 340 / 64 = 5.3125 units, so the left edge is now at 1.7 - 5.3125 = -3.6125.
    const float viewLeft = 1.7f - 340.0f / 64;
    for (size_t i = 0; i < bg.tiles.size(); ++i) {
        const float x = bg.tiles[i]->transform().position().x;
        // A tile moves by the full 12 columns once its right edge is left of the view. The one at
        // -5.5 ends at -4.5 and jumps to 6.5; the one at -4.5 ends at -3.5, still in view, and
        // stays.
        const float expected = before[i] + 1 < viewLeft ? before[i] + 12 : before[i];
        EXPECT_FLOAT_EQ(x, expected) << i;
    }
    // The view stays covered.
    float minX = 1e9f, maxX = -1e9f;
    for (auto& t : bg.tiles) {
        minX = std::min(minX, t->transform().position().x);
        maxX = std::max(maxX, t->transform().position().x + 1);
    }
    // The tiles now run from -4.5 to 7.5, while the view runs from -3.6125 to 7.0125.
    EXPECT_LE(minX, viewLeft);
    EXPECT_GE(maxX, 1.7f + 340.0f / 64);
}

TEST_F(BackgroundTest, ATileWithoutSizeLeavesTheBackgroundOutWithOneError) {
    const std::string cam =
        R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera"}, {"type": "UpdateTiledBackgrounds"}]})";
    StartScene(cam + R"(, {"name": "BG", "components": [{"type": "RepeatingBackground"}]})");
    auto* bg = FindObject("BG")->GetComponent<RepeatingBackground>();
    // An empty picture area gives a tile of no width or height, from which no number of columns or
    // rows can be worked out.
    bg->backgroundSprite =
        engine::Sprite::Create(engine::Texture::White(), {0, 0, 0, 0}, {0, 1}, 32, "empty");
    // Three steps show that the error is reported once and not again with each frame.
    for (int i = 0; i < 3; ++i) rt.Step(kFrame);
    EXPECT_TRUE(bg->tiles.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("BG: the background tile has no size"));
}

TEST_F(BackgroundTest, TheShippedPlacementGridFollowsTheGridSetting) {
    GameManager* g = StartScene(R"({"template": "Prefabs/Level_Camera"})");
    rt.Step(kFrame);
    engine::GameObject* grid = FindObject("Placement Grid");
    ASSERT_NE(grid, nullptr);
    auto* bg = grid->GetComponent<RepeatingBackground>();
    ASSERT_TRUE(bg && bg->placementGrid);
    ASSERT_FALSE(bg->tileSrs.empty());
    // The first tile stands for the whole grid; it must be enabled and the background not marked
    // hidden.
    auto shown = [&] { return bg->tileSrs.front()->enabled() && !bg->hidden; };
    // The list switches the setting in both directions, and back again, so a grid that could only
    // hide or only appear would fail.
    for (bool on : {false, true, false, true}) {
        g->showGrid = on;
        rt.Step(kFrame);
        EXPECT_EQ(shown(), on);
    }
    // Another background never hides.
    bg->placementGrid = false;
    g->showGrid = false;
    rt.Step(kFrame);
    EXPECT_TRUE(shown());
}

// Builds layers the way a level does: a copy of the shipped template is placed under the camera
// and then given its picture and scrolling.
struct StageLayerTest : BackgroundTest {
    StageBackground& Layer(float xScroll, bool withCamera, bool autoScroll = false,
                           const std::string& behaviour = "") {
        StartScene(CameraObject());
        std::string error;
        engine::GameObject* t = rt.loader().Template(StageBackground::kTemplate, error);
        EXPECT_NE(t, nullptr) << error;
        // The copy is made as a child of the camera, so it travels along and any apparent movement
        // has to come from shifting its texture.
        engine::GameObject* copy = engine::Instantiate(*t, &cam().transform());
        auto* layer = copy->GetComponent<StageBackground>();
        // The vertical scroll is fixed at 0 and the two pictures after it are left out, so each
        // test varies only what its arguments name.
        layer->SetBackground(
            engine::Resources::Load<engine::Sprite>("sprites/backgrounds/hills_far#hills_far"),
            xScroll, 0, nullptr, nullptr, withCamera, autoScroll, -1, "", behaviour);
        return *layer;
    }
    // The horizontal shift is read from the material, where the layer writes it for drawing.
    static float XOffset(StageBackground& l) { return l.sr->material().GetFloat("_xOffset"); }
};

TEST_F(StageLayerTest, AParallaxLayerShiftsItsTextureWithTheCameraTravel) {
    StageBackground& layer = Layer(0.5f, true);
    EXPECT_TRUE(layer.setupComplete);
    ASSERT_EQ(cam().backgroundLayers.size(), 1u);
    // It fills the view.
    Vector3 s = layer.transform().localScale();
    EXPECT_FLOAT_EQ(s.x * layer.sr->sprite->size().x, cam().GetCameraSize(0).x);
    EXPECT_FLOAT_EQ(s.y * layer.sr->sprite->size().y, cam().GetCameraSize(0).y);
    // The shift is the travel times the scroll rate times -0.1: 2 * 0.5 * -0.1 = -0.1. Shifts add
    // up, so going back by 1 adds 0.05 and leaves -0.05.
    layer.CamUpdate({2, 0});
    EXPECT_NEAR(XOffset(layer), -0.1f, 1e-6);
    layer.CamUpdate({-1, 0});
    EXPECT_NEAR(XOffset(layer), -0.05f, 1e-6);
}

TEST_F(StageLayerTest, ALayerThatIgnoresTheCameraScrollsByTimeAlone) {
    StageBackground& layer = Layer(0.5f, false);
    // This travel must leave no trace; had it counted, the result would be off by 0.1.
    layer.CamUpdate({2, 0});
    for (int i = 0; i < 60; ++i) rt.Step(kFrame);
    // After about a second the shift is close to 0.5 * 1 * -0.1 = -0.05, taken from the clock and
    // not from the camera.
    EXPECT_NEAR(XOffset(layer), 0.5f * engine::Time::time * -0.1f, 1e-5);
}

TEST_F(StageLayerTest, ALayersBehaviourIsAddedByItsClassName) {
    StageBackground& layer = Layer(0, true, false, "FuzzleSpaceTunnel");
    EXPECT_NE(layer.GetComponent<FuzzleSpaceTunnel>(), nullptr);
    // An unknown class name gives null and adds nothing.
    EXPECT_EQ(StageBackground::AddSpell("NoSuchThing", layer.gameObject()), nullptr);
}

TEST_F(StageLayerTest, ALayerWithoutPictureIsLeftAlone) {
    StartScene(CameraObject());
    std::string error;
    engine::GameObject* t = rt.loader().Template(StageBackground::kTemplate, error);
    auto* layer = engine::Instantiate(*t, &cam().transform())->GetComponent<StageBackground>();
    // Without a picture the call returns before it changes anything, so the layer asked for here,
    // "Front", must not reach the renderer, which keeps the template's "Back".
    layer->SetBackground(nullptr, 1, 1, nullptr, nullptr, true, true, 0, "Front", "");
    EXPECT_FALSE(layer->setupComplete);
    EXPECT_TRUE(cam().backgroundLayers.empty());
    EXPECT_EQ(layer->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Back");
}

struct ThunderTest : BackgroundTest {
    Thunder& Start(const std::string& fields) {
        StartScene(CameraObject() +
                   R"(, {"name": "Flash", "components": [{"type": "SpriteRenderer"},
                      {"type": "Thunder", "fields": )" +
                   fields + "}]}");
        return *FindObject("Flash")->GetComponent<Thunder>();
    }
    // Steps `seconds`, counting the frames that start a repeat.
    int Run(Thunder& t, float seconds) {
        int repeats = 0;
        for (float s = 0; s < seconds; s += kFrame) {
            int before = t.repeatNo;
            rt.Step(kFrame);
            if (t.repeatNo > before) ++repeats;
        }
        return repeats;
    }
};

TEST_F(ThunderTest, WithNoRepeatsAFlashFadesOnceAndEnds) {
    engine::Random::InitState(7);
    // Equal limits take the chance out of the wait: it is five seconds each time.
    Thunder& t = Start(R"({"maxRepeat": 0, "minTime": 5, "maxTime": 5})");
    rt.Step(kFrame);
    EXPECT_EQ(t.sr->color.a, 0);
    // The first flash comes within about a second, without waiting for the five seconds that
    // separate the later ones.
    Run(t, 1.0f);
    ASSERT_TRUE(t.flash);
    EXPECT_NEAR(t.sr->color.a, 0.9f, 0.2f);
    EXPECT_EQ(Run(t, 0.3f), 0);
    EXPECT_FALSE(t.flash);
    EXPECT_EQ(t.sr->color.a, 0);
    // When the flash ended the wait was set to five seconds again, and less than half a second of
    // it has passed.
    EXPECT_GT(t.timer, 4.5f);
}

TEST_F(ThunderTest, OnCommandItFlashesOnlyWhenToldAndNeverRepeats) {
    engine::Random::InitState(3);
    Thunder& t = Start(R"({"flashOnCommand": true})");
    // Three seconds would be enough for a flash that came by itself.
    Run(t, 3);
    EXPECT_FALSE(t.flash);
    t.Flash();
    EXPECT_TRUE(t.flash);
    // The flash is followed for 0.4 seconds in two parts: no repeat may start in the first, and it
    // must be over after the second.
    EXPECT_EQ(Run(t, 0.2f), 0);
    Run(t, 0.2f);
    EXPECT_FALSE(t.flash);
}

TEST_F(ThunderTest, AFlashMayStrikeAgainUpToItsRepeats) {
    engine::Random::InitState(11);
    // Short waits fit many flashes into the 20 seconds of this test, which gives the random
    // repeats enough chances to occur.
    Thunder& t = Start(R"({"maxRepeat": 3, "minTime": 0.25, "maxTime": 0.5})");
    int most = 0;
    for (int i = 0; i < 40; ++i) {
        Run(t, 0.5f);
        // The highest repeat number is kept over all rounds. It proves that a repeat did happen,
        // since the upper limit alone would also hold if there were none.
        most = std::max(most, t.repeatNo);
        EXPECT_LE(t.repeatNo, 3);
    }
    EXPECT_GT(most, 0);
}

TEST_F(BackgroundTest, BubblesWithNoChanceOfSuccessStillKeepTheirTimers) {
    StartScene(CameraObject() + R"(, {"name": "Diver", "components": [{"type": "PlayerWaterBubbles",
        "fields": {"scuessRate": 0, "particle": {"template": "Prefabs/Effects/Water_Bubble"}}}]})");
    auto* b = FindObject("Diver")->GetComponent<PlayerWaterBubbles>();
    rt.Step(kFrame);
    // The objects are counted after the first step, once the scene has settled, so any growth
    // afterwards would be a bubble.
    const size_t objects = rt.world().objects().size();
    for (int i = 0; i < 180; ++i) rt.Step(kFrame);
    EXPECT_EQ(rt.world().objects().size(), objects);
    // A failed try must still wind the timer back into the range above 0 and up to spawnRate.
    // Otherwise it would stay run down and a try would be made on every frame.
    EXPECT_GT(b->timer, 0);
    EXPECT_LE(b->timer, b->spawnRate);
}

}  // namespace

namespace {

// Turns a JSON object into map properties. Booleans get the type "bool" and all else "string", so
// a pair such as "[0.5, 0]" arrives as text. The JSON object sorts its keys, so the properties
// come in alphabetical order however they were written.
engine::TiledProperties Props(const nlohmann::json& list) {
    engine::TiledProperties p;
    for (const auto& [name, value] : list.items())
        p.list.push_back({name, value.is_boolean() ? "bool" : "string", value});
    return p;
}

TEST(LevelBackgroundProperties, MapPropertiesBecomeTheLevelDataLists) {
    // Behaviour names are checked against the registered component classes, so the types must be
    // known before the properties are read.
    RegisterCoreBackgroundTypes();
    nlohmann::json fields = nlohmann::json::object();
    std::string error;
    ASSERT_TRUE(LevelBackgroundFields(Props({{"bg2", "sprites/far"},
                                             {"bg1", "sprites/near"},
                                             {"bg1Scroll", "[0.5, 0]"},
                                             {"bg1ScrollWithCamera", true},
                                             {"bg2Behaviour", "FuzzleSpaceTunnel"},
                                             {"bg2Layer", "Front"},
                                             {"facingStart", "ignored"}}),
                                      fields, error))
        << error;
    // The lists run side by side: index 0 belongs to bg1 and index 1 to bg2. A property that is
    // not given still takes up its place, with a scroll of [0, 0], false or an empty string.
    EXPECT_EQ(fields["stageBackgrounds"], nlohmann::json({"sprites/near", "sprites/far"}));
    EXPECT_EQ(fields["stageScrolling"], nlohmann::json({{0.5, 0}, {0, 0}}));
    EXPECT_EQ(fields["scrollWithCamera"], nlohmann::json({true, false}));
    EXPECT_EQ(fields["bgBehaviours"], nlohmann::json({"", "FuzzleSpaceTunnel"}));
    EXPECT_EQ(fields["bgLayers"], nlohmann::json({"", "Front"}));

    nlohmann::json none = nlohmann::json::object();
    // A map without backgrounds is no error, and its fields are left empty instead of being filled
    // with empty lists.
    EXPECT_TRUE(LevelBackgroundFields(Props({{"facingStart", "1"}}), none, error));
    EXPECT_TRUE(none.empty());
}

TEST(LevelBackgroundProperties, AFaultNamesTheProperty) {
    RegisterCoreBackgroundTypes();
    // Each row holds one fault. "0.5", for instance, reads as a number but not as a pair, and bg2
    // without bg1 leaves a gap, since layers are counted from 1.
    struct Case {
        nlohmann::json props;
        const char* message;
    } cases[] = {
        {{{"bg1", "a"}, {"bg1Scroll", "0.5"}}, "property \"bg1Scroll\": not a pair"},
        {{{"bg1", "a"}, {"bg1Scrol", "[0, 0]"}}, "property \"bg1Scrol\": no such background"},
        {{{"bg1", "a"}, {"bg1AutoScroll", "yes"}}, "property \"bg1AutoScroll\": not a bool"},
        {{{"bg1", "a"}, {"bg1Behaviour", "Nothing"}}, "no component class \"Nothing\""},
        {{{"bg2", "a"}}, "background layer 1 is missing"},
        {{{"bg1Layer", "Back"}}, "background layer 1 needs \"bg1\""},
    };
    for (const Case& c : cases) {
        nlohmann::json fields = nlohmann::json::object();
        std::string error;
        EXPECT_FALSE(LevelBackgroundFields(Props(c.props), fields, error)) << c.message;
        // The expected text need only occur within the error, which may say more around it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(LevelBackgroundProperties, TheLayersJoinTheLevelDataOfTheScene) {
    RegisterCoreBackgroundTypes();
    std::string error;
    // This scene already has a LevelData component with a field of its own, so the layers have to
    // be merged into it.
    nlohmann::json withData = {
        {"objects",
         {{{"name", "LD"},
           {"components", {{{"type", "LevelData"}, {"fields", {{"camOffset", {1, 1}}}}}}}}}}};
    ASSERT_TRUE(AddLevelBackgrounds(Props({{"bg1", "a"}}), withData, error)) << error;
    ASSERT_EQ(withData["objects"].size(), 1u);
    const nlohmann::json& f = withData["objects"][0]["components"][0]["fields"];
    // The field that was there before must survive the merge, and no second object may appear.
    EXPECT_EQ(f["camOffset"], nlohmann::json({1, 1}));
    EXPECT_EQ(f["stageBackgrounds"], nlohmann::json({"a"}));

    // With no LevelData in the scene, one object is added to carry the layers, under the fixed
    // name checked below.
    nlohmann::json without = {{"objects", nlohmann::json::array()}};
    ASSERT_TRUE(AddLevelBackgrounds(Props({{"bg1", "a"}}), without, error));
    ASSERT_EQ(without["objects"].size(), 1u);
    EXPECT_EQ(without["objects"][0]["name"], kMapLevelDataName);
}

}  // namespace
