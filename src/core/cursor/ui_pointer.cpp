/*
 * Assembles a fresh pointer on each call from the game cursor's position and the current input, or
 * hands back the device pointer when no game cursor exists.
 */
#include "core/cursor/ui_pointer.h"

#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"

engine::ui::Pointer GameUiPointer() {
    GameCursor* cursor = GameCursor::Instance.get();
    if (!cursor) return engine::ui::DevicePointer();
    engine::ui::Pointer p;
    p.world = cursor->AdjustedPos();
    if (InputManager* im = InputManager::Instance.get(); im && im->playerInputs) {
        const PlayerInputs& in = *im->playerInputs;
        p.pressed = in.Click.WasPressed() || in.AButton.WasPressed() || in.RightTrigger.WasPressed();
        p.held = in.Click.IsPressed() || in.AButton.IsPressed() || in.RightTrigger.IsPressed();
    }
    // Read straight from the finger: the input manager's own touch test has a cool-down.
    if (MultiTouchManager* tm = MultiTouchManager::Instance.get(); tm && tm->primeFinger >= 0)
        for (const TouchRecord& t : touch_input::touches())
            if (t.fingerId == tm->primeFinger) {
                // The finger's state is added to that of the controls, so either can press. An
                // ended or cancelled touch no longer counts as held, which lets a widget see the
                // release.
                p.pressed |= t.phase == TouchPhase::Began;
                p.held |= t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
            }
    return p;
}
