// Tiled maps into levels: what each layer and object becomes, and the messages for bad maps.
#include <nlohmann/json.hpp>

#include "engine/physics/tilemap_collider_2d.h"
#include "engine/render/tilemap.h"
#include "engine/scene/tiled_level.h"
#include "text/register_text_types.h"
#include "world_fixture.h"

namespace hero_test {
namespace {

using nlohmann::json;

// A map two tiles high and three wide with one embedded tileset.
json SmallMap() {
    // Cells run row by row from the top: the upper row is 0, 0, 3 and the lower row 1, 2, 2, where
    // 0 is an empty cell and the ids count from firstgid 1. The refusal cases reach into this
    // document by position (layers[1] is Things; its objects 0, 1 and 2 are Hero, Ramp and Goal),
    // so reordering layers, objects or properties would make those cases damage the wrong thing.
    return json::parse(R"({
      "orientation": "orthogonal", "width": 3, "height": 2, "tilewidth": 16, "tileheight": 16,
      "infinite": false,
      "tilesets": [{"firstgid": 1, "name": "tiles", "tilecount": 8,
                    "properties": [{"name": "sheet", "type": "string", "value": "sprites/tiles/tiles"}]}],
      "layers": [
        {"type": "tilelayer", "name": "Collide", "width": 3, "height": 2, "data": [0, 0, 3, 1, 2, 2]},
        {"type": "objectgroup", "name": "Things", "objects": [
          {"id": 7, "name": "Hero", "type": "Player", "x": 8, "y": 16, "point": true,
           "properties": [{"name": "walkSpeed", "type": "float", "value": 2.5},
                          {"name": "Player.facing", "type": "float", "value": -1}]},
          {"id": 8, "name": "Ramp", "x": 0, "y": 32, "polygon": [{"x": 0, "y": 0}, {"x": 32, "y": -32}, {"x": 32, "y": 0}],
           "properties": [{"name": "layer", "type": "string", "value": "Slopes"}]},
          {"id": 9, "name": "Goal", "x": 32, "y": 0, "width": 16, "height": 32,
           "properties": [{"name": "tag", "type": "string", "value": "Win Zone"},
                          {"name": "trigger", "type": "bool", "value": true}]}
        ]}
      ]})");
}

class TiledLevelTest : public WorldTest {
  protected:
    // Goes through three stages, from text to map, map to scene JSON and scene to objects, and
    // stops at the first that fails, leaving its message in error. The document is dumped to text
    // first so that Parse reads it as it would a file's contents. The label small.tmj is what the
    // expected messages start with.
    bool Build(const json& doc, std::vector<engine::GameObject*>& roots, std::string& error) {
        engine::TiledMap map;
        if (!engine::TiledMap::Parse(doc.dump(), "small.tmj", map, error)) return false;
        json scene;
        if (!engine::TiledMapToScene(map, "levels", rt.loader(), scene, error)) return false;
        return rt.loader().LoadJson(scene, map.label, rt.world().activeScene(), roots, error);
    }
    // Looks only through the roots themselves, not their children, and gives the first match or
    // null, so callers assert on the result before using it.
    static engine::GameObject* Named(const std::vector<engine::GameObject*>& roots,
                                     const std::string& name) {
        for (engine::GameObject* go : roots)
            if (go->name == name) return go;
        return nullptr;
    }
};

TEST_F(TiledLevelTest, LayersAndObjectsBecomeTilemapsCollidersAndTemplateCopies) {
    std::vector<engine::GameObject*> roots;
    std::string error;
    ASSERT_TRUE(Build(SmallMap(), roots, error)) << error;

    engine::GameObject* ground = Named(roots, "Collide");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->layer(), engine::Layers::NameToLayer("Collide"));
    auto* cells = ground->GetComponent<engine::TilemapCollider2D>();
    ASSERT_NE(cells, nullptr);
    // Tiled's top row is the collider's row 1.
    EXPECT_TRUE(cells->IsSolid(0, 0));
    // Column 2 of the upper row holds id 3, so it is solid; column 0 of that row holds 0, so it is
    // not.
    EXPECT_TRUE(cells->IsSolid(2, 1));
    EXPECT_FALSE(cells->IsSolid(0, 1));
    // A 16 pixel tile comes out as half a unit, so 32 pixels make one unit. The positions and
    // sizes below follow from that.
    EXPECT_EQ(cells->cellSize(), Vector2(0.5f, 0.5f));
    auto* tiles = ground->GetComponent<engine::Tilemap>();
    ASSERT_NE(tiles, nullptr);
    // The lower row comes first and each id drops by firstgid: 1, 2, 2 become 0, 1, 1, then 0, 0,
    // 3 become -1, -1, 2, with -1 for an empty cell.
    EXPECT_EQ(tiles->tiles, (std::vector<int>{0, 1, 1, -1, -1, 2}));

