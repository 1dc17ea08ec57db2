// Every field of every class the game registers survives the copy Instantiate makes: a member
// left out of a hand-written copy constructor shows here as a field whose copy reads back the
// default.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/register_types.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace {

using nlohmann::json;

// Shipped assets of each kind a resource field may hold; a field takes the first its loader
// accepts.
const char* const kResources[] = {"sprites/ui/menu#button",  "sounds/menu/click",
                                  "anim/worldmap/icon_wood", "materials/background",
                                  "fonts/mesh/basic12",      "fonts/basic"};

// References resolve to one object that carries a component of every registered class.
class OneTarget : public engine::FieldContext {
  public:
    explicit OneTarget(engine::GameObject* target) : target_(target) {}
    engine::GameObject* ObjectById(const json&, std::string&) override { return target_; }
    engine::GameObject* Template(const std::string&, std::string& error) override {
        error = "no templates here";
        return nullptr;
    }

  private:
    engine::GameObject* target_;
};

// Values unlike `v` of the same shape, most likely first.
std::vector<json> Changed(const json& v, const std::string& kind);

std::vector<json> Seeds() {
    std::vector<json> out = {json{{"ref", 1}},
                             1,
                             true,
                             1.5,
                             "x",
                             json::array({1, 2}),
                             json::array({1, 2, 3}),
                             json::array({0.5, 0.25, 0.75, 1})};
    for (const char* r : kResources) out.push_back(r);
    return out;
}

std::vector<json> Changed(const json& v, const std::string& kind) {
    std::vector<json> out;
    if (kind == "reference") out = {json{{"ref", 1}}, nullptr};
    if (v.is_boolean()) {
        out.push_back(!v.get<bool>());
    } else if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        out = {n + 1, n - 1, 1, 0};
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        out = {d * 2 + 1, d + 1, 0.5};
    } else if (v.is_string()) {
        out.push_back(v.get<std::string>() + "x");
        if (kind == "resource")
            for (const char* r : kResources) out.push_back(r);
        for (int n : {1, 0, 2}) out.push_back(n);  // an enum written by name reads a number
    } else if (v.is_null()) {
        if (kind == "resource")
            for (const char* r : kResources) out.push_back(r);
    } else if (v.is_object()) {
        // Every member changed, else one member at a time.
        json all = v;
        for (auto& [key, member] : all.items()) {
            std::vector<json> c = Changed(member, "");
            if (!c.empty()) member = c.front();
        }
        out.push_back(all);
        for (auto& [key, member] : v.items())
            for (const json& c : Changed(member, "")) {
                json one = v;
                one[key] = c;
                out.push_back(one);
            }
    } else if (v.is_array()) {
        if (v.empty()) {
            for (const json& seed : Seeds()) out.push_back(json::array({seed}));
        } else {
            for (const json& first : Changed(v.front(), kind)) {
                json a = v;
                a.front() = first;
                out.push_back(a);
            }
            json longer = v;
            longer.push_back(v.back());
            out.push_back(longer);
        }
    }
    return out;
}

// Gives the field a value unlike its default; false when no value of its shape reads.
bool Mutate(const engine::FieldInfo& f, engine::Component& c, engine::FieldContext& ctx) {
    const json before = f.write(c);
    for (const json& candidate : Changed(before, f.typeName)) {
        std::string err;
        if (f.read(c, candidate, ctx, err) && f.write(c) != before) return true;
        f.read(c, before, ctx, err);  // a refused value may have left part of itself
    }
    return false;
}

TEST(CopiedFields, EveryFieldOfEveryRegisteredClassSurvivesTheCopyInstantiateMakes) {
    engine::Runtime rt;
    app::RegisterAllTypes();
    engine::LogCapture log;  // resources of the wrong kind are refused with an error line
    engine::World& world = rt.world();
    const engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    const int scene = world.activeScene();

    engine::GameObject* target = world.CreateDormant("target", scene);
    for (const engine::TypeInfo* t : reg.All())
        if (t->create) target->AddComponent(t->create());
    OneTarget ctx(target);

    std::set<std::string> copied;
    for (const engine::TypeInfo* t : reg.All()) {
        if (!t->create || !t->clone) continue;
        SCOPED_TRACE(t->name);
        engine::GameObject* original = world.CreateDormant("original", scene);
        engine::Component* c = original->AddComponent(t->create());
        const std::vector<const engine::FieldInfo*> fields = reg.AllFields(*t);
        for (const engine::FieldInfo* f : fields)
            if (Mutate(*f, *c, ctx)) copied.insert(t->name + "." + f->name);

        engine::GameObject* copy = world.CreateDormantCopy(*original, scene);
        ASSERT_EQ(copy->components().size(), original->components().size());
        const engine::Component& d = *copy->components().back();
        for (const engine::FieldInfo* f : fields)
            EXPECT_EQ(f->write(d), f->write(*c)) << t->name << "." << f->name << " was not copied";
        world.Destroy(original);
        world.Destroy(copy);
        world.FlushDestroyed();
    }
    // Fields of every kind took a changed value, so the comparison above saw them.
    for (const char* field :
         {"Cheats.god", "CursorObject.cursorOffset", "CursorObject.placeBlockSound",
          "ParticleSystem.startColor", "Camera.backgroundColor", "Animator.clips",
          "AudioSource.volume", "SpriteMask.sprite", "InputManager.sensorMultiple"})
        EXPECT_TRUE(copied.count(field)) << field << " kept its default";
}

}  // namespace
