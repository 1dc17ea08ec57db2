#pragma once
// Owns every object and component of a run and drives their lifecycle. Objects are kept in
// creation order, which is scene order, so every phase runs in a deterministic order.
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/time/routine.h"

namespace engine {
struct RefRemap;
}

namespace engine {

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running game (set by the runtime; one at a time).
    static World& Current();
    static World* CurrentOrNull();
    static void SetCurrent(World* world);

    // Objects are created in `scene` (the active scene when -100).
    GameObject* CreateObject(std::string name, int scene = kUseActiveScene);
    static constexpr int kUseActiveScene = -100;

    int activeScene() const { return activeScene_; }
    void SetActiveScene(int scene) { activeScene_ = scene; }

    // Deferred to the end of the frame; harmless when repeated.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Runs the deferred destroys now.
    void FlushDestroyed();
    // Destroys every object of a scene at once (scene unload).
    void DestroyScene(int scene);
    void DestroyAll();

    void MoveToScene(GameObject* root, int scene);

    // Deep copy of `original` with current field values; the copy is named "<name>(Clone)".
    // Awake/OnEnable of the copy run before this returns.
    GameObject* Instantiate(GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    // Building graphs without hooks, then waking them in order (scene loading).
    GameObject* CreateDormant(std::string name, int scene);
    // A copy of `original` (same names) built dormant in `scene`.
    GameObject* CreateDormantCopy(GameObject& original, int scene);
    void Wake(const std::vector<GameObject*>& roots);

    // Frame phases.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    RoutineScheduler& routines() { return routines_; }

    // Live objects in creation order (templates included; check isTemplate()).
    const std::vector<GameObject*>& objects() const { return objectOrder_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;  // first active object with this name

    // Lifecycle plumbing used by GameObject and Component.
    void OnComponentAdded(Component& c);
    void OnEnabledChanged(Component& c);
    void OnActiveChanged(GameObject& go, bool wasActiveInHierarchy);

  private:
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void AwakeAndEnable(Component& c);
    void DisableComponent(Component& c);
    void MarkDestroyed(GameObject& go);
    // Ends the tree's lives and adds it to `dead`; FlushDestroyed then drops the dead at once.
    void DestroyNow(GameObject& go, std::unordered_set<const GameObject*>& dead);
    void DestroyComponentNow(Component& c);
    GameObject* CloneTree(GameObject& src, int scene,
                          std::vector<std::pair<Component*, Component*>>& comps, RefRemap& map);
    GameObject* CloneForInstantiate(GameObject& original, Transform* parent);

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> objectOrder_;
    std::vector<Component*> componentOrder_;
    // The components whose types run Update (LateUpdate), in componentOrder_'s order: the
    // frame passes skip the many that don't (sprites, colliders, tiles).
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    // Set when a component is enabled before its Start: until then RunStart has nothing to do.
    bool startPending_ = false;
    std::vector<Object*> pendingDestroy_;
    RoutineScheduler routines_;
    int activeScene_ = 0;
};

GameObject* Instantiate(GameObject& original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation = {},
                        Transform* parent = nullptr);
void Destroy(GameObject* go);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* go);

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (GameObject* go : objectOrder_) {
        if (go->isTemplate() || go->destroyRequested() || go->dormant()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (GameObject* go : objectOrder_) {
        if (go->isTemplate() || go->destroyRequested() || go->dormant()) continue;
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
