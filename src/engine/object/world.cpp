/*
 * Runs the life of objects and components, from creation through waking, frame passes and copying
 * to removal. New components go into creation-ordered lists, which the frame passes then scan.
 * Flags on objects and components decide which hooks may run, and they are set before a hook is
 * called, because hooks may call back into the world. Destroying only marks and queues;
 * FlushDestroyed later runs the final hooks and frees memory. Copies are built dormant, have their
 * references remapped and are then woken, so their hooks see a finished tree.
 */
#include "engine/object/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/object/type_registry.h"
#include "engine/platform/log.h"

namespace engine {

namespace {
// Not owning. The first World constructed claims it, and a World clears it on destruction only if
// it still points to that World.
World* gCurrent = nullptr;

// Pre-order walk over a subtree; the child lists are copied because hooks may reparent.
template <class F>
void Walk(GameObject& go, F&& f) {
    // Runs on the parent before its child list is copied, so children that f attaches to this
    // object are visited too.
    f(go);
    std::vector<Transform*> kids = go.transform().children();
    for (Transform* k : kids) Walk(k->gameObject(), f);
}
}  // namespace

World::World() {
    // A World made while another is current does not take over; that needs SetCurrent.
    if (!gCurrent) gCurrent = this;
}

World::~World() {
    // Runs before gCurrent is cleared, so the OnDisable and OnDestroy hooks of the current world
    // can still reach it through Current().
    DestroyAll();
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::Current() {
    assert(gCurrent && "no world: create a Runtime (or a World) first");
    return *gCurrent;
}
World* World::CurrentOrNull() {
    return gCurrent;
}
void World::SetCurrent(World* world) {
    gCurrent = world;
}

GameObject* World::CreateObject(std::string name, int scene) {
    if (scene == kUseActiveScene) scene = activeScene_;
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), scene));
    GameObject* raw = go.get();
    // owned_ holds the memory while objectOrder_ holds plain pointers for scanning; FlushDestroyed
    // has to drop an object from both.
    owned_.push_back(std::move(go));
    objectOrder_.push_back(raw);
    return raw;
}

GameObject* World::CreateDormant(std::string name, int scene) {
    GameObject* go = CreateObject(std::move(name), scene);
    // While this flag is set, added components and changes of enabled or active state run no
    // hooks. Wake clears it.
    go->constructing_ = true;
    return go;
}

void World::Wake(const std::vector<GameObject*>& roots) {
    // The flag is cleared on every tree before the first Awake. Otherwise a hook in one root that
    // switches on an object in a later root would be ignored by OnActiveChanged.
    for (GameObject* r : roots) Walk(*r, [](GameObject& g) { g.constructing_ = false; });
    // An earlier root's hooks may have switched off or destroyed this one, so its state is read
    // just before its turn. A root skipped as inactive wakes later through OnActiveChanged.
    for (GameObject* r : roots)
        if (r->activeInHierarchy() && !r->destroyRequested()) Activate(*r);
}

void World::OnComponentAdded(Component& c) {
    // The place in the lists is fixed when the component is added, even on a dormant or inactive
    // object, so Start and Update follow the order of adding, not of waking.
    componentOrder_.push_back(&c);
    if (c.runsUpdate_) updaters_.push_back(&c);
    if (c.runsLateUpdate_) lateUpdaters_.push_back(&c);
    GameObject& go = c.gameObject();
    if (!go.constructing_ && go.activeInHierarchy()) AwakeAndEnable(c);
}

