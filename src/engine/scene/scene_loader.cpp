/*
 * Turns scene JSON into dormant game objects in two passes: first the objects with their
 * components and children, then the field values, so a field may refer to an object that stands
 * later in the file. Build does the work for one document, SceneBuild drives it in slices and
 * keeps or rolls back the result, and SceneLoader runs whole loads and caches templates, which are
 * files with one root. The first fault ends a build and destroys what it created. The document
 * must outlive its build, because the queued field lists point into it.
 */
#include "engine/scene/scene_loader.h"

#include "engine/scene/scene_build.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/object/field_traits.h"
#include "engine/object/layers.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/untrusted_text.h"
#include "engine/resources/resource_loads.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

using nlohmann::json;

// Numbers and strings share one set of ids: 7 and "7" both become the text 7, so an object with
// either can be referred to by the other, and using both in one file is a duplicate.
std::string IdText(const json& id) { return id.is_string() ? id.get<std::string>() : id.dump(); }

// One load of one file: objects by id, the created roots (for rollback), the first error.
class Build : public FieldContext {
public:
    Build(World& w, SceneLoader& loader, std::string file, int scene)
        : world_(w), loader_(loader), file_(std::move(file)), scene_(scene) {}

    // Made so far, for a build that spreads over calls.
    int made() const { return static_cast<int>(created_.size()); }
    // Grows while objects are made and is fixed once the last root is done; templates loaded
    // during the field pass queue their fields in a build of their own.
    size_t pendingCount() const { return pending_.size(); }

    // One root entry of the file's list, with its children.
    bool Root(const json& spec, std::vector<GameObject*>& roots) {
        // A root counts as depth 1 and its children as depth 2, which Objects tests against
        // kMaxDepth.
        GameObject* go = Object(spec, nullptr, 1);
        if (!go) return false;
        roots.push_back(go);
        return true;
    }

    // Field values of the pending entries [from, to).
    bool FieldsOf(size_t from, size_t to) {
        for (size_t i = from; i < to && i < pending_.size(); ++i) {
            size_t key = 0;
            while (key < pending_[i].fields->size())
                if (!OneField(i, key)) return false;
        }
        return true;
    }

    // The `key`-th field value of pending entry `entry`; moves `key` on.
    bool OneField(size_t entry, size_t& key) {
        const PendingFields& p = pending_[entry];
        auto it = p.fields->begin();
        // `key` must be below FieldCount(entry), as nothing here checks it. nlohmann::json keeps
        // object keys sorted, so fields are applied in alphabetical order, not file order:
        // {"speed": 1, "health": 2} sets health first.
        std::advance(it, static_cast<std::ptrdiff_t>(key++));
        const FieldInfo* f = TypeRegistry::Get().FindField(*p.type, it.key());
        std::string where = "component " + p.type->name + ", field " + it.key();
        if (!f) return Fail(p.object, where + ": no such field");
        std::string err;
        if (!f->read(*p.component, it.value(), *this, err)) return Fail(p.object, where + ": " + err);
        return true;
    }
    size_t FieldCount(size_t entry) const { return pending_[entry].fields->size(); }

    bool Objects(const json& list, Transform* parent, std::vector<GameObject*>* roots,
                 int depth = 1) {
        if (!list.is_array()) return Fail("", "\"objects\"/\"children\" must be a list");
        // Object and Objects call each other once per level of children, so this limit also bounds
        // the stack they use.
        if (depth > SceneLoader::kMaxDepth)
            return Fail("", "children nested deeper than " + std::to_string(SceneLoader::kMaxDepth));
        for (const json& spec : list) {
            GameObject* go = Object(spec, parent, depth);
            if (!go) return false;
            if (roots) roots->push_back(go);
        }
        return true;
    }

    // Second pass: field values, once every object of the file exists.
    bool Fields() { return FieldsOf(0, pending_.size()); }

    GameObject* ObjectById(const json& id, std::string& error) override {
        // Complete only in the field pass, when every object has registered its id. The table
        // belongs to this build, so ids inside a template's own file cannot be reached from the
        // scene that uses it.
        auto it = ids_.find(IdText(id));
        if (it == ids_.end()) {
            error = "dangling reference to id " + IdText(id);
            return nullptr;
        }
        return it->second;
    }

