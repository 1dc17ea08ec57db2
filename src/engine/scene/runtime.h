#pragma once
// The frame loop. One Runtime drives one run of the game (or one test). A frame, in order:
//   1. BeginFrame of every system, by SystemOrder: devices polled (Input), the game's named
//      controls sampled from them (InputActions), a played level's preview camera.
//   2. Time: unscaled and scaled delta for this frame.
//   3. Fixed physics steps of scaled time (none while the time scale is 0): bodies, triggers.
//   4. Start for components not yet started, then Update. The game's own chain runs here:
//      Player::Update is gravity -> states -> post-states -> move (rays, then the transform);
//      enemies, platforms and level objects move the same way in their own Update.
//   5. Routines whose wait is over (the first of two passes).
//   6. Animate: animation players advance and fire frame events, then particles move.
//   7. LateUpdate: the placing controller and its tool, the cursor, the camera rig.
//   8. Render: camera hooks, draws, the pixel-perfect output pass, present.
//   9. Routines that wait for the end of the frame (the second pass); EndFrame of every
//      system (audio advances its sources; a played level notes a win or death); deferred
//      destroys; scene activation and loaded-scene calls.
// Engine services plug in as Systems; SystemOrder below is the one list of their order.
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/world.h"
#include "engine/scene/project_settings.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"

namespace engine {

// Where each system runs within every phase; lower runs first.
enum class SystemOrder : int {
    Input = -1000,        // devices -> per-frame key, button and touch state
    InputActions = -990,  // the game's named controls, read from the devices' state
    Default = 0,          // physics, animation, the level session
    Particles = 10,       // after animation events have spawned this frame's effects
    Audio = 100,          // after the systems that may play a sound at the frame's end
    Render = 1000,        // last: draws what the frame left
};

class System {
public:
    virtual ~System() = default;
    // Lower runs first in every phase.
    virtual int order() const { return static_cast<int>(SystemOrder::Default); }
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
