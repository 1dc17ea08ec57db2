// Group layers and `parent` properties nest a map's objects without moving them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"

using namespace engine;

namespace {

// Takes a map written as text through parsing, conversion and loading, then inspects the resulting
// object tree. The helpers write pixels with y down, while the checks read world units with y up.
class TiledParentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loader refuses component classes it doesn't know, so registration comes before any
        // load.
        RegisterPhysicsTypes();
        Resources::SetRoot(FZ_SOURCE_DIR "/tests/fixtures");
    }
    void TearDown() override {
        for (GameObject* r : roots) rt.world().Destroy(r);
        rt.world().FlushDestroyed();
        Resources::SetRoot(FZ_ASSETS_DIR);
    }

    // A 10 x 10 map of 32-pixel tiles (one unit each) with the given layers.
    static std::string Map(const std::string& layers) {
        return R"({"orientation": "orthogonal", "width": 10, "height": 10, "tilewidth": 32,
                   "tileheight": 32, "layers": [)" +
               layers + "]}";
    }
    // A one-tile square. x and y give its top left corner, but the object sits at its centre:
    // Box(2, 128, 160) covers 4 to 5 units across and 5 to 6 down, so it ends up at (4.5, 10 -
    // 5.5) = (4.5, 4.5). props is empty or a comma-separated list.
    static std::string Box(int id, float x, float y, const std::string& props = "") {
        return R"({"id": )" + std::to_string(id) + R"(, "name": "Box)" + std::to_string(id) +
               R"(", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
               R"(, "width": 32, "height": 32, "properties": [)" + props + "]}";
    }
    // The type matters: a "parent" property of type "int" is refused even if an object has that
    // id.
    static std::string ParentOf(int id) {
        return R"({"name": "parent", "type": "object", "value": )" + std::to_string(id) + "}";
    }

    // Stops at the first stage that fails and leaves its message in err. Only the last stage is
    // given roots, so a map refused earlier builds nothing.
    bool Load(const std::string& text, std::string& err) {
        TiledMap map;
        nlohmann::json doc;
        return TiledMap::Parse(text, "parents.tmj", map, err) &&
               TiledMapToScene(map, "", rt.loader(), doc, err) &&
               rt.loader().LoadJson(doc, map.label, rt.world().activeScene(), roots, err);
    }

    // The loaded object of that name, wherever it sits.
    GameObject* Named(const std::string& name) {
        // Holds the transforms still to visit. The first match wins, so the names looked up have
        // to be unique in the map; without a match the result is null, which ExpectAt reports.
        std::vector<Transform*> open;
        for (GameObject* r : roots) open.push_back(&r->transform());
        while (!open.empty()) {
            Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().name == name) return &t->gameObject();
            for (Transform* c : t->children()) open.push_back(c);
        }
        return nullptr;
    }

    Runtime rt;
    std::vector<GameObject*> roots;
};

// Compares world positions, which nesting must not change, and takes "(root)" to mean no parent.
// The tolerance covers float rounding through turned and scaled parents. A null object ends this
// helper, not the test that called it.
void ExpectAt(GameObject* go, float x, float y, const char* parent) {
    ASSERT_NE(go, nullptr);
    Vector3 p = go->transform().position();
    EXPECT_NEAR(p.x, x, 1e-4) << go->name;
    EXPECT_NEAR(p.y, y, 1e-4) << go->name;
    Transform* up = go->transform().parent();
    EXPECT_EQ(up ? up->gameObject().name : std::string("(root)"), parent) << go->name;
}