    GameObject* Template(const std::string& path, std::string& error) override {
        // A field that names a template gets the loader's shared object, not a copy of it.
        return loader_.Template(path, error);
    }

    // Safe after the world has destroyed some or all of them (a build dropped at shutdown).
    void Rollback() {
        // The list holds children as well as roots, so an object may already have gone with its
        // parent; its Ref then gives null and it is skipped.
        for (const Ref<GameObject>& g : created_)
            if (GameObject* go = g.get()) world_.Destroy(go);
        created_.clear();
        // Carries out the destroys now instead of leaving them to the end of the frame.
        world_.FlushDestroyed();
    }

    const std::string& error() const { return error_; }

private:
    // A field list waiting for the second pass. `fields` points into the document and `component`
    // is a plain pointer, so an entry is good only while both still exist.
    struct PendingFields {
        std::string object;
        Component* component;
        const TypeInfo* type;
        const json* fields;
    };

    bool Fail(const std::string& object, const std::string& what) {
        // The first fault is kept and later ones are dropped, since the first is nearest the
        // cause. The result is false so callers can return it directly; those that return a
        // pointer write `return Fail(...), nullptr`.
        if (error_.empty())
            // Both may quote the file; each is kept short so the fault itself stays in view.
            error_ = file_ + ": " + (object.empty() ? "" : "object " + MessageText(object, 120) + ": ") +
                     MessageText(what, 240);
        return false;
    }

    std::string Label(const json& spec, const std::string& name) {
        // A name Door with id 7 gives "Door" (id 7), which tells apart objects that share a name.
        std::string l = "\"" + name + "\"";
        if (spec.contains("id")) l += " (id " + IdText(spec["id"]) + ")";
        return l;
    }

    // Makes one object and, through Objects, everything below it. A null result leaves the
    // half-made object in created_ for Rollback to remove. Components are queued before the
    // children are visited, so a parent's fields are set before those of its children.
    GameObject* Object(const json& spec, Transform* parent, int depth) {
        if (!spec.is_object()) return Fail("", "an object entry must be a JSON object"), nullptr;
        std::string name =
            spec.contains("name") && spec["name"].is_string() ? spec["name"].get<std::string>() : "";
        if (!spec.contains("name") || !spec["name"].is_string()) {
            // Only an entry with a template may lack a name; it then takes the template's name
            // below.
            if (!spec.contains("template")) return Fail(Label(spec, "?"), "missing \"name\""), nullptr;
        }
        GameObject* go = nullptr;
        if (spec.contains("template")) {
            if (!spec["template"].is_string()) return Fail(Label(spec, name), "\"template\" must be a path"), nullptr;
            std::string err;
            GameObject* tmpl = loader_.Template(spec["template"].get<std::string>(), err);
            if (!tmpl) return Fail(Label(spec, name), err), nullptr;
            go = world_.CreateDormantCopy(*tmpl, scene_);
            if (name.empty()) name = tmpl->name;
            go->name = name;
        } else {
            go = world_.CreateDormant(name, scene_);
        }
        // Recorded before any later check can fail, so that Rollback finds it. A template copy
        // adds one entry here however many children it brings, and so counts as one object in a
        // build's work.
        created_.push_back(go);
        std::string label = Label(spec, name);
        if (parent) go->transform().SetParent(parent, false);
        if (spec.contains("id")) {
            std::string id = IdText(spec["id"]);
            if (ids_.count(id)) return Fail(label, "duplicate id " + id), nullptr;
            ids_[id] = go;
        }
        if (!Placement(spec, *go, label)) return nullptr;
        if (spec.contains("components") && !Components(spec["components"], *go, label)) return nullptr;
        // Queued after the entry's own components, so where both set the same field of one
        // component, the override is applied last and wins.
        if (spec.contains("overrides") && !Overrides(spec["overrides"], *go, label)) return nullptr;
        if (spec.contains("children") && !Objects(spec["children"], &go->transform(), nullptr, depth + 1))
            return nullptr;
        return go;
    }

