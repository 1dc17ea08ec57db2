/*
 * Checks when component hooks run, when destruction takes effect, how templates are copied and how
 * operations are called by name. Probe writes each hook to the shared gCalls, and the tests
 * compare that list after direct calls and after rt.Step, which runs one frame. The fixture
 * registers Probe and empties the list before each test. Many tests clear it again after their
 * setup, so that only the calls under test remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/type_registry.h"
#include "engine/platform/log.h"
#include "engine/object/world.h"
#include "engine/scene/runtime.h"

using namespace engine;

namespace {

// Global, so that a Probe can write to it without knowing the fixture, even when it was made by
// the loader or by Instantiate.
std::vector<std::string> gCalls;

// Records every hook with its tag, so a test can compare the whole sequence.
class Probe : public Component {
public:
    std::string tag = "p";
    Ref<GameObject> other;
    int value = 0;
    void Awake() override { gCalls.push_back(tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag + ".Start"); }
    void Update() override { gCalls.push_back(tag + ".Update"); }
    void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
    void Bump(int by) { value += by; }
};

// The names given here are the ones used in the template's JSON and in SendMessage and Invoke, so
// they must change together.
void RegisterProbe() {
    TypeRegistry::Get()
        .Register<Probe>("Probe")
        .Field("tag", &Probe::tag)
        .Field("other", &Probe::other)
        .Field("value", &Probe::value)
        .Op("Bump", &Probe::Bump);
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbe();
        gCalls.clear();
    }
    Runtime rt;
};

using Calls = std::vector<std::string>;

// Start waits for the first Step and runs once; the second Step adds only Update and LateUpdate.
TEST_F(Lifecycle, AddComponentAwakesAndEnablesBeforeReturning) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable"}));
    rt.Step();
    rt.Step();
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.Update",
                             "p.LateUpdate"}));
}

TEST_F(Lifecycle, SequencesOfActivationEnableAndDestroy) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Probe*)> act;
        Calls expected;
    };
    // Hooks follow changes of the effective state, not the number of calls: deactivating twice, or
    // deactivating an object whose component is already disabled, gives one OnDisable.
    std::vector<Case> cases = {
        {"disable then enable", [](GameObject*, Probe* p) { p->SetEnabled(false); p->SetEnabled(true); },
         {"p.OnDisable", "p.OnEnable"}},
        {"deactivate object", [](GameObject* g, Probe*) { g->SetActive(false); }, {"p.OnDisable"}},
        {"deactivate twice", [](GameObject* g, Probe*) { g->SetActive(false); g->SetActive(false); },
         {"p.OnDisable"}},
        {"destroy is deferred", [](GameObject* g, Probe*) { Destroy(g); }, {}},
        {"disabled component deactivated", [](GameObject* g, Probe* p) { p->SetEnabled(false); g->SetActive(false); },
         {"p.OnDisable"}},
    };
    for (auto& c : cases) {
        gCalls.clear();
        GameObject* go = GameObject::Create("x");
        Probe* p = go->AddComponent<Probe>();
        // Drops the Awake and OnEnable from AddComponent, so expected lists only what act causes.
        gCalls.clear();
        c.act(go, p);
        EXPECT_EQ(gCalls, c.expected) << c.name;
        // Comes after the check, so its hooks are not counted. The Step then carries out the
        // destruction before the next case begins.
        Destroy(go);
        rt.Step();
    }
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    Probe* p = go->AddComponent<Probe>();
    EXPECT_TRUE(gCalls.empty());
    p->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(gCalls, (Calls{"p.Awake"}));  // disabled: Awake but no OnEnable
    rt.Step();
    EXPECT_EQ(gCalls, (Calls{"p.Awake"}));  // ... and no Start
    // Awake does not run again; OnEnable comes at once, and Start with the next Step.
    p->SetEnabled(true);
    rt.Step();
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyRunsAtEndOfFrameAndRefsTestFalse) {
    GameObject* go = GameObject::Create("a");
    Probe* p = go->AddComponent<Probe>();
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&go->transform());
    Ref<GameObject> ref = go;
    Ref<GameObject> childRef = child;
    Ref<Probe> pref = p;
    // Gets Start and the first Update out of the way, so the list compared below holds only the
    // hooks of destruction.
    rt.Step();
    gCalls.clear();
    Destroy(go);
    Destroy(go);  // harmless
    EXPECT_TRUE(ref);
    EXPECT_TRUE(go->destroyRequested());
    // Two requests still give one OnDisable and one OnDestroy. The child goes with its parent but
    // adds no calls, as it has no Probe. After this Step, go, p and child must not be used; the
    // Refs are there to be asked instead.
    rt.Step();  // no Update for a destroyed object
    EXPECT_EQ(gCalls, (Calls{"p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(pref);
    EXPECT_EQ(pref.get(), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    Probe* p = go->AddComponent<Probe>();
    Ref<Probe> pref = p;
    // Lookups stop finding the component right away, but it leaves the component list only in the
    // next Step.
    Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);  // gone for lookups at once
    rt.Step();
    EXPECT_FALSE(pref);
    EXPECT_TRUE(go->components().empty());
}

TEST_F(Lifecycle, TemplateCopyDeepCopiesFieldsAndRemapsInternalRefs) {
    std::string err;
    std::vector<GameObject*> roots;
    const char* json = R"({"objects": [
        {"id": 1, "name": "Tmpl", "components": [{"type": "Probe", "fields": {"tag": "root", "other": {"ref": 2}, "value": 5}}],
         "children": [{"id": 2, "name": "Kid", "components": [{"type": "Probe", "fields": {"tag": "kid", "other": {"ref": 1}}}]}]}
    ]})";
    ASSERT_TRUE(rt.loader().LoadText(json, "tmpl.json", kTemplateScene, roots, err)) << err;
    rt.world().Wake(roots);
    GameObject* tmpl = roots[0];
    EXPECT_TRUE(gCalls.empty()) << "templates never wake";
    // The template's own component can be called while inactive.
    tmpl->GetComponent<Probe>()->Bump(2);
    // The template's value is 5 from the JSON plus 2 from Bump, so the copy must show 7. The
    // recorded tags are "root" and "kid", not the default "p", which shows that fields are copied
    // before the hooks run.
    GameObject* copy = Instantiate(*tmpl, Vector3{3, 4, 0});
    EXPECT_EQ(copy->name, "Tmpl(Clone)");
    EXPECT_EQ(copy->transform().position(), Vector3(3, 4, 0));
    Probe* cp = copy->GetComponent<Probe>();
    EXPECT_EQ(cp->value, 7) << "current values are copied";
    GameObject* kid = copy->transform().GetChild(0) ? &copy->transform().GetChild(0)->gameObject() : nullptr;
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->name, "Kid");
    EXPECT_EQ(cp->other.get(), kid) << "refs inside the graph point at the copies";
    EXPECT_EQ(kid->GetComponent<Probe>()->other.get(), copy);
    // Awake/OnEnable of every copied component ran inside Instantiate, depth first.
    EXPECT_EQ(gCalls, (Calls{"root.Awake", "root.OnEnable", "kid.Awake", "kid.OnEnable"}));
    // Changing the copy must leave the template at 7, which would fail if the two shared state.
    cp->value = 100;
    EXPECT_EQ(tmpl->GetComponent<Probe>()->value, 7);
}

TEST_F(Lifecycle, SendMessageCallsNamedOperations) {
    LogCapture log;
    GameObject* go = GameObject::Create("a");
    Probe* p = go->AddComponent<Probe>();
    Probe* q = go->AddComponent<Probe>();
    // The result counts the components that ran the operation. Both Probes add 3, which makes the
    // sum of 6 checked below.
    EXPECT_EQ(SendMessage(*go, "Bump", 3), 2);
    EXPECT_EQ(SendMessage(*go, "NoSuchOp"), 0);
    EXPECT_EQ(p->value + q->value, 6);
    // A message is for whoever has the operation: the others are not at fault.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(Lifecycle, InvokingAnOperationTheClassLacksLogsTheClassAndTheOperation) {
    LogCapture log;
    Probe* p = GameObject::Create("a")->AddComponent<Probe>();
    // Unlike SendMessage, a direct Invoke names one component, so a missing operation is an error.
    // The count of 1 at the end also shows that the successful Bump logged none.
    EXPECT_FALSE(TypeRegistry::Get().Invoke(*p, "ShowTouchOnly", 0));
    EXPECT_TRUE(log.Contains("Invoke: Probe has no operation \"ShowTouchOnly\""));
    EXPECT_TRUE(TypeRegistry::Get().Invoke(*p, "Bump", 2));
    EXPECT_EQ(p->value, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(Lifecycle, ComponentsAddedDuringUpdateStartNextFrame) {
    // The done flag limits it to one Probe; without it, each frame would add another and the
    // counts would grow.
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            gameObject().AddComponent<Probe>();
        }
    };
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Spawner>();
    rt.Step();
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "p.Update"), 0);
    rt.Step();
    // gCalls is not cleared between the two steps, so a count of 1 covers both frames.
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "p.Start"), 1);
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "p.Update"), 1);
}

}  // namespace