    engine::GameObject* hero = Named(roots, "Hero");
    ASSERT_NE(hero, nullptr);
    Player* p = hero->GetComponent<Player>();
    ASSERT_NE(p, nullptr);
    // The property was written with the bare field name and the next one as Player.facing; both
    // forms must reach the same component.
    EXPECT_FLOAT_EQ(p->walkSpeed, 2.5f);
    EXPECT_FLOAT_EQ(p->facing, -1);
    // Map y grows downward from the top and world y upward from the bottom: x is 8 / 32 = 0.25 and
    // y is (32 - 16) / 32 = 0.5.
    EXPECT_EQ(Vector2(hero->transform().position()), Vector2(0.25f, 0.5f));

    engine::GameObject* ramp = Named(roots, "Ramp");
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->layer(), engine::Layers::NameToLayer("Slopes"));
    auto* poly = ramp->GetComponent<engine::PolygonCollider2D>();
    ASSERT_NE(poly, nullptr);
    // Points stay relative to the object and only y is flipped, so (32, -32) in pixels becomes (1,
    // 1).
    EXPECT_EQ(poly->points()[1], Vector2(1, 1));

    engine::GameObject* goal = Named(roots, "Goal");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->tag, "Win Zone");
    EXPECT_EQ(goal->layer(), 0);  // triggers stay off the solid layers
    auto* box = goal->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size(), Vector2(0.5f, 1));
    // A map rectangle is placed by its top left corner, the object by its centre: pixels (32 + 8,
    // 0 + 16) give x 40 / 32 = 1.25 and y (32 - 16) / 32 = 0.5.
    EXPECT_EQ(Vector2(goal->transform().position()), Vector2(1.25f, 0.5f));
}