    bool Placement(const json& spec, GameObject& go, const std::string& label) {
        // The keys an object entry may have. A misspelt key such as "postion" fails the load
        // instead of being silently ignored, so a key newly read in Object or Placement must be
        // added here too.
        static const char* kKnown[] = {"id",       "name",  "tag",        "layer",    "active",
                                       "position", "rotation", "scale",   "components", "children",
                                       "template", "overrides"};
        for (auto it = spec.begin(); it != spec.end(); ++it)
            if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return it.key() == k; }))
                return Fail(label, "unknown key \"" + it.key() + "\"");
        if (spec.contains("tag")) {
            if (!spec["tag"].is_string()) return Fail(label, "\"tag\" must be a string");
            go.tag = spec["tag"].get<std::string>();
        }
        if (spec.contains("layer")) {
            const json& l = spec["layer"];
            // A value that is neither an integer nor a string becomes -1 and fails the range check
            // below: 2.5 is refused, not rounded.
            int layer = l.is_number_integer() ? l.get<int>() : l.is_string() ? Layers::NameToLayer(l.get<std::string>()) : -1;
            if (layer < 0 || layer > 31) return Fail(label, "unknown layer " + l.dump());
            go.SetLayer(layer);
        }
        if (spec.contains("active")) {
            if (!spec["active"].is_boolean()) return Fail(label, "\"active\" must be true or false");
            go.SetActive(spec["active"].get<bool>());
        }
        std::string err;
        if (spec.contains("position")) {
            // Starts from the current position, so whatever the reader does not set keeps the
            // value a template copy came with.
            Vector3 p = go.transform().localPosition();
            if (!FieldTraits<Vector3>::Read(p, spec["position"], *this, err)) return Fail(label, "position: " + err);
            go.transform().SetLocalPosition(p);
        }
        if (spec.contains("rotation")) {
            Vector3 r;
            // A plain number is a turn about z, the usual case in 2D: 90 means (0, 0, 90).
            if (spec["rotation"].is_number()) {
                float z;
                if (!field_detail::ReadFloat(spec["rotation"], z, err)) return Fail(label, "rotation: " + err);
                r = {0, 0, z};
            } else if (!FieldTraits<Vector3>::Read(r, spec["rotation"], *this, err)) {
                return Fail(label, "rotation: " + err);
            }
            go.transform().SetLocalEulerAngles(r);
        }
        if (spec.contains("scale")) {
            Vector3 s{1, 1, 1};
            // Two numbers scale x and y and leave z at 1: [2, 3] becomes (2, 3, 1).
            if (spec["scale"].is_array() && spec["scale"].size() == 2) {
                Vector2 s2;
                if (!FieldTraits<Vector2>::Read(s2, spec["scale"], *this, err)) return Fail(label, "scale: " + err);
                s = {s2.x, s2.y, 1};
            } else if (!FieldTraits<Vector3>::Read(s, spec["scale"], *this, err)) {
                return Fail(label, "scale: " + err);
            }
            go.transform().SetLocalScale(s);
        }
        return true;
    }

    // Attaches the listed components in file order but only queues their fields, since those may
    // refer to objects not made yet. A fault halfway leaves the earlier components on the object,
    // which goes as a whole in Rollback.
    bool Components(const json& list, GameObject& go, const std::string& label) {
        if (!list.is_array()) return Fail(label, "\"components\" must be a list");
        const TypeRegistry& reg = TypeRegistry::Get();
        for (const json& c : list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return Fail(label, "a component needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            const TypeInfo* t = reg.Find(type);
            if (!t) return Fail(label, "unknown component class \"" + type + "\"");
            // A class can be registered without a create function; it is then known by name but
            // cannot be listed in a scene.
            if (!t->create) return Fail(label, "component class \"" + type + "\" cannot be created");
            for (auto it = c.begin(); it != c.end(); ++it)
                if (it.key() != "type" && it.key() != "enabled" && it.key() != "fields")
                    return Fail(label, "component " + type + ": unknown key \"" + it.key() + "\"");
            Component* comp = go.AddComponent(t->create());
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) return Fail(label, "component " + type + ": \"enabled\" must be a bool");
                comp->SetEnabled(c["enabled"].get<bool>());
            }
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) return Fail(label, "component " + type + ": \"fields\" must be an object");
                // `c` has to stay a reference into the document: the address of a field list
                // inside a copy would dangle once the loop moved on.
                pending_.push_back({label, comp, t, &c["fields"]});
            }
        }
        return true;
    }

    // {"ClassName": {field: value}} applied to the first component of that class (template copies).
    bool Overrides(const json& o, GameObject& go, const std::string& label) {
        if (!o.is_object()) return Fail(label, "\"overrides\" must be an object");
        const TypeRegistry& reg = TypeRegistry::Get();
        for (auto it = o.begin(); it != o.end(); ++it) {
            Component* comp = go.GetComponent(it.key());
            if (!comp) return Fail(label, "overrides: no component \"" + it.key() + "\"");
            if (!it.value().is_object()) return Fail(label, "overrides: " + it.key() + " must be an object");
            // The type is taken from the component found, not from the key, so the field names are
            // looked up in that component's own class.
            pending_.push_back({label, comp, reg.Of(*comp), &it.value()});
        }
        return true;
    }

    World& world_;
    SceneLoader& loader_;
    std::string file_;
    int scene_;
    std::unordered_map<std::string, GameObject*> ids_;
    // Refs and not plain pointers, because the world may destroy these objects before the build is
    // dropped.
    std::vector<Ref<GameObject>> created_;
    std::vector<PendingFields> pending_;
    std::string error_;
};

}  // namespace

