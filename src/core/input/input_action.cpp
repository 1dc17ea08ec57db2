/*
 * Turns control readings into held, pressed, released and value state, and into phase
 * notifications. Enable sets the starting state, Sample moves it on by comparing the new reading
 * with the last one, and Disable clears it. Polling readers and listeners are served from the same
 * state.
 */
#include "core/input/input_action.h"

#include <algorithm>
#include <cmath>

InputAction::InputAction(std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, bool initialStateCheck)
    : name_(std::move(name)),
      id_(std::move(id)),
      type_(type),
      expectedControlType_(std::move(expectedControlType)),
      initialStateCheck_(initialStateCheck) {}

void InputAction::Enable(const ControlSample& current) {
    if (enabled_) return;
    SetupChanged();
    enabled_ = true;
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
    value_ = 0;
    if (initialStateCheck_) {
        awaitingChange_ = false;
        // The edges are left out, but a control at 0.5 or more still reads as pressed now, since
        // held_ goes from false to true.
        Sample({current.value, false, false});
    } else {
        // A key held at 1 stays ignored while it reads 1. Its release to 0 ends the wait without a
        // press, and the next push counts.
        awaitingChange_ = current.value != 0;
        baseline_ = current.value;
    }
}

void InputAction::Disable() {
    if (!enabled_) return;
    SetupChanged();
    // Remembered before the state is cleared, so listeners get their Canceled while the action
    // already reads as disabled with value 0.
    bool wasActive = held_ || value_ != 0;
    enabled_ = false;
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
    value_ = 0;
    if (wasActive) Notify(InputActionPhase::Canceled);
}

void InputAction::Sample(const ControlSample& sample) {
    pressedThisFrame_ = releasedThisFrame_ = false;
    if (!enabled_) return;
    if (awaitingChange_) {
        // wentDown catches a key let go and pushed again between two frames, whose value looks
        // unchanged.
        if (sample.value == baseline_ && !sample.wentDown) return;
        awaitingChange_ = false;
    }
    const float oldValue = value_;
    const bool wasHeld = held_;
    value_ = sample.value;
    // The size decides, not the sign: a reading of -0.6 is held as well.
    held_ = std::fabs(sample.value) >= kPressPoint;
    if (held_ && !wasHeld) {
        pressedThisFrame_ = true;
    } else if (!held_ && wasHeld) {
        releasedThisFrame_ = true;
    } else if (!held_ && !wasHeld && sample.wentDown) {
        // Down and up again between two frames.
        pressedThisFrame_ = releasedThisFrame_ = true;
    } else if (held_ && wasHeld && sample.wentUp && sample.wentDown) {
        // Up and down again between two frames.
        releasedThisFrame_ = pressedThisFrame_ = true;
    }

    if (listeners_.empty()) return;
    if (type_ == InputActionType::Button) {
        // A tap within one frame sends Started, Performed, Canceled. A release and new push within
        // one frame sends Canceled, Started, Performed.
        if (pressedThisFrame_ && (!wasHeld || releasedThisFrame_)) {
            if (wasHeld) Notify(InputActionPhase::Canceled);
            Notify(InputActionPhase::Started);
            Notify(InputActionPhase::Performed);
        }
        if (releasedThisFrame_ && !held_) Notify(InputActionPhase::Canceled);
    } else if (value_ != oldValue) {
        // Going 0, 0.3, 0.7, 0 sends Started and Performed, then Performed, then Canceled; the
        // press point plays no part here.
        if (oldValue == 0) Notify(InputActionPhase::Started);
        if (value_ != 0)
            Notify(InputActionPhase::Performed);
        else
            Notify(InputActionPhase::Canceled);
    }
}

void InputAction::AddCallback(InputActionPhase phase, const void* owner, Callback callback) {
    listeners_.push_back({phase, owner, std::move(callback)});
}

void InputAction::RemoveCallbacks(const void* owner) {
    std::erase_if(listeners_, [owner](const Listener& l) { return l.owner == owner; });
}

void InputAction::Notify(InputActionPhase phase) {
    InputActionCallbackContext ctx{this, phase, value_};
    // A callback may add or remove listeners; call a snapshot.
    std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot)
        if (l.phase == phase) l.callback(ctx);
}
