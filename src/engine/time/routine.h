#pragma once
// Resumable routines as C++20 coroutines. A routine is started by a component and resumed once a
// frame (after Update) when its wait is over:
//
//   Routine Player::DeathRoutine() {
//       co_await WaitForSecondsRealtime(2);
//       Time::timeScale = 0;
//   }
//
// A routine may co_await another routine, which then runs to completion first.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

struct Lifetime;

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, While };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;  // target time for the second waits
        bool (*test)(const void*) = nullptr;
        alignas(std::max_align_t) unsigned char condition[32] = {};
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        bool finished = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // co_await on a routine runs it as a nested step of the caller.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Awaitables. An awaiter is a temporary of the co_await expression, and GCC 12 may destroy such
// temporaries twice; so the awaiter is kept trivially destructible, and a wait condition must be
// a small trivially copyable callable (capture `this` or by reference, not strings by value).
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool (*test)(const void*) = nullptr;
    alignas(std::max_align_t) unsigned char condition[32] = {};
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Scaled seconds: stands still while timeScale is 0.
WaitAwaiter WaitForSeconds(float seconds);
// Real seconds: runs while the game is paused.
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitForEndOfFrame();
template <class F>
concept WaitCondition = std::is_trivially_copyable_v<F> && sizeof(F) <= 32 &&
                        alignof(F) <= alignof(std::max_align_t) && std::is_invocable_r_v<bool, const F&>;

namespace routine_detail {
template <WaitCondition F>
WaitAwaiter MakeConditionWait(WaitKind kind, const F& f) {
    WaitAwaiter a{kind};
    std::memcpy(a.condition, static_cast<const void*>(&f), sizeof(F));
    a.test = [](const void* p) { return static_cast<bool>((*static_cast<const F*>(p))()); };
    return a;
}
}  // namespace routine_detail

// Resumes once the condition holds (checked each frame after Update).
template <WaitCondition F>
WaitAwaiter WaitUntil(F condition) {
    return routine_detail::MakeConditionWait(WaitKind::Until, condition);
}
// Resumes once the condition no longer holds.
template <WaitCondition F>
WaitAwaiter WaitWhile(F condition) {
    return routine_detail::MakeConditionWait(WaitKind::While, condition);
}

// Identifies a started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs every routine of the world in start order.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. `owner` identifies the owning component
    // for StopAll; `alive` stops the routine when the owner goes away.
    RoutineHandle Start(Routine routine, const void* owner, std::shared_ptr<Lifetime> alive);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes routines whose waits are over: the main pass after Update, or the end-of-frame pass.
    void Tick(bool endOfFrame);
    void Clear();
    size_t count() const { return tasks_.size(); }

private:
    struct Task {
        uint64_t id;
        const void* owner;
        std::shared_ptr<Lifetime> alive;
        Routine::Handle root;
        bool stopped = false;
    };
    bool Ready(const Routine::promise_type& p, bool endOfFrame) const;
    void Destroy(Task& t);
    void Compact();

    std::vector<Task> tasks_;
    uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
