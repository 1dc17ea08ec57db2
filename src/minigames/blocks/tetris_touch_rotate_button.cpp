/*
 * Keeps one turn button registered: a second destroys itself in Awake, and OnDestroy clears
 * Instance only for the registered one.
 */
#include "minigames/blocks/tetris_touch_rotate_button.h"

#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"

void TetrisTouchRotateButton::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    gm = GameManager::Instance;
}

void TetrisTouchRotateButton::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