// May be called repeatedly: awoken_ limits Awake to one run, and onEnableCalled_ stays set until
// the matching OnDisable. A disabled component on an active object still gets Awake, but no
// OnEnable.
void World::AwakeAndEnable(Component& c) {
    if (c.destroyRequested_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have disabled or destroyed the component or switched its object off, so everything
    // is tested again here.
    if (c.enabled_ && !c.onEnableCalled_ && !c.destroyRequested_ &&
        c.gameObject().activeInHierarchy()) {
        c.onEnableCalled_ = true;
        if (!c.started_) startPending_ = true;
        c.OnEnable();
    }
}

void World::DisableComponent(Component& c) {
    // Pairs each OnDisable with an earlier OnEnable. The flag is cleared before the hook, so a
    // nested call from OnDisable returns here.
    if (!c.onEnableCalled_) return;
    c.onEnableCalled_ = false;
    c.OnDisable();
}

void World::OnEnabledChanged(Component& c) {
    GameObject& go = c.gameObject();
    // A component that is not awake yet needs nothing now: when its object activates,
    // AwakeAndEnable reads the current enabled_.
    if (go.constructing_ || !c.awoken_ || c.destroyRequested_ || !go.activeInHierarchy()) return;
    if (c.enabled_)
        AwakeAndEnable(c);
    else
        DisableComponent(c);
}

// The caller passes the state from before its change. Switching an object on beneath an inactive
// parent leaves both values false, so no hook runs.
void World::OnActiveChanged(GameObject& go, bool wasActiveInHierarchy) {
    if (go.constructing_) return;
    bool now = go.activeInHierarchy();
    if (now && !wasActiveInHierarchy) Activate(go);
    if (!now && wasActiveInHierarchy) Deactivate(go);
}

void World::Activate(GameObject& go) {
    // An object switched off itself keeps its whole subtree asleep, even though its parent is
    // being activated.
    if (!go.activeSelf_ || go.destroyRequested_ || go.constructing_) return;
    // Index loop: Awake may add components to the same object.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        AwakeAndEnable(*go.components_[i]);
        if (!go.activeInHierarchy()) return;  // a hook switched the object off again
    }
    // Hooks of one child may move its siblings elsewhere, so the loop runs over a copy and the
    // parent test leaves out those that have left.
    std::vector<Transform*> kids = go.transform().children();
    for (Transform* k : kids)
        if (k->parent() == &go.transform()) Activate(k->gameObject());
}

void World::Deactivate(GameObject& go) {
    Walk(go, [this](GameObject& g) {
        for (size_t i = 0; i < g.components_.size(); ++i) {
            Component& c = *g.components_[i];
            // Routines end when the object goes inactive, whereas disabling just the component
            // goes through OnEnabledChanged, which leaves them running.
            routines_.StopAll(&c);
            DisableComponent(c);
        }
    });
}

void World::Destroy(GameObject* go) {
    // Marking covers the subtree, so destroying a child after its parent returns here and queues
    // nothing.
    if (!go || go->destroyRequested_) return;
    MarkDestroyed(*go);
    pendingDestroy_.push_back(go);
}

void World::Destroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    routines_.StopAll(c);
    pendingDestroy_.push_back(c);
}

// Takes effect at once without running hooks: the frame passes skip marked components and their
// routines stop, while the memory stays valid until the flush.
void World::MarkDestroyed(GameObject& go) {
    Walk(go, [this](GameObject& g) {
        g.destroyRequested_ = true;
        for (auto& c : g.components_) {
            c->destroyRequested_ = true;
            routines_.StopAll(c.get());
        }
    });
}

void World::FlushDestroyed() {
    // OnDisable and OnDestroy may queue more destroys. These land in the emptied pendingDestroy_
    // and are handled by another turn, so the queue is empty on return.
    while (!pendingDestroy_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pendingDestroy_);
        // Hold the lifetimes so an object already removed with its parent is recognised.
        std::vector<std::shared_ptr<Lifetime>> lives;
        for (Object* o : batch) lives.push_back(o->lifetime());
        // The dead leave the world's lists in one pass per batch, not one per root.
        std::unordered_set<const GameObject*> dead;
        for (size_t i = 0; i < batch.size(); ++i) {
            // A child attached to an already marked parent can be queued as well. With the batch
            // [parent, child], the parent's teardown ends both lives and the child's entry is
            // skipped.
            if (!lives[i]->alive) continue;
            if (auto* go = dynamic_cast<GameObject*>(batch[i]))
                DestroyNow(*go, dead);
            else
                DestroyComponentNow(*static_cast<Component*>(batch[i]));
        }
        if (dead.empty()) continue;
        // Reads the component's object, so the component lists must be swept before owned_, whose
        // sweep frees objects and components together.
        auto isDead = [&](Component* c) { return dead.count(&c->gameObject()) != 0; };
        std::erase_if(componentOrder_, isDead);
        std::erase_if(updaters_, isDead);
        std::erase_if(lateUpdaters_, isDead);
        std::erase_if(objectOrder_, [&](GameObject* g) { return dead.count(g) != 0; });
        std::erase_if(owned_,
                      [&](const std::unique_ptr<GameObject>& g) { return dead.count(g.get()) != 0; });
    }
}