std::string SceneLoader::ScenePath(std::string_view sceneName) {
    // "level1" becomes "scenes/level1.json".
    return "scenes/" + std::string(sceneName) + ".json";
}

std::string SceneLoader::TemplatePath(std::string_view templatePath) {
    // Unlike a scene name, a template path gets no folder in front: "enemies/bat" becomes
    // "enemies/bat.json".
    return std::string(templatePath) + ".json";
}

bool SceneLoader::LoadFile(const std::string& resourcePath, int scene, std::vector<GameObject*>& roots,
                           std::string& error) {
    std::string text, err;
    if (!Resources::ReadText(resourcePath, text, err)) {
        error = resourcePath + ": " + err;
        return false;
    }
    // The resource path doubles as the label that opens the messages of the parse and the build.
    return LoadText(text, resourcePath, scene, roots, error);
}

bool ParseSceneText(std::string_view text, const std::string& fileLabel, json& doc,
                    std::string& error) {
    // Checked before parsing: copying or printing deeper JSON recurses past the stack.
    if (JsonNesting(text) > kMaxJsonNesting) {
        error = fileLabel + ": nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        return false;
    }
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // Turn the byte offset into a line number a person can find.
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(
                                                      std::min(e.byte, text.size())), '\n'));
        error = fileLabel + ":" + std::to_string(line) + ": not valid JSON (" + MessageText(e.what(), 240) + ")";
        return false;
    } catch (const json::exception& e) {  // a number too large for a double
        error = fileLabel + ": not valid JSON (" + MessageText(e.what(), 240) + ")";
        return false;
    }
    return true;
}

bool SceneLoader::LoadText(std::string_view text, const std::string& fileLabel, int scene,
                           std::vector<GameObject*>& roots, std::string& error) {
    json doc;
    if (!ParseSceneText(text, fileLabel, doc, error)) return false;
    return LoadJson(doc, fileLabel, scene, roots, error);
}

bool SceneLoader::LoadJson(const json& doc, const std::string& fileLabel, int scene,
                           std::vector<GameObject*>& roots, std::string& error) {
    // Built in one go from the caller's document, which outlives the build.
    auto state = std::make_unique<SceneBuild::State>(world_, *this, &doc, json(), fileLabel, scene);
    auto build = std::make_unique<SceneBuild>(std::move(state));
    // The largest budget lets a single Step run through both passes.
    int work = std::numeric_limits<int>::max();
    build->Step(work);
    if (!build->ok()) {
        error = build->error();
        return false;
    }
    // Taking the roots ends the build's ownership; otherwise its destructor would destroy them on
    // return. They are appended only on success, so after a fault the caller's list is as it was.
    std::vector<GameObject*> made = build->TakeRoots();
    roots.insert(roots.end(), made.begin(), made.end());
    return true;
}

