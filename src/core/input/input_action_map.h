#pragma once
// A named set of actions with their bindings, and the asset that holds the maps. An asset is
// built from its text (JSON) and is what the action system samples each frame.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/input_action.h"
#include "engine/math/vector.h"

class InputActionAsset;

// Thrown when a lookup that must succeed fails, or the asset text is unusable.
class InputMapError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class InputActionMap {
  public:
    InputActionMap(InputActionAsset& asset, std::string name, std::string id);

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return *asset_; }

    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // By name (case-insensitive) or id; null, or InputMapError when told to throw.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // Every action of the map is enabled.
    bool enabled() const;

    InputAction& AddAction(std::unique_ptr<InputAction> action);
    void AddBinding(InputBinding binding);

    // Reads the bound controls of every enabled action.
    void Sample();
    // The layout of a device whose binding went down or was pushed past the press point in the
    // last sample; None when no device was used.
    InputDeviceLayout usedThisFrame() const { return usedThisFrame_; }

  private:
    ControlSample Read(const InputAction& action);

    InputActionAsset* asset_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
    InputDeviceLayout usedThisFrame_ = InputDeviceLayout::None;
};

class InputActionAsset {
  public:
    // Builds the asset from its text; InputMapError names the label and the fault.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text,
                                                      std::string_view label);
    InputActionAsset();
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
    const std::vector<std::string>& controlSchemes() const { return controlSchemes_; }

    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // "Map/Action", a plain action name (first match) or an id.
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    bool Contains(const InputAction* action) const;
    // Every action of every map, in map order.
    std::vector<InputAction*> actions() const;
    std::vector<const InputBinding*> bindings() const;
    // The first binding of `action` (any action when null) whose path and groups match the mask's
    // non-empty parts; its index in the action's map, or -1.
    int FindBinding(const InputBinding& bindingMask, const InputAction* action = nullptr) const;

    // Only bindings in this control-scheme group are read (none of the game's has a group).
    std::optional<std::string> bindingMask;
    // Only these layouts drive the asset; none means every connected device.
    std::optional<std::vector<InputDeviceLayout>> devices;

    void Enable();
    void Disable();
    void Sample();
    // What the player last used across the maps, the mouse's moves included (they drive no
    // action but do point): None until a device is used.
    InputDeviceLayout lastUsedLayout() const { return lastUsed_; }

  private:
    std::string name_;
    InputDeviceLayout lastUsed_ = InputDeviceLayout::None;
    std::optional<engine::Vector2> lastMouse_;
    // What the last sample read from; steady when it left no action with an edge.
    bool steady_ = false;
    uint64_t sampledControls_ = 0;
    uint64_t sampledSetup_ = 0;
    std::optional<std::string> sampledMask_;
    std::optional<std::vector<InputDeviceLayout>> sampledDevices_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<std::string> controlSchemes_;
};
