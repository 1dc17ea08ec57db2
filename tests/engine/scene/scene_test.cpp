/*
 * Exercises the loading of scenes, templates and Tiled maps, both by scene name and by handing
 * text straight to the loader. The fixture registers one component, Marker, whose labels tell
 * which objects exist and which have woken. A load by name either finishes at once with
 * LoadSceneNow or is queued with LoadSceneAsync and carried forward by rt.Step(). Refused text
 * must give false and one error line, and the tests that feed in many texts check or clear the
 * world between cases. Small generators write the very deep input that would be unreadable as a
 * literal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/tiled_level.h"
#include "engine/scene/tiled_map.h"

using namespace engine;

namespace {

// Labels in the order their components woke. Being global it outlives each test, so SetUp empties
// it.
std::vector<std::string> gAwake;

// A probe component whose fields the loader fills from JSON. They have to be set before Awake
// runs, since Awake records the label and acts on survive.
class Marker : public Component {
public:
    std::string label;
    bool survive = false;
    float speed = 1;
    int count = 0;
    // Written in a scene as {"ref": id} and resolved to the object with that id; an id that no
    // object carries fails the load.
    Ref<GameObject> peer;
    void Awake() override {
        gAwake.push_back(label);
        // Keeps the object when a later load replaces its scene, which is why "keeper" stays in
        // the label lists.
        if (survive) DontDestroyOnLoad(&gameObject());
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names given here are the keys a scene may use in a Marker's fields; another key,
        // such as "sped", is refused.
        TypeRegistry::Get()
            .Register<Marker>("Marker")
            .Field("label", &Marker::label)
            .Field("survive", &Marker::survive)
            .Field("speed", &Marker::speed)
            .Field("count", &Marker::count)
            .Field("peer", &Marker::peer);
        // The root is shared by the whole process, so TearDown points it back at the usual assets
        // for the tests that follow.
        Resources::SetRoot(FZ_SOURCE_DIR "/tests/fixtures");
        gAwake.clear();
    }
    void TearDown() override { Resources::SetRoot(FZ_ASSETS_DIR); }

    // Reads the Markers in the order the world returns them. The tests compare whole lists, so a
    // leftover object and a changed order both fail.
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (Marker* m : rt.world().FindObjectsOfType<Marker>()) out.push_back(m->label);
        return out;
    }

    // googletest builds a new fixture object for each test, so each one starts with its own
    // runtime.
    Runtime rt;
};

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsSurvivors) {
    std::string err;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("First", err)) << err;
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "First");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"keeper", "first"}));
    Marker* first = rt.world().Find("Local")->GetComponent<Marker>();
    EXPECT_EQ(first->peer.get(), rt.world().Find("Keeper"));
    EXPECT_EQ(first->transform().position(), Vector3(1, 2, 0));
    // Taken while the object lives: after the next load the plain pointer would dangle, while a
    // Ref turns false once its object is gone.
    Ref<Marker> firstRef = first;

    std::vector<std::string> loaded;
    rt.scenes().AddSceneLoadedListener([&](const Scene& s) { loaded.push_back(s.name); });
    auto op = rt.scenes().LoadSceneAsync("Second");
    // The call only queues the load. The single step that follows builds and activates this small
    // scene.
    EXPECT_FALSE(op->isDone());
    rt.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(loaded, std::vector<std::string>{"Second"});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"keeper", "second", "override"}));
    GameObject* fromTemplate = rt.world().Find("FromTemplate");
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->tag, "Player");
    EXPECT_EQ(fromTemplate->transform().position(), Vector3(5, 0, 0));
    EXPECT_FALSE(firstRef) << "objects of the unloaded scene are gone";
}

TEST_F(SceneTest, HeldLoadWaitsAtNinetyPercentAndDoesNotBlockAnother) {
    std::string err;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("First", err)) << err;
    auto held = rt.scenes().LoadSceneAsync("Second");
    // Holding a load lets it build but not replace the showing scene, so progress stops at 0.9
    // however many frames run.
    held->allowSceneActivation = false;
    rt.Run(3);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "First");
    // The two entries are keeper and first, both woken by loading First.
    EXPECT_TRUE(gAwake.size() == 2) << "a held scene is built but not woken";

    auto other = rt.scenes().LoadSceneAsync("Third");
    rt.Step();
    EXPECT_TRUE(other->isDone());
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "Third");

    // Once released, the next step activates Second, which now replaces Third rather than First;
    // keeper outlasts both changes.
    held->allowSceneActivation = true;
    rt.Step();
    EXPECT_TRUE(held->isDone());
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "Second");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"keeper", "second", "override"}));
}

// A scene too big for one frame is built a share of its objects each end of frame: nothing of
// it wakes before all of it does, its references across the slices hold, and the number of
// frames depends on the file alone. A held build under way never delays a load that may
// activate, and one still unfinished when the run ends leaves nothing behind.
TEST_F(SceneTest, ABigSceneIsBuiltOverSeveralFramesAndWakesWhole) {
    std::string err;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("First", err)) << err;
    // Loading First has already woken its own markers, and the checks below must count only those
    // of Crowd.
    gAwake.clear();
    auto op = rt.scenes().LoadSceneAsync("Crowd");
    rt.Step();
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.0f);
    // A load that is built but not activated stands at 0.9, so one still being built has to stay
    // below that.
    EXPECT_LT(op->progress(), 0.9f);
    EXPECT_TRUE(gAwake.empty());
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "First");
    // Starts at 1 for the step already made above. The limit of 100 ends the loop if the load
    // never finishes, and the assertion after it reports that. The expected total is 1 + 60 / 20 +
    // 60 / 20 = 7.
    int frames = 1;
    while (!op->isDone() && frames < 100) {
        rt.Step();
        ++frames;
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed()) << op->error();
    // The file, then 60 objects and 60 field lists, at 20 a frame.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(gAwake.size(), 60u);
    // With 20 objects a frame, Crowd 0 and Crowd 59 are built in different frames, so this
    // reference can be resolved only after the last objects exist.
    Marker* first = rt.world().Find("Crowd 0")->GetComponent<Marker>();
    EXPECT_EQ(first->peer.get(), rt.world().Find("Crowd 59"));

    auto held = rt.scenes().LoadSceneAsync("Crowd");
    held->allowSceneActivation = false;
    // One step gets the held build under way without finishing it; Third must still complete
    // within the next one.
    rt.Step();
    auto other = rt.scenes().LoadSceneAsync("Third");
    rt.Step();
    EXPECT_TRUE(other->isDone()) << "the held build went first";
    EXPECT_FALSE(held->isDone());
}

// A load is all or nothing. The cases range from broken syntax to well-formed text with a wrong
// name, type or reference, and some go wrong only deep inside an otherwise good object, where
// something half-built could be left behind.
TEST_F(SceneTest, BadFilesAreRejectedWholeWithOneLine) {
    struct Case {
        const char* json;
        const char* expect;  // part of the error line
    };
    // 1e999 in the last case is too large for a double, so the JSON parser itself refuses it; the
    // line expected there has no line number, unlike that of the first case.
    const Case cases[] = {
        {R"({"objects": [ {"name": "A",, } ]})", "bad.json:1: not valid JSON"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "object \"A\": unknown component class \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Marker", "fields": {"sped": 2}}]}]})", "field sped: no such field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Marker", "fields": {"speed": "fast"}}]}]})", "field speed: expected a number"},
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Marker", "fields": {"peer": {"ref": 9}}}]}]})", "field peer: dangling reference to id 9"},
        {R"({"objects": [{"name": "A", "template": "Prefabs/Missing"}]})", "Prefabs/Missing.json"},
        {R"({"objects": [{"name": "A", "wat": 1}]})", "unknown key \"wat\""},
        {R"({"things": []})", "expected an object with an \"objects\" list"},
        {R"({"objects": [{"name": ["A"]}]})", "missing \"name\""},
        {R"({"objects": [{"name": "A", "position": [1e999, 0]}]})", "bad.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        // Counted anew for each case, so that one leaving objects behind doesn't make the later
        // ones fail too.
        size_t before = rt.world().objects().size();
        std::vector<GameObject*> roots;
        std::string err;
        EXPECT_FALSE(rt.loader().LoadText(c.json, "bad.json", rt.world().activeScene(), roots, err)) << c.json;
        EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos);
        EXPECT_TRUE(roots.empty());
        EXPECT_EQ(rt.world().objects().size(), before) << "nothing half-loaded: " << c.json;
    }
    EXPECT_TRUE(gAwake.empty());
}

TEST_F(SceneTest, FailedAsyncLoadKeepsTheShowingScene) {
    std::string err;
    ASSERT_TRUE(rt.scenes().LoadSceneNow("First", err)) << err;
    // Created after First has loaded, so the count covers the failing load alone.
    LogCapture log;
    auto op = rt.scenes().LoadSceneAsync("DoesNotExist");
    rt.Step();
    // A failed load still counts as done, so code that waits on isDone() comes to an end; failed()
    // tells the two outcomes apart.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "First");
}

TEST_F(SceneTest, ATiledLevelLoadsByItsSceneName) {
    EXPECT_TRUE(rt.scenes().SceneExists("Tiny"));
    // Scenes are asked for by bare name, and one that climbs out with ".." doesn't count as
    // existing.
    EXPECT_FALSE(rt.scenes().SceneExists("../levels/Tiny"));
    auto op = rt.scenes().LoadSceneAsync("Tiny");
    rt.Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed()) << op->error();
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "Tiny");
    EXPECT_EQ(Labels(), std::vector<std::string>{"from the map"});
}

TEST_F(SceneTest, TemplatesLoadOnceAndStayInactive) {
    std::string err;
    GameObject* a = rt.loader().Template("Prefabs/Marked", err);
    GameObject* b = rt.loader().Template("Prefabs/Marked", err);
    ASSERT_NE(a, nullptr) << err;
    // The second call hands back the same object, so anyone who changes a template changes it for
    // later users as well.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_TRUE(gAwake.empty());
    EXPECT_EQ(rt.world().FindObjectOfType<Marker>(true), nullptr) << "templates aren't in the scene";
    // A path that leads out of the assets gives null and an error that says so.
    EXPECT_EQ(rt.loader().Template("../etc/passwd", err), nullptr);
    EXPECT_NE(err.find("leaves assets"), std::string::npos) << err;
}

// `depth` objects, each the only child of the one before.
std::string NestedScene(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        // Each turn opens a list and an object and leaves both open for the next. Depth 2 gives
        // {"objects": [{"name": "N", "children": [{"name": "N"}]}]}, where the last brace closes
        // the outermost object.
        open += std::string(i == 0 ? R"({"objects": [)" : R"(, "children": [)") + R"({"name": "N")";
        close += "}]";
    }
    return open + close + "}";
}

// A map whose one layer sits inside `depth` group layers (`depth` 0: no group).
std::string NestedMap(int depth, const std::string& mapFields = "") {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        // Every group adds two JSON levels, its object and its layers list, around the single tile
        // layer.
        open += R"({"type": "group", "name": "g", "layers": [)";
        close += "]}";
    }
    // mapFields lands in the middle of the object, so it has to start with a comma unless it is
    // empty.
    return R"({"orientation": "orthogonal", "width": 1, "height": 1, "tilewidth": 16,
              "tileheight": 16)" + mapFields + R"(, "layers": [)" + open +
           R"({"type": "tilelayer", "name": "t", "width": 1, "height": 1, "data": [0]})" + close +
           "]}";
}

// Nested('[', ']', 3) gives [[[]]].
std::string Nested(char openChar, char closeChar, int depth) {
    return std::string(static_cast<size_t>(depth), openChar) + std::string(static_cast<size_t>(depth), closeChar);
}

// Two limits are at work: 256 for nested children or group layers, and 1024 for JSON levels of any
// kind. A scene of depth n has 2n + 1 JSON levels, so 257 objects make 515 and meet the first
// limit, while 20,000 make 40,001 and meet the second.
TEST_F(SceneTest, NestingBeyondTheLimitIsRefusedWithOneLine) {
    struct Case {
        const char* what;
        std::string text;
        bool map;             // a Tiled map, else a scene
        const char* expect;   // part of the error line; null: it loads
    };
    const Case cases[] = {
        {"scene at the limit", NestedScene(SceneLoader::kMaxDepth), false, nullptr},
        {"scene one deeper", NestedScene(SceneLoader::kMaxDepth + 1), false,
         "deep.json: children nested deeper than 256"},
        {"scene 20,000 deep", NestedScene(20000), false, "deep.json: nested deeper than 1024 levels"},
        {"deep field value",
         R"({"objects": [{"name": "A", "components": [{"type": "Marker", "fields": {"speed": )" +
             Nested('[', ']', 100000) + "}}]}]}",
         false, "deep.json: nested deeper than 1024 levels"},
        {"map at the limit", NestedMap(TiledMap::kMaxGroupDepth), true, nullptr},
        {"map one deeper", NestedMap(TiledMap::kMaxGroupDepth + 1), true,
         "group layers nested deeper than 256"},
        {"map 10,000 deep", NestedMap(10000), true, "deep.tmj: nested deeper than 1024 levels"},
        {"deep property value",
         NestedMap(0, R"(, "properties": [{"name": "p", "value": )" + Nested('{', '}', 1) +
                          Nested('[', ']', 50000) + "}]"),
         true, "deep.tmj: nested deeper than 1024 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        bool ok;
        if (c.map) {
            TiledMap map;
            ok = TiledMap::Parse(c.text, "deep.tmj", map, err);
        } else {
            std::vector<GameObject*> roots;
            ok = rt.loader().LoadText(c.text, "deep.json", rt.world().activeScene(), roots, err);
            // A case that loads leaves its objects in the world, so they are removed before the
            // next one starts. After a refusal roots is empty and the loop does nothing.
            for (GameObject* r : roots) rt.world().Destroy(r);
            rt.world().FlushDestroyed();
        }
        EXPECT_EQ(ok, c.expect == nullptr) << err;
        if (c.expect) {
            EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        }
    }
}

TEST_F(SceneTest, SizesAndNumbersBeyondWhatTheGameHoldsAreRefused) {
    struct Case {
        const char* what;
        std::string text;
        bool map;
        const char* expect;
    };
    auto scene = [](const std::string& object) { return R"({"objects": [)" + object + "]}"; };
    // Puts a Marker with the given fields on the only object of a scene, so a case shows just the
    // value under test.
    auto marker = [&](const std::string& fields) {
        return scene(R"({"name": "A", "components": [{"type": "Marker", "fields": )" + fields + "}]}");
    };
    // more goes in before the closing brace and has to bring its own leading comma. Left out, the
    // map has no layers, which is why 4096 x 4096 passes: the cell limit applies to a layer, not
    // to the map.
    auto map = [](int w, int h, const std::string& more = "") {
        return R"({"orientation": "orthogonal", "width": )" + std::to_string(w) +
               R"(, "height": )" + std::to_string(h) + R"(, "tilewidth": 16, "tileheight": 16)" +
               more + "}";
    };
    // The values sit just past a limit or just inside it. 1e39 fits a double but not a float,
    // while 3.4e38 is still below the largest float. 7.0 is accepted for an int because it is
    // whole. A layer of 2048 x 2049 has 4,196,352 cells, over the 4,194,304 allowed, although
    // neither side passes 4096; 4096 x 1025 has 4,198,400.
    const Case cases[] = {
        {"position 1e39", scene(R"({"name": "A", "position": [1e39, 0, 0]})"), false,
         "position: number is not a finite float"},
        {"float field -1e39", marker(R"({"speed": -1e39})"), false, "number is not a finite float"},
        {"largest float", marker(R"({"speed": 3.4e38})"), false, nullptr},
        {"int field 1e10", marker(R"({"count": 10000000000})"), false, "integer out of range"},
        {"int field 1e30 as a float", marker(R"({"count": 1e30})"), false, "integer out of range"},
        {"int field 7.0", marker(R"({"count": 7.0})"), false, nullptr},
        {"map 1e6 x 1e6", map(1000000, 1000000), true,
         "small.tmj: map: 1000000 x 1000000 tiles is larger than 4096 a side"},
        {"map 4096 x 4096", map(4096, 4096), true, nullptr},
        {"layer 5000 wide",
         map(1, 1,
             R"(, "layers": [{"type": "tilelayer", "name": "t", "width": 5000, "height": 1, "data": []}])"),
         true, "small.tmj: layers[0] \"t\": 5000 x 1 tiles is larger than 4096 a side"},
        // A layer the tile map could not hold is refused here, in one line, before any cell.
        {"layer 2048 x 2049",
         map(2048, 2049,
             R"(, "layers": [{"type": "tilelayer", "name": "t", "width": 2048, "height": 2049, "data": []}])"),
         true,
         "small.tmj: layers[0] \"t\": 2048 x 2049 tiles is more than a tile layer holds (4194304"},
        {"layer 4096 x 1025",
         map(4096, 1025,
             R"(, "layers": [{"type": "tilelayer", "name": "t", "width": 4096, "height": 1025, "data": []}])"),
         true, "4096 x 1025 tiles is more than a tile layer holds"},
        {"tile 1e9 pixels wide",
         R"({"orientation": "orthogonal", "width": 1, "height": 1, "tilewidth": 1000000000, "tileheight": 16})",
         true, "tile width and height must be 1 to 4096"},
        {"object x 1e39",
         map(1, 1,
             R"(, "layers": [{"type": "objectgroup", "name": "o", "objects": [{"id": 1, "x": 1e39}]}])"),
         true, "\"x\" must be a number"},
        {"pixelsPerUnit 1e38",
         map(1, 1,
             R"(, "properties": [{"name": "pixelsPerUnit", "type": "float", "value": 1e38}])"),
         true, "\"pixelsPerUnit\" must be a number from 0.01 to 4096"},
        {"pixelsPerUnit 0",
         map(1, 1, R"(, "properties": [{"name": "pixelsPerUnit", "type": "float", "value": 0}])"),
         true, "\"pixelsPerUnit\" must be a number from 0.01 to 4096"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err;
        std::vector<GameObject*> roots;
        bool ok;
        if (c.map) {
            TiledMap parsed;
            nlohmann::json doc;
            // Either stage may refuse the map, and && stops at the first that does, so err holds
            // that stage's line. No objects are built from a map here, so roots stays empty.
            ok = TiledMap::Parse(c.text, "small.tmj", parsed, err) &&
                 TiledMapToScene(parsed, "", rt.loader(), doc, err);
        } else {
            ok = rt.loader().LoadText(c.text, "big.json", rt.world().activeScene(), roots, err);
        }
        EXPECT_EQ(ok, c.expect == nullptr) << err;
        if (c.expect) {
            EXPECT_NE(err.find(c.expect), std::string::npos) << err;
        }
        for (GameObject* r : roots) rt.world().Destroy(r);
        rt.world().FlushDestroyed();
    }
}

TEST_F(SceneTest, ErrorLinesQuoteDamagedTextEscapedAndShort) {
    // The doubled backslashes write JSON escapes, which the parser turns into a real newline and a
    // control character. The 1 << 20 letters after them make the key over a million characters
    // long.
    std::string key = "bad\\nkey\\u0001" + std::string(1 << 20, 'k');
    std::vector<GameObject*> roots;
    std::string err;
    EXPECT_FALSE(rt.loader().LoadText(R"({"objects": [{"name": "A", ")" + key + R"(": 1}]})",
                                      "bad.json", rt.world().activeScene(), roots, err));
    // The message has to show the two characters as visible escapes again, otherwise the newline
    // would split the error line.
    EXPECT_NE(err.find("bad.json: object \"A\": unknown key \"bad\\nkey\\x01kkk"), std::string::npos)
        << err.substr(0, 200);
    // Holds only if the quoted key is cut short.
    EXPECT_LT(err.size(), 500u);
    LogCapture log;
    // The log escapes its text as well, so a message stays on one line whatever it contains.
    Log::Warning("two\nlines\tand\x7f");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"two\\nlines\\tand\\x7F"});
}

}  // namespace