// What loading assets counts for in a build's work, against 1 for an object or field list: one
// asset (a picture to decode, a template, a sound's header) weighs as much as ten lists.
static int Weight(uint64_t assetLoads) {
    // Capped before the narrowing, so the result is at most 1,000,000 and fits an int. Three loads
    // weigh 30.
    return static_cast<int>(std::min<uint64_t>(assetLoads, 100000)) * 10;
}

// All that a build keeps between calls of Step: the document, the objects made and the place to go
// on from. `doc` may refer to the member `own`, so a State must stay at one address, which holding
// it by unique_ptr ensures.
struct SceneBuild::State {
    // Either `borrowed` (a document that outlives the build) or `owned` when that is null.
    State(World& w, SceneLoader& loader, const json* borrowed, json owned, std::string label,
          int scene)
        : own(std::move(owned)), doc(borrowed ? *borrowed : own), file(std::move(label)),
          build(w, loader, file, scene) {}
    // Members are initialised in the order declared here: `own` must precede `doc`, which may bind
    // to it, and `file` must precede `build`, which copies it after `label` has been moved from.
    json own;
    const json& doc;
    std::string file;
    Build build;
    // The next root to make, then the next field list to fill. Both only move forward, so each
    // root and field is handled once.
    size_t nextRoot = 0;
    size_t nextFields = 0;
    size_t nextKey = 0;  // within the entry at nextFields
    // Stays 0 when the constructor refuses the document.
    size_t rootCount = 0;
    std::vector<GameObject*> roots;
};

std::unique_ptr<SceneBuild> BeginSceneBuild(World& world, SceneLoader& loader, json doc,
                                            std::string fileLabel, int scene) {
    // The null pointer selects the owned document, which has to live as long as a build spread
    // over frames.
    auto state = std::make_unique<SceneBuild::State>(world, loader, nullptr, std::move(doc),
                                                     std::move(fileLabel), scene);
    return std::make_unique<SceneBuild>(std::move(state));
}

SceneBuild::SceneBuild(std::unique_ptr<State> state) : state_(std::move(state)) {
    // Checks the shape but builds nothing. A bad document gives a build that is done and failed
    // from the start, so Step returns before it indexes "objects", which a const document allows
    // only for a key that exists.
    const json& doc = state_->doc;
    if (!doc.is_object() || !doc.contains("objects")) {
        error_ = state_->file + ": expected an object with an \"objects\" list";
        done_ = true;
    } else if (!doc["objects"].is_array()) {
        error_ = state_->file + ": \"objects\"/\"children\" must be a list";
        done_ = true;
    } else {
        state_->rootCount = doc["objects"].size();
    }
}

SceneBuild::~SceneBuild() {
    // After TakeRoots there is no state and the objects stay. A build that failed has already
    // emptied its list, so a second rollback finds nothing to destroy.
    if (state_) state_->build.Rollback();
}

float SceneBuild::progress() const {
    if (done_) return 1;
    const State& s = *state_;
    // Objects first, then their fields: each half of the way.
    float objects = s.rootCount ? static_cast<float>(s.nextRoot) / static_cast<float>(s.rootCount) : 1;
    size_t pending = s.build.pendingCount();
    float fields = pending ? static_cast<float>(s.nextFields) / static_cast<float>(pending) : 0;
    // With 1 of 4 roots made this gives 0.125; with all roots made and 3 of 6 field lists filled,
    // 0.75. A list counts only when its last field is read.
    return s.nextRoot < s.rootCount ? objects / 2 : 0.5f + fields / 2;
}

