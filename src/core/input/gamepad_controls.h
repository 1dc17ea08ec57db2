#pragma once
// The wrapper over the input-action asset "GamepadControls": builds the asset from its embedded
// text and keeps the map "Default" and each of its 38 actions. Nothing in the game reads the map
// but the named controls of PlayerInputs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/input/default_actions.h"
#include "core/input/input_action_map.h"

class GamepadControls {
  public:
    static const char* const kAssetText;

    // The callbacks of the map's actions, "On" + accessor; the game polls instead.
    class IDefaultActions {
      public:
        virtual ~IDefaultActions() = default;
#define FZ_CALLBACK(accessor, name) \
    virtual void On##accessor(const InputActionCallbackContext&) = 0;
        FZ_DEFAULT_ACTIONS(FZ_CALLBACK)
#undef FZ_CALLBACK
    };

    struct DefaultActions {
        GamepadControls* m_Wrapper;
        explicit DefaultActions(GamepadControls* wrapper) : m_Wrapper(wrapper) {}
#define FZ_ACCESSOR(accessor, name)             \
    InputAction* accessor() const {             \
        return m_Wrapper->m_Default_##accessor; \
    }
        FZ_DEFAULT_ACTIONS(FZ_ACCESSOR)
#undef FZ_ACCESSOR
        InputActionMap* Get() const {
            return m_Wrapper->m_Default;
        }
        void Enable() const {
            Get()->Enable();
        }
        void Disable() const {
            Get()->Disable();
        }
        bool enabled() const {
            return Get()->enabled();
        }
        operator InputActionMap&() const {
            return *Get();
        }  // NOLINT: stands for its map
        void SetCallbacks(IDefaultActions* instance) const;
    };

    // Throws InputMapError when the text lacks the map or one of the actions.
    GamepadControls();
    explicit GamepadControls(const char* assetText);
    ~GamepadControls();
    GamepadControls(const GamepadControls&) = delete;
    GamepadControls& operator=(const GamepadControls&) = delete;

    void Enable() {
        asset->Enable();
    }
    void Disable() {
        asset->Disable();
    }
    DefaultActions Default() {
        return DefaultActions(this);
    }
    void Dispose();

    // Pass-throughs to the asset.
    const std::optional<std::string>& bindingMask() const {
        return asset->bindingMask;
    }
    void SetBindingMask(std::optional<std::string> mask) {
        asset->bindingMask = std::move(mask);
    }
    const std::optional<std::vector<InputDeviceLayout>>& devices() const {
        return asset->devices;
    }
    void SetDevices(std::optional<std::vector<InputDeviceLayout>> d) {
        asset->devices = std::move(d);
    }
    const std::vector<std::string>& controlSchemes() const {
        return asset->controlSchemes();
    }
    bool Contains(const InputAction* action) const {
        return asset->Contains(action);
    }
    std::vector<InputAction*> actions() const {
        return asset->actions();
    }
    std::vector<const InputBinding*> bindings() const {
        return asset->bindings();
    }
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return asset->FindAction(actionNameOrId, throwIfNotFound);
    }
    int FindBinding(const InputBinding& bindingMask, const InputAction* action) const {
        return asset->FindBinding(bindingMask, action);
    }

    std::unique_ptr<InputActionAsset> asset;
    InputActionMap* m_Default = nullptr;
    IDefaultActions* m_DefaultActionsCallbackInterface = nullptr;
#define FZ_ACTION_MEMBER(accessor, name) InputAction* m_Default_##accessor = nullptr;
    FZ_DEFAULT_ACTIONS(FZ_ACTION_MEMBER)
#undef FZ_ACTION_MEMBER
};
