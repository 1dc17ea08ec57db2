#pragma once
// One action of an input action map: a name, a kind and its bindings. The action system samples
// every enabled action once a frame, before any Update, so all readers of a frame see the same
// pressed / was-pressed / was-released / value answers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/input/input_binding.h"

enum class InputActionType { Button, Value };
enum class InputActionPhase { Started, Performed, Canceled };

class InputAction;

struct InputActionCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Performed;
    float value = 0;
    float ReadValue() const { return value; }
};

struct InputBinding {
    std::string id;
    std::string path;
    std::string action;
    // None of these is used by the game's map; they are kept so a map text can say them.
    std::string name;
    std::string groups;
    std::string interactions;
    std::string processors;
    BindingPath parsed;
};

class InputAction {
  public:
    using Callback = std::function<void(const InputActionCallbackContext&)>;
    // An actuation at or above this counts as pressed (triggers and stick directions).
    static constexpr float kPressPoint = 0.5f;

    InputAction(std::string name, std::string id, InputActionType type,
                std::string expectedControlType, bool initialStateCheck);

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return expectedControlType_; }
    bool initialStateCheck() const { return initialStateCheck_; }

    // Indices into the owning map's binding list.
    const std::vector<int>& bindingIndices() const { return bindings_; }
    void AddBinding(int index) {
        SetupChanged();
        bindings_.push_back(index);
    }

    bool enabled() const { return enabled_; }
    // `current` is what the bound controls read right now. A value action with the initial
    // state check reports an already actuated control at once; a button waits until its control
    // changes, so a key held while the map is enabled is not taken as a press.
    void Enable(const ControlSample& current);
    void Disable();

    bool IsPressed() const { return held_; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    float ReadValue() const { return value_; }

    // The frame's reading of the bound controls (strongest binding wins).
    void Sample(const ControlSample& sample);
    // Changes whenever any action anywhere is enabled, disabled or bound anew.
    static uint64_t SetupVersion() { return setupVersion_; }
    static void SetupChanged() { ++setupVersion_; }

    // Started / performed / canceled notifications; `owner` identifies the listener for removal.
    void AddCallback(InputActionPhase phase, const void* owner, Callback callback);
    void RemoveCallbacks(const void* owner);

  private:
    void Notify(InputActionPhase phase);
    static inline uint64_t setupVersion_ = 0;

    std::string name_;
    std::string id_;
    InputActionType type_;
    std::string expectedControlType_;
    bool initialStateCheck_;
    std::vector<int> bindings_;

    bool enabled_ = false;
    bool awaitingChange_ = false;
    float baseline_ = 0;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    float value_ = 0;

    struct Listener {
        InputActionPhase phase;
        const void* owner;
        Callback callback;
    };
    std::vector<Listener> listeners_;
};