// OnDisable comes before OnDestroy, and OnDestroy runs only if Awake did.
void World::DestroyComponentNow(Component& c) {
    GameObject& go = c.gameObject();
    DisableComponent(c);
    if (c.awoken_) c.OnDestroy();
    c.life_->alive = false;
    std::erase(componentOrder_, &c);
    std::erase(updaters_, &c);
    std::erase(lateUpdaters_, &c);
    auto& v = go.components_;
    // Looked up after the hooks, which may have changed the component list.
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == &c; });
    if (it != v.end()) {
        // Moved out first, so the component's destructor runs when the list no longer contains it.
        std::unique_ptr<Component> keep = std::move(*it);
        v.erase(it);
    }
}

// Frees nothing itself: the objects stay in owned_ until the caller's sweep, so hooks and the
// loops below can still read them.
void World::DestroyNow(GameObject& root, std::unordered_set<const GameObject*>& dead) {
    std::vector<GameObject*> tree;
    Walk(root, [&](GameObject& g) {
        // Objects attached after Destroy was called are not marked yet.
        g.destroyRequested_ = true;
        tree.push_back(&g);
    });
    // The whole tree is disabled before the first OnDestroy runs anywhere in it.
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components_.size(); ++i) DisableComponent(*g->components_[i]);
    for (GameObject* g : tree)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component& c = *g->components_[i];
            c.destroyRequested_ = true;
            if (c.awoken_) {
                c.awoken_ = false;  // OnDestroy once
                c.OnDestroy();
            }
        }
    // The root's parent may live on, so that link is undone properly; links inside the tree are
    // simply cleared below.
    root.transform().DetachFromParent();
    for (GameObject* g : tree) {
        dead.insert(g);
        g->life_->alive = false;
        for (auto& c : g->components_) c->life_->alive = false;
        g->transform_.parent_ = nullptr;
        g->transform_.children_.clear();
    }
}

// Picks by the root's scene and takes its children along, whatever their own scene_. The flush
// also carries out destroys already waiting for other scenes.
void World::DestroyScene(int scene) {
    std::vector<GameObject*> roots;
    for (GameObject* g : objectOrder_)
        if (g->scene_ == scene && !g->transform().parent()) roots.push_back(g);
    for (GameObject* r : roots) Destroy(r);
    FlushDestroyed();
}

void World::DestroyAll() {
    std::vector<GameObject*> roots;
    for (GameObject* g : objectOrder_)
        if (!g->transform().parent()) roots.push_back(g);
    for (GameObject* r : roots) Destroy(r);
    FlushDestroyed();
    routines_.Clear();
}

void World::MoveToScene(GameObject* root, int scene) {
    Walk(*root, [scene](GameObject& g) { g.scene_ = scene; });
}

GameObject* World::CloneTree(GameObject& src, int scene,
                             std::vector<std::pair<Component*, Component*>>& comps, RefRemap& map) {
    GameObject* dst = CreateDormant(src.name, scene);
    dst->tag = src.tag;
    dst->layer_ = src.layer_;
    // Written directly to the field, so no activation logic runs on the unfinished copy.
    dst->activeSelf_ = src.activeSelf_;
    dst->transform_.localPosition_ = src.transform_.localPosition_;
    dst->transform_.localRotation_ = src.transform_.localRotation_;
    dst->transform_.localScale_ = src.transform_.localScale_;
    map.map[&src] = dst;
    const TypeRegistry& reg = TypeRegistry::Get();
    for (auto& c : src.components_) {
        if (c->destroyRequested_) continue;
        const TypeInfo* t = reg.Of(*c);
        if (!t || !t->clone) {
            Log::Error("Instantiate: component of an unregistered or uncopyable class skipped on " +
                       src.name);
            continue;
        }
        // The map entry made from this lets CreateDormantCopy redirect references to the source
        // component.
        Component* copy = dst->AddComponent(t->clone(*c));
        map.map[c.get()] = copy;
        comps.emplace_back(c.get(), copy);
    }
    for (Transform* k : src.transform_.children()) {
        if (k->gameObject().destroyRequested_) continue;
        GameObject* child = CloneTree(k->gameObject(), scene, comps, map);
        // Both sides of the link are written by hand here, as in CloneForInstantiate, and
        // MarkDirty follows.
        child->transform_.parent_ = &dst->transform_;
        dst->transform_.children_.push_back(&child->transform_);
        child->transform_.MarkDirty();
    }
    return dst;
}

