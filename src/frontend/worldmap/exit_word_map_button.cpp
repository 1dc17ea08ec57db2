/*
 * Keeps the exit button in place only while a world is entered and at rest. Start parks it kAway
 * to the right, Update brings it back once the controller has a world and no transition runs, and
 * ButtonActivate leaves the world and parks it again.
 */
#include "frontend/worldmap/exit_word_map_button.h"

#include "core/cursor/game_cursor.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/worldmap/level_unlocker.h"
#include "frontend/worldmap/world_map_controller.h"

void ExitWordMapButton::Start() {
    wmc = WorldMapController::Instance;
    normalPos = transform().localPosition();
    transform().SetLocalPosition({normalPos.x + kAway, normalPos.y, normalPos.z});
    Button::Start();
}

// Only the sprite and the first child are switched, not the button's own object, because Update
// has to keep running to show them again.
void ExitWordMapButton::ShowParts(bool show) {
    if (auto* own = GetComponent<engine::SpriteRenderer>()) own->SetEnabled(show);
    if (transform().childCount() > 0)
        transform().GetChild(0)->gameObject().SetActive(show);
}

void ExitWordMapButton::Update() {
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->pause) return;
    Button::Update();
    WorldMapController* m = wmc.get();
    const LevelUnlocker* u = LevelUnlocker::Instance.get();
    bool busy = (m && m->transitioning) || (u && u->worldUnlocking);
    ShowParts(!busy);
    if (!m || !m->world || m->transitioning) return;
    // Assigned from normalPos, not moved back by kAway, so repeated activations cannot add up.
    transform().SetLocalPosition(normalPos);
    if (playerInputs && (playerInputs->BButton.WasPressed() || playerInputs->Start.WasPressed())) {
        engine::Log::Info("Back");
        ButtonActivate();
        if (GameCursor* c = GameCursor::Instance.get()) {
            c->ShowCursor();
            c->SetCursorHand("normal");
        }
    }
}

void ExitWordMapButton::ButtonActivate() {
    if (WorldMapController* m = wmc.get()) m->ExitWorld();
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + kAway, p.y, p.z});
}
