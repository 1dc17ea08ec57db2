#pragma once
// The frame loop. One Runtime drives one run of the game (or one test):
//   1 input, 2 time, 3 fixed physics steps, 4 Start + Update, 5 routines, 6 animation,
//   7 LateUpdate, 8 render, 9 end of frame (end-of-frame routines, destroys, scene activation).
// Engine services (physics, rendering, audio, input, ...) plug in as Systems.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/world.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"

namespace engine {

class System {
public:
    virtual ~System() = default;
    // Lower runs first in every phase.
    virtual int order() const { return 0; }
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*dt*/) {}
    virtual void Animate() {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

struct RuntimeOptions {
    // Frame time used by Step() without an argument; 0 measures real time.
    float fixedFrameTime = 1.0f / 60.0f;
    bool headless = true;
    // Read assets/project.json for layers, tags, scenes and sorting layers.
    bool loadProjectSettings = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull() { return current_; }

    const RuntimeOptions& options() const { return options_; }
    World& world() { return world_; }
    SceneLoader& loader() { return loader_; }
    SceneManager& scenes() { return scenes_; }

    // The system of type T, made on first use.
    template <class T>
    T& GetSystem() {
        if (T* s = FindSystem<T>()) return *s;
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(SlotOf<T>(), std::move(owned));
        return ref;
    }
    // Looked up by a number each system type draws once, not by comparing type names: the
    // physics world alone is asked for about a thousand times a frame.
    template <class T>
    T* FindSystem() const {
        const size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }
    void AddSystem(size_t slot, std::unique_ptr<System> system);

    // One frame with the options' frame time (or the measured real time).
    void Step();
    void Step(float realDelta);
    void Run(int frames);
    int framesRun() const { return frames_; }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const;
    void SetFocus(bool focused);

    // Called when the runtime ends, after every object is gone: for statics that tests reset.
    void OnShutdown(std::function<void()> fn) { shutdownHooks_.push_back(std::move(fn)); }

private:
    struct SystemEntry {
        size_t slot;
        std::unique_ptr<System> system;
    };
    static size_t NewSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    RuntimeOptions options_;
    World world_;
    SceneLoader loader_{world_};
    SceneManager scenes_{world_, loader_};
    std::vector<SystemEntry> systems_;
    std::vector<System*> slots_;  // by SlotOf, null where the type has no system here
    static inline Runtime* current_ = nullptr;
    std::vector<std::function<void()>> shutdownHooks_;
    double fixedAccumulator_ = 0;
    int frames_ = 0;
    bool quitRequested_ = false;
    uint64_t lastTicks_ = 0;
};

}  // namespace engine