TEST_F(TiledLevelTest, BadMapsAreRefusedWithTheFileAndThePlace) {
    struct Case {
        const char* what;
        std::function<void(json&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"infinite", [](json& m) { m["infinite"] = true; }, "small.tmj: map: infinite maps"},
        {"short data",
         [](json& m) {
             // Two entries against the layer's 3 x 2 = 6 cells.
             m["layers"][0]["data"] = {1, 2};
         },
         "small.tmj: layers[0] \"Collide\": \"data\" has 2 cells, expected 6"},
        {"a tile id that is none",
         [](json& m) {
             // Six entries, so the count is right and only the negative id can be the reason for
             // refusal.
             m["layers"][0]["data"] = {1, 0, 0, 0, 0, -2};
         },
         "small.tmj: layers[0] \"Collide\": tile ids must be whole numbers from 0"},
        {"a list among the tile ids",
         [](json& m) {
             // Again six entries; the nested list is not a number and 1.5 is not whole.
             m["layers"][0]["data"] = json::parse(R"([1, 0, [2], 0, 0, 1.5])");
         },
         "small.tmj: layers[0] \"Collide\": tile ids must be whole numbers from 0"},
        {"data not a list", [](json& m) { m["layers"][0]["data"] = "1,2"; },
         "small.tmj: layers[0] \"Collide\": missing \"data\" list"},
        {"unknown class", [](json& m) { m["layers"][1]["objects"][0]["type"] = "Nope"; },
         "small.tmj: layer \"Things\" object 7 \"Hero\": class \"Nope\""},
        {"unknown field",
         [](json& m) { m["layers"][1]["objects"][0]["properties"][0]["name"] = "wakSpeed"; },
         "small.tmj: layer \"Things\" object 7 \"Hero\": property \"wakSpeed\": no component"},
        {"unknown layer",
         [](json& m) { m["layers"][1]["objects"][1]["properties"][0]["value"] = "Slops"; },
         "small.tmj: layer \"Things\" object 8 \"Ramp\": unknown object layer \"Slops\""},
        {"bad value",
         [](json& m) { m["layers"][1]["objects"][0]["properties"][0]["value"] = "fast"; },
         "small.tmj"},
        {"point not a bool", [](json& m) { m["layers"][1]["objects"][0]["point"] = "yes"; },
         "small.tmj: layers[1] \"Things\" objects[0] \"Hero\": \"point\" must be true or false"},
        {"rotation", [](json& m) { m["layers"][1]["objects"][2]["rotation"] = 45; },
         "small.tmj: layer \"Things\" object 9 \"Goal\": rotated objects are not supported"},
        {"two tilesets",
         [](json& m) {
             // The first tileset covers ids 1 to 8, so id 9 belongs to the new one while the
             // layer's other cells still use the first.
             m["tilesets"].push_back({{"firstgid", 9}, {"name", "more"}});
             m["layers"][0]["data"][0] = 9;
         },
         "small.tmj: layer \"Collide\": a tile layer draws from one tileset"},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so one case's damage can't cause the next one's refusal.
        json doc = SmallMap();
        c.change(doc);
        std::vector<engine::GameObject*> roots;
        std::string error;
        EXPECT_FALSE(Build(doc, roots, error)) << c.what;
        // The expected text need only occur somewhere in the message, which lets a case give just
        // its opening words.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
        // A refused map must also hand back no objects, whichever stage refused it.
        EXPECT_TRUE(roots.empty()) << c.what;
    }
    std::string error;
    engine::TiledMap map;
    // Build takes a document that is already parsed and so always dumps valid JSON; broken text
    // has to go to Parse directly.
    EXPECT_FALSE(engine::TiledMap::Parse("{ not json", "broken.tmj", map, error));
    EXPECT_EQ(error, "broken.tmj: not valid JSON");
}

TEST_F(TiledLevelTest, ASceneNameFindsItsLevel) {
    // The WorldTest constructor does not make this call, so it has to come before the level is
    // loaded.
    RegisterTextTypes();  // the level's HUD
    std::string file = engine::TiledLevelForScene("first_steps");
    ASSERT_FALSE(file.empty());
    std::vector<engine::GameObject*> roots;
    engine::TiledMap map;
    std::string error;
    EXPECT_TRUE(
        engine::LoadTiledLevel(file, rt.loader(), rt.world().activeScene(), roots, map, error))
        << error;
    EXPECT_FALSE(roots.empty());
    // A name without a level gives an empty string instead of an error, and so does a name that
    // climbs out of the folder with "..".
    EXPECT_EQ(engine::TiledLevelForScene("No Such Level"), "");
    EXPECT_EQ(engine::TiledLevelForScene("../Prefabs/Player"), "");
}

TEST_F(TiledLevelTest, AMissingOrOutsideFileIsRefused) {
    engine::TiledMap map;
    std::string mapDir, error;
    EXPECT_FALSE(engine::ReadTiledMap("/nonexistent/level.tmj", map, mapDir, error));
    EXPECT_EQ(error, "/nonexistent/level.tmj: cannot be read");
}

}  // namespace
}  // namespace hero_test