GameObject* World::CreateDormantCopy(GameObject& original, int scene) {
    std::vector<std::pair<Component*, Component*>> comps;
    RefRemap map;
    GameObject* root = CloneTree(original, scene, comps, map);
    // References into the original graph now point at the copies.
    const TypeRegistry& reg = TypeRegistry::Get();
    // Needs the complete map: a field on the root may refer to a grandchild whose copy did not
    // exist when the root's components were cloned.
    for (auto& [from, to] : comps)
        for (const FieldInfo* f : reg.AllFields(*reg.Of(*to)))
            if (f->remap) f->remap(*to, map);
    return root;
}

GameObject* World::CloneForInstantiate(GameObject& original, Transform* parent) {
    GameObject* root =
        CreateDormantCopy(original, parent ? parent->gameObject().scene_ : activeScene_);
    // Only the root is renamed, and copying a copy adds the suffix again: "Rock(Clone)(Clone)".
    root->name = original.name + "(Clone)";
    if (parent) {
        root->transform_.parent_ = parent;
        parent->children_.push_back(&root->transform_);
    }
    root->transform_.MarkDirty();
    return root;
}

// With an original root at x = 2 and an unrotated, unscaled parent at x = 5, the copy lands at x =
// 7, or stays at x = 2 with worldPositionStays.
GameObject* World::Instantiate(GameObject& original, Transform* parent, bool worldPositionStays) {
    GameObject* root = CloneForInstantiate(original, parent);
    if (parent && worldPositionStays)
        root->transform_.SetPositionAndRotation(original.transform().position(),
                                                original.transform().rotation());
    // Last, so Awake and OnEnable already see the final parent and position.
    Wake({root});
    return root;
}

GameObject* World::Instantiate(GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    GameObject* root = CloneForInstantiate(original, parent);
    root->transform_.SetPositionAndRotation(position, rotation);
    Wake({root});
    return root;
}

void World::RunStart() {
    if (!startPending_) return;
    startPending_ = false;  // what this pass enables before its place gets its Start next frame
    // The size is read afresh each turn, so a component that a Start adds and enables gets its own
    // Start in this same pass.
    for (size_t i = 0; i < componentOrder_.size(); ++i) {
        Component* c = componentOrder_[i];
        if (c->started_ || !c->onEnableCalled_ || c->destroyRequested_) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::RunUpdate() {
    size_t n = updaters_.size();  // components added now get their first Update next frame
    for (size_t i = 0; i < n && i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        // Requiring started_ keeps a component enabled after this frame's RunStart from updating
        // before its Start.
        if (c->started_ && c->onEnableCalled_ && !c->destroyRequested_) c->Update();
    }
}

void World::RunLateUpdate() {
    size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n && i < lateUpdaters_.size(); ++i) {
        Component* c = lateUpdaters_[i];
        if (c->started_ && c->onEnableCalled_ && !c->destroyRequested_) c->LateUpdate();
    }
}

void World::BroadcastFocus(bool focused) {
    // Components that a handler adds are not told about this change.
    size_t n = componentOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = componentOrder_[i];
        if (c->onEnableCalled_ && !c->destroyRequested_) c->OnApplicationFocus(focused);
    }
}

void World::BroadcastQuit() {
    size_t n = componentOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = componentOrder_[i];
        if (c->onEnableCalled_ && !c->destroyRequested_) c->OnApplicationQuit();
    }
}

GameObject* World::Find(std::string_view name) const {
    for (GameObject* g : objectOrder_)
        if (g->name == name && !g->destroyRequested_ && g->activeInHierarchy()) return g;
    return nullptr;
}

GameObject* Instantiate(GameObject& original, Transform* parent, bool worldPositionStays) {
    return World::Current().Instantiate(original, parent, worldPositionStays);
}
GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    return World::Current().Instantiate(original, position, rotation, parent);
}
void Destroy(GameObject* go) {
    // Goes to the world that owns the object, which need not be the current one.
    if (go) go->world().Destroy(go);
}
void Destroy(Component* c) {
    if (c) c->gameObject().world().Destroy(c);
}
void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // DestroyScene looks only at the scene of roots, so moving a child alone would not keep it;
    // its whole tree is moved.
    Transform* root = go->transform().root();
    go->world().MoveToScene(&root->gameObject(), kDontDestroyOnLoadScene);
}

}  // namespace engine