// The parent properties form one chain, Box1, Box2, Turned, Box3, which crosses layers and doesn't
// follow file order: Box3 names object 4 before that object appears.
TEST_F(TiledParentsTest, GroupsAndParentPropertiesNestObjectsWhereTheMapPutsThem) {
    // One cell for each of the 10 x 10 tiles, all 0, which is Tiled's value for an empty cell.
    std::string cells = "0";
    for (int i = 1; i < 100; ++i) cells += ",0";
    // In Tiled's pixels, y down from the top of a 320-pixel map; a unit is 32 pixels.
    std::string text = Map(
        R"({"type": "group", "name": "Stage", "offsetx": 64, "offsety": 32,
            "properties": [{"name": "tag", "type": "string", "value": "Stage"}], "layers": [
              {"type": "tilelayer", "name": "Collide", "width": 10, "height": 10, "data": [)" +
        cells + R"(]},
              {"type": "group", "name": "Inner", "layers": [
                {"type": "objectgroup", "name": "things", "objects": [)" +
        Box(1, 32, 32) + R"(]}]}]},
           {"type": "objectgroup", "name": "loose", "objects": [)" +
        Box(2, 128, 160, ParentOf(1)) + "," + Box(3, 0, 0, ParentOf(4)) + "," +
        R"({"id": 4, "name": "Turned", "class": "Turned", "point": true, "x": 160, "y": 160,
            "properties": [)" + ParentOf(2) + "]}]}");
    std::string err;
    ASSERT_TRUE(Load(text, err)) << err;
    // An offset of 64 right and 32 down is 2 units and -1. Inner and Collide add none of their
    // own, so they share that place.
    ExpectAt(Named("Stage"), 2, -1, "(root)");
    EXPECT_EQ(Named("Stage")->tag, "Stage");
    ExpectAt(Named("Inner"), 2, -1, "Stage");
    ExpectAt(Named("Collide"), 2, -1, "Stage");  // the tiles' corner, moved with the group
    ExpectAt(Named("Box1"), 1.5f, 8.5f, "Inner");
    ExpectAt(Named("Box2"), 4.5f, 4.5f, "Box1");
    ExpectAt(Named("Turned"), 5, 5, "Box2");
    // Under a parent turned a quarter and scaled twice: its local offset says so, its world
    // position does not.
    ExpectAt(Named("Box3"), 0.5f, 9.5f, "Turned");
    // From Turned at (5, 5) to Box3 at (0.5, 9.5) is (-4.5, 4.5). Undoing the quarter turn gives
    // (4.5, 4.5), and halving for the scale gives 2.25 each way.
    Vector3 local = Named("Box3")->transform().localPosition();
    EXPECT_NEAR(local.x, 2.25f, 1e-4);
    EXPECT_NEAR(local.y, 2.25f, 1e-4);
}

TEST_F(TiledParentsTest, ParentsThatLeadNowhereOrRoundInALoopRefuseTheMap) {
    struct Case {
        const char* what;
        std::string objects;
        const char* expect;
    };
    // In "a loop beside the start", object 1 leads into the loop of 2 and 3 without being part of
    // it, and the error names object 2, not the one the chain began with.
    const Case cases[] = {
        {"no such object", Box(1, 0, 0, ParentOf(9)),
         "object 1 \"Box1\": property \"parent\": object 9 is not in this map"},
        {"itself", Box(1, 0, 0, ParentOf(1)),
         "object 1 \"Box1\": property \"parent\": an object can't be its own parent"},
        {"a loop of three",
         Box(1, 0, 0, ParentOf(2)) + "," + Box(2, 0, 0, ParentOf(3)) + "," + Box(3, 0, 0, ParentOf(1)),
         "property \"parent\": the parents go round in a loop"},
        {"a loop beside the start",
         Box(1, 0, 0, ParentOf(2)) + "," + Box(2, 0, 0, ParentOf(3)) + "," + Box(3, 0, 0, ParentOf(2)),
         "object 2 \"Box2\": property \"parent\": the parents go round in a loop"},
        {"not an object property",
         Box(1, 0, 0, R"({"name": "parent", "type": "int", "value": 2})") + "," + Box(2, 0, 0),
         "property \"parent\" must be an object property"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        EXPECT_FALSE(Load(Map(R"({"type": "objectgroup", "name": "o", "objects": [)" + c.objects + "]}"), err));
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        // Searching from position 0, rfind can match only at the very start, so the line has to
        // begin with the file name.
        EXPECT_EQ(err.rfind("parents.tmj: ", 0), 0u) << err;
        EXPECT_TRUE(roots.empty());
    }
}

}  // namespace
