#pragma once
// A named entry through which lower code calls code that is built above it and connects itself
// at start-up (or a test seam). Every hook registers itself by name when it is made, so the
// start-up check and the reset between tests always cover the same, complete list:
//
//   static inline engine::Hook<void(bool fadeOut)> RetryLevel{"scene flow: retry"};
//
// Hooks are meant to be statics; calling an empty hook is a fault, so callers test it first
// (or use OrElse).
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HookNeed {
    Connected,  // the shipped game connects it at start-up; empty is reported
    Waiting,    // what fills it is not in the game yet; reported as waiting, not as a fault
    Optional,   // a stand-in or a test seam; empty is the normal state
};

class HookBase {
  public:
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    const std::string& name() const { return name_; }
    HookNeed need() const { return need_; }
    // What a waiting hook waits for ("the caterpillar").
    const std::string& waitsFor() const { return waitsFor_; }
    virtual bool connected() const = 0;
    virtual void Reset() = 0;

    // Every hook made so far, in the order they were made.
    static const std::vector<HookBase*>& All();
    // The names of the hooks of `need` that are empty.
    static std::vector<std::string> Empty(HookNeed need);
    // Empties every hook (the end of a run, and after each test).
    static void ResetAll();

  protected:
    HookBase(std::string name, HookNeed need, std::string waitsFor);
    ~HookBase();

  private:
    std::string name_;
    HookNeed need_;
    std::string waitsFor_;
};

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> final : public HookBase {
  public:
    using Function = std::function<R(Args...)>;

    explicit Hook(std::string name, HookNeed need = HookNeed::Connected, std::string waitsFor = {})
        : HookBase(std::move(name), need, std::move(waitsFor)) {}

    Hook& operator=(Function f) {
        fn_ = std::move(f);
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        fn_ = nullptr;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    const Function& function() const { return fn_; }
    bool connected() const override { return static_cast<bool>(fn_); }
    void Reset() override { fn_ = nullptr; }

    R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
    // The hook's answer, or `fallback` when it is empty.
    template <class F>
    R OrElse(F&& fallback, Args... args) const {
        if (fn_) return fn_(std::forward<Args>(args)...);
        return std::forward<F>(fallback)(std::forward<Args>(args)...);
    }

  private:
    Function fn_;
};

}  // namespace engine
