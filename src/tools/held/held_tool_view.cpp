/*
 * Gives the held tools one common reading of the pointer and the press. Each press query asks the
 * touch state first and then the three controls, so either source is enough. The helpers keep no
 * state of their own: everything comes from the tool passed in or from the shared managers.
 */
#include "tools/held/held_tool_view.h"

#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "core/touch/multi_touch_manager.h"
#include "core/touch/touch_input.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"
#include "tools/placing/tool_links.h"

namespace held_tool_view {

namespace {

// The placing controller's inputs come first, then the input manager's. The result may be null, in
// which case the callers report no press from the controls.
const PlayerInputs* Inputs(const CursorObject& tool) {
    if (tool.bpc && tool.bpc->playerInputs) return tool.bpc->playerInputs;
    InputManager* im = InputManager::Instance.get();
    return im ? im->playerInputs.get() : nullptr;
}

bool Touch(TouchPhase phase) {
    InputManager* im = InputManager::Instance.get();
    return im && im->IsTouch(phase, false);
}

}  // namespace

void SetUpPreview(CursorObject& tool) {
    if (engine::SpriteRenderer* sr = tool.previewRenderer.get()) {
        sr->color = engine::Color::white();
        sr->sortingLayerName = "Front";
    }
    if (tool.previewCollider)
        if (auto* box = dynamic_cast<engine::BoxCollider2D*>(tool.previewCollider.get()))
            box->SetSize({0.1f, 0.1f});
    ToolCursor::HideCursor();
}

// True only on the frame a press starts, unlike Held, which stays true while it lasts.
bool Pressed(const CursorObject& tool) {
    if (Touch(TouchPhase::Began)) return true;
    const PlayerInputs* in = Inputs(tool);
    return in &&
           (in->Click.WasPressed() || in->RightTrigger.WasPressed() || in->AButton.WasPressed());
}

bool Released(const CursorObject& tool) {
    if (Touch(TouchPhase::Ended)) return true;
    const PlayerInputs* in = Inputs(tool);
    return in &&
           (in->Click.WasReleased() || in->RightTrigger.WasReleased() || in->AButton.WasReleased());
}

bool Held(const CursorObject& tool) {
    if (Touch(TouchPhase::Stationary)) return true;
    const PlayerInputs* in = Inputs(tool);
    return in && (in->Click.IsPressed() || in->RightTrigger.IsPressed() || in->AButton.IsPressed());
}

bool PointerPresent(const CursorObject& tool) {
    // Outside touch mode, or without a game manager, the pointer counts as present.
    if (!tool.gm || !tool.gm->touchMode) return true;
    MultiTouchManager* tm = MultiTouchManager::Instance.get();
    return touch_input::touchCount() > 0 && tm && tm->primeFinger >= 0;
}

engine::Vector2 AdjustedPos(const CursorObject& tool) {
    // The tool's own cursor is preferred, then the shared one.
    if (GameCursor* c = tool.cursor ? tool.cursor.get() : GameCursor::Instance.get())
        return c->adjustedPos;
    return ToolCursor::CursorPos();
}

}  // namespace held_tool_view