// The budget is tested before each root or field, not during it, so a call can overshoot by the
// cost of one. After a fault it also returns true, and the caller must ask ok() to tell the two
// ends apart.
bool SceneBuild::Step(int& work) {
    if (done_) return true;
    State& s = *state_;
    bool ok = true;
    try {
        const json& list = s.doc["objects"];
        while (ok && s.nextRoot < s.rootCount && work > 0) {
            // The cost is known only afterwards, from the change in both counters: a root with
            // four children that loads two assets takes 5 + 20 = 25 off.
            const int made = s.build.made();
            const uint64_t loads = ResourceLoadsSoFar();
            ok = s.build.Root(list[s.nextRoot++], s.roots);
            work -= s.build.made() - made + Weight(ResourceLoadsSoFar() - loads);
        }
        // A field list that loads an asset (a picture to decode, a sound's header) weighs as
        // much as many that only find theirs loaded already.
        while (ok && s.nextRoot == s.rootCount && work > 0 &&
               s.nextFields < s.build.pendingCount()) {
            // One field at a time: a component may name many templates or pictures.
            const uint64_t loads = ResourceLoadsSoFar();
            if (s.nextKey < s.build.FieldCount(s.nextFields))
                ok = s.build.OneField(s.nextFields, s.nextKey);
            // Separate from the test above so that an empty list {} is passed over too; otherwise
            // the loop would stay on it. A finished list costs 1 whatever its number of fields,
            // besides the assets it loaded.
            if (s.nextKey >= s.build.FieldCount(s.nextFields)) {
                ++s.nextFields;
                s.nextKey = 0;
                --work;
            }
            work -= Weight(ResourceLoadsSoFar() - loads);
        }
    } catch (const json::exception& e) {
        // A value of a shape no check above expected: refused like any other fault.
        ok = false;
        if (s.build.error().empty()) error_ = s.file + ": " + MessageText(e.what(), 240);
    }
    if (!ok) {
        // The build's own message is preferred, as it can name the object at fault.
        if (!s.build.error().empty()) error_ = s.build.error();
        // ok() reads an empty error as success, so a failed build must end with some text.
        if (error_.empty()) error_ = s.file + ": cannot be built";
        s.build.Rollback();
        s.roots.clear();
        done_ = true;
        return true;
    }
    // False when the budget ran out first; the next call goes on from the positions kept in the
    // state.
    done_ = s.nextRoot == s.rootCount && s.nextFields == s.build.pendingCount();
    return done_;
}

std::vector<GameObject*> SceneBuild::TakeRoots() {
    std::vector<GameObject*> roots;
    // A build that is unfinished or failed gives an empty list and keeps its state.
    if (!ok()) return roots;
    roots.swap(state_->roots);
    state_.reset();  // what was made now belongs to the caller
    return roots;
}

bool SceneLoader::HasTemplateFile(const std::string& path) const {
    // Looks only for the file; Template can still fail on what is in it.
    return Resources::FileExists(TemplatePath(path));
}

GameObject* SceneLoader::Template(const std::string& path, std::string& error) {
    // An entry whose object has since been destroyed reads as null, and the template is then
    // loaded again.
    if (auto it = templates_.find(path); it != templates_.end() && it->second) return it->second.get();
    // These are the paths being loaded right now, outermost first. If A uses B and B uses A, the
    // second request for A finds it here and fails instead of recursing without end.
    if (std::find(loadingTemplates_.begin(), loadingTemplates_.end(), path) != loadingTemplates_.end()) {
        error = "template \"" + path + "\" contains itself";
        return nullptr;
    }
    loadingTemplates_.push_back(path);
    std::vector<GameObject*> roots;
    std::string file = TemplatePath(path);
    // Templates used inside this file come back through Template during this call, so the path
    // must be on the list before it and off again after it, even on failure.
    bool ok = LoadFile(file, kTemplateScene, roots, error);
    loadingTemplates_.pop_back();
    if (!ok) return nullptr;
    if (roots.size() != 1) {
        // The file itself loaded well, so its build has let go of these objects and they must be
        // destroyed here.
        for (GameObject* r : roots) world_.Destroy(r);
        world_.FlushDestroyed();
        error = file + ": a template holds exactly one root object";
        return nullptr;
    }
    // Templates never become active; waking only ends their construction.
    world_.Wake(roots);
    // Stored only after full success, so a failed template is read afresh at the next request.
    // Callers share this object and copy it to make their own.
    templates_[path] = roots[0];
    return roots[0];
}

void SceneLoader::ClearTemplates() {
    // Plain pointers handed out by Template are no longer valid after this. The entries are
    // dropped as well, so the next request reads the file again.
    for (auto& [path, go] : templates_)
        if (go) world_.Destroy(go.get());
    world_.FlushDestroyed();
    templates_.clear();
}

}  // namespace engine
