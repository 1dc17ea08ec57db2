/*
 * Builds the asset, caches raw pointers to its map and actions, and connects or disconnects one
 * callback listener. Lookup, clearing and wiring all expand the same action list, so an action
 * added there is covered in each of them.
 */
#include "core/input/gamepad_controls.h"

GamepadControls::GamepadControls() : GamepadControls(kAssetText) {}

GamepadControls::GamepadControls(const char* assetText)
    : asset(InputActionAsset::FromJson(assetText, "GamepadControls")) {
    m_Default = asset->FindActionMap("Default", true);
#define FZ_FIND(accessor, name) m_Default_##accessor = m_Default->FindAction(name, true);
    FZ_DEFAULT_ACTIONS(FZ_FIND)
#undef FZ_FIND
}

GamepadControls::~GamepadControls() = default;

void GamepadControls::Dispose() {
    // The callbacks go first, while the actions still exist. The asset owns the map and actions,
    // so the cached pointers are cleared once it is gone.
    Default().SetCallbacks(nullptr);
    asset.reset();
    m_Default = nullptr;
#define FZ_CLEAR(accessor, name) m_Default_##accessor = nullptr;
    FZ_DEFAULT_ACTIONS(FZ_CLEAR)
#undef FZ_CLEAR
}

void GamepadControls::DefaultActions::SetCallbacks(IDefaultActions* instance) const {
    // Removing the old listener first keeps a listener that is set twice from being called twice.
    if (IDefaultActions* old = m_Wrapper->m_DefaultActionsCallbackInterface) {
#define FZ_REMOVE(accessor, name) \
    if (m_Wrapper->m_Default_##accessor) m_Wrapper->m_Default_##accessor->RemoveCallbacks(old);
        FZ_DEFAULT_ACTIONS(FZ_REMOVE)
#undef FZ_REMOVE
    }
    m_Wrapper->m_DefaultActionsCallbackInterface = instance;
    if (!instance) return;
// The lambda keeps the bare pointer, so the listener must stay alive until it is replaced or
// cleared.
#define FZ_ADD(accessor, name)                                        \
    if (InputAction* a = m_Wrapper->m_Default_##accessor) {           \
        auto call = [instance](const InputActionCallbackContext& c) { \
            instance->On##accessor(c);                                \
        };                                                            \
        a->AddCallback(InputActionPhase::Started, instance, call);    \
        a->AddCallback(InputActionPhase::Performed, instance, call);  \
        a->AddCallback(InputActionPhase::Canceled, instance, call);   \
    }
    FZ_DEFAULT_ACTIONS(FZ_ADD)
#undef FZ_ADD
}
