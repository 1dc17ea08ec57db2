/*
 * Starts, steps and ends one run of the engine. The constructor makes this runtime and its world
 * current and hands on the project's layers, tags and scene list. Step takes the systems and the
 * world through a frame, and the destructor removes objects before systems and resets shared state
 * after both. systems_ owns the systems in run order, while slots_ finds the same objects by type
 * number, so both must change together.
 */
#include "engine/scene/runtime.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/object/layers.h"
#include "engine/platform/browser.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_build.h"
#include "engine/time/time.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options) : options_(options) {
    current_ = this;
    World::SetCurrent(&world_);
    Time::Reset();
    if (options_.loadProjectSettings) {
        std::string error;
        ProjectSettings& ps = ProjectSettings::Current();
        if (ps.Load(error)) {
            // Names are set before the pairs below are turned into layer numbers by name. A
            // settings fault is logged and the runtime carries on without them.
            Layers::SetNames(ps.layers);
            Layers::SetTags(ps.tags);
            std::vector<std::pair<int, int>> ignored;
            for (const auto& [a, b] : ps.ignoredLayerCollisions)
                ignored.emplace_back(Layers::NameToLayer(a), Layers::NameToLayer(b));
            Layers::SetIgnoredPairs(ignored);
            scenes_.SetBuildList(ps.scenes);
        } else {
            Log::Error(error);
        }
    }
}

Runtime::~Runtime() {
    world_.BroadcastQuit();
    world_.DestroyAll();
    ForgetSceneBuilds(scenes_);
    // Systems go last in reverse order: components unregister from them while being destroyed.
    while (!systems_.empty()) {
        // Cleared before the system dies, so FindSystem gives null during its destructor.
        slots_[systems_.back().slot] = nullptr;
        systems_.pop_back();
    }
    for (auto& hook : shutdownHooks_) hook();
    // Statics of the platform layer start fresh with the next runtime (tests make many).
    Preferences::Reset();
    Display::Reset();
    Browser::SetOpener({});
    Resources::ClearCache();
    Time::Reset();
    if (World::CurrentOrNull() == &world_) World::SetCurrent(nullptr);
    if (current_ == this) current_ = nullptr;
}

Runtime& Runtime::Current() {
    assert(current_ && "no Runtime");
    return *current_;
}

size_t Runtime::NewSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Runtime::AddSystem(size_t slot, std::unique_ptr<System> system) {
    // Slot numbers are shared by every runtime in the process, so this table can have gaps: a
    // first system with slot 3 makes four entries, three of them null.
    if (slots_.size() <= slot) slots_.resize(slot + 1, nullptr);
    slots_[slot] = system.get();
    systems_.push_back({slot, std::move(system)});
    // A stable sort keeps systems of equal order in the sequence they were added.
    std::stable_sort(systems_.begin(), systems_.end(), [](const SystemEntry& a, const SystemEntry& b) {
        return a.system->order() < b.system->order();
    });
}

void Runtime::Step() {
    if (options_.fixedFrameTime > 0) {
        Step(options_.fixedFrameTime);
        return;
    }
    using Clock = std::chrono::steady_clock;
    uint64_t now = static_cast<uint64_t>(Clock::now().time_since_epoch().count());
    // The first frame has no earlier reading to measure from, so it counts as 1/60 s.
    float dt = lastTicks_ == 0 ? 1.0f / 60.0f
                               : static_cast<float>(std::chrono::duration<double>(Clock::duration(now - lastTicks_)).count());
    lastTicks_ = now;
    Step(dt);
}

void Runtime::Step(float realDelta) {
    World::SetCurrent(&world_);
    // Index loops throughout: a phase may create a system.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->BeginFrame();
    Time::Advance(realDelta);
    // No fixed steps while time stands still.
    fixedAccumulator_ += Time::deltaTime;
    const double fixed = Time::fixedDeltaTime;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // slack accepts a sum that rounding left just short, and a fixed step of 0 would otherwise
    // loop forever.
    while (fixed > 0 && fixedAccumulator_ + 1e-7 >= fixed) {
        fixedAccumulator_ -= fixed;
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(Time::fixedDeltaTime);
    }
    world_.RunStart();
    world_.RunUpdate();
    world_.routines().Tick(false);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Animate();
    world_.RunLateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();
    world_.routines().Tick(true);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->EndFrame();
    world_.FlushDestroyed();
    scenes_.EndOfFrame();
    ++frames_;
}

void Runtime::Run(int frames) {
    for (int i = 0; i < frames && !quitRequested(); ++i) Step();
}

bool Runtime::quitRequested() const { return quitRequested_ || Display::QuitRequested(); }

void Runtime::SetFocus(bool focused) { world_.BroadcastFocus(focused); }

}  // namespace engine
