/*
 * Drives coroutines frame by frame. The scheduler owns the handle of each root routine, and a
 * routine that awaits another is linked to it through both promises, so a task is a chain whose
 * innermost routine is the one waiting. A wait leaves its kind and target in that routine's
 * promise; Tick walks down to it, asks Ready and resumes it. While ticking_ is above zero, Stop
 * and StopAll only mark a task, because its frame may be the one running; the outermost call frees
 * it afterwards.
 */
#include "engine/time/routine.h"

#include <exception>
#include <string>

#include "engine/object/object.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // Unlinking the child makes the parent the innermost routine again for Tick. Returning its
    // handle resumes it at once, within the same frame. A root has no parent, so control goes back
    // to the caller of resume, and the frame stays suspended with done() true until Destroy.
    promise_type& p = h.promise();
    p.finished = true;
    if (p.parent) {
        p.parent.promise().child = {};
        return p.parent;
    }
    return std::noop_coroutine();
}

// The exception ends here: the routine then finishes as if it had returned, so a parent awaiting
// it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().parent = parent;
    parent.promise().child = h_;
    return h_;
}

bool WaitAwaiter::await_ready() const noexcept { return false; }

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = kind;
    p.test = test;
    // Ready calls the test on this copy in later frames.
    std::memcpy(p.condition, condition, sizeof(condition));
    if (kind == WaitKind::ScaledSeconds) p.until = Time::timeD + seconds;
    if (kind == WaitKind::RealSeconds) p.until = Time::unscaledTimeD + seconds;
    // Frame waits keep the frame they began in: at least one frame must pass.
    if (kind == WaitKind::NextFrame || kind == WaitKind::Until || kind == WaitKind::While)
        p.until = Time::frameCount;
}

WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::ScaledSeconds, seconds}; }
WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::RealSeconds, seconds}; }
WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame}; }

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner,
                                      std::shared_ptr<Lifetime> alive) {
    if (!routine.valid()) return {};
    Routine::Handle h = routine.release();
    uint64_t id = nextId_++;
    // Listed before the first resume, so that a Stop or StopAll made inside the routine finds it.
    tasks_.push_back({id, owner, std::move(alive), h});
    // Like a direct call: run up to the first wait before returning.
    ++ticking_;
    h.resume();
    --ticking_;
    // The routine may have stopped itself (or its owner) while running.
    for (size_t i = tasks_.size(); i-- > 0;) {
        // Looked up by id, since the routine may have started others and made the vector
        // reallocate.
        if (tasks_[i].id != id) continue;
        if (tasks_[i].root.done() || tasks_[i].stopped) Destroy(tasks_[i]);
        break;
    }
    if (ticking_ == 0) Compact();
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t.id == handle.id && !t.stopped) {
            t.stopped = true;
            if (ticking_ == 0) Destroy(t);
        }
    if (ticking_ == 0) Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& t : tasks_)
        if (t.owner == owner && !t.stopped) {
            t.stopped = true;
            if (ticking_ == 0) Destroy(t);
        }
    if (ticking_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& t : tasks_)
        if (t.id == handle.id) return !t.stopped && t.root && !t.root.done();
    return false;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p, bool endOfFrame) const {
    if (endOfFrame) return p.wait == WaitKind::EndOfFrame;
    // Absorbs rounding in the summed frame times: with a target of 5.0, a clock at 4.999995
    // already counts as due.
    constexpr double kEps = 1e-5;
    switch (p.wait) {
        case WaitKind::None: return true;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::NextFrame: return Time::frameCount > static_cast<int>(p.until);
        case WaitKind::ScaledSeconds: return Time::timeD + kEps >= p.until;
        case WaitKind::RealSeconds: return Time::unscaledTimeD + kEps >= p.until;
        case WaitKind::Until:
            return Time::frameCount > static_cast<int>(p.until) && p.test && p.test(p.condition);
        case WaitKind::While:
            return Time::frameCount > static_cast<int>(p.until) && !(p.test && p.test(p.condition));
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    ++ticking_;
    // Routines started during this pass land beyond n and wait for a later one.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        if (tasks_[i].stopped || !tasks_[i].root) continue;
        if (tasks_[i].alive && !tasks_[i].alive->alive) {
            tasks_[i].stopped = true;
            continue;
        }
        Routine::Handle h = tasks_[i].root;
        while (h.promise().child) h = h.promise().child;
        if (h.done() || !Ready(h.promise(), endOfFrame)) continue;
        // Cleared before resuming, because the routine may store its next wait in these same
        // fields.
        h.promise().wait = WaitKind::None;
        h.promise().test = nullptr;
        h.resume();
        if (tasks_[i].root.done()) tasks_[i].stopped = true;
    }
    --ticking_;
    if (ticking_ == 0) {
        for (auto& t : tasks_)
            if (t.stopped) Destroy(t);
        Compact();
    }
}

void RoutineScheduler::Destroy(Task& t) {
    t.stopped = true;
    if (t.root) {
        Routine::Handle h = t.root;
        // Emptied before the frame is destroyed, so a second Destroy on this task does nothing.
        t.root = nullptr;
        h.destroy();
    }
}

void RoutineScheduler::Compact() {
    // Shifts later tasks down, so it must not run while Tick is walking the list by index.
    std::erase_if(tasks_, [](const Task& t) { return !t.root; });
}

void RoutineScheduler::Clear() {
    ++ticking_;
    for (auto& t : tasks_) t.stopped = true;
    --ticking_;
    for (auto& t : tasks_) Destroy(t);
    tasks_.clear();
}

}  // namespace engine
