#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"

using namespace engine;

namespace {

std::vector<std::string> gAwake;

class Marker : public Component {
public:
    std::string label;
    bool survive = false;
    float speed = 1;
    Ref<GameObject> peer;
    void Awake() override {
        gAwake.push_back(label);
        if (survive) DontDestroyOnLoad(&gameObject());
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        TypeRegistry::Get()
            .Register<Marker>("Marker")
            .Field("label", &Marker::label)
            .Field("survive", &Marker::survive)
            .Field("speed", &Marker::speed)
            .Field("peer", &Marker::peer);
        Resources::SetRoot(FZ_SOURCE_DIR "/tests/fixtures");
        gAwake.clear();
    }
    void TearDown() override { Resources::SetRoot(FZ_ASSETS_DIR); }

    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (Marker* m : rt.world().FindObjectsOfType<Marker>()) out.push_back(m->label);
        return out;
    }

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
    Ref<Marker> firstRef = first;

    std::vector<std::string> loaded;
    rt.scenes().AddSceneLoadedListener([&](const Scene& s) { loaded.push_back(s.name); });
    auto op = rt.scenes().LoadSceneAsync("Second");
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
    held->allowSceneActivation = false;
    rt.Run(3);
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "First");
    EXPECT_TRUE(gAwake.size() == 2) << "a held scene is built but not woken";

    auto other = rt.scenes().LoadSceneAsync("Third");
    rt.Step();
    EXPECT_TRUE(other->isDone());
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "Third");

    held->allowSceneActivation = true;
    rt.Step();
    EXPECT_TRUE(held->isDone());
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "Second");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"keeper", "second", "override"}));
}

TEST_F(SceneTest, BadFilesAreRejectedWholeWithOneLine) {
    struct Case {
        const char* json;
        const char* expect;  // part of the error line
    };
    const Case cases[] = {
        {R"({"objects": [ {"name": "A",, } ]})", "bad.json:1: not valid JSON"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "object \"A\": unknown component class \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Marker", "fields": {"sped": 2}}]}]})", "field sped: no such field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Marker", "fields": {"speed": "fast"}}]}]})", "field speed: expected a number"},
        {R"({"objects": [{"id": 1, "name": "A", "components": [{"type": "Marker", "fields": {"peer": {"ref": 9}}}]}]})", "field peer: dangling reference to id 9"},
        {R"({"objects": [{"name": "A", "template": "Prefabs/Missing"}]})", "Prefabs/Missing.json"},
        {R"({"objects": [{"name": "A", "wat": 1}]})", "unknown key \"wat\""},
        {R"({"things": []})", "expected an object with an \"objects\" list"},
    };
    for (const Case& c : cases) {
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
    LogCapture log;
    auto op = rt.scenes().LoadSceneAsync("DoesNotExist");
    rt.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(rt.scenes().GetActiveScene().name, "First");
}

TEST_F(SceneTest, ATiledLevelLoadsByItsSceneName) {
    EXPECT_TRUE(rt.scenes().SceneExists("Tiny"));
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
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_TRUE(gAwake.empty());
    EXPECT_EQ(rt.world().FindObjectOfType<Marker>(true), nullptr) << "templates aren't in the scene";
    EXPECT_EQ(rt.loader().Template("../etc/passwd", err), nullptr);
    EXPECT_NE(err.find("leaves assets"), std::string::npos) << err;
}

}  // namespace
