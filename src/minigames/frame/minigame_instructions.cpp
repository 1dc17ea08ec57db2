/*
 * Runs the instructions panel of a minigame scene. Start looks up the input manager, its player
 * inputs and the start menu, writes the text and hides the panel. Show opens it with a cool-down,
 * and once Update has counted that down, a release swaps the panel for the menu.
 */
#include "minigames/frame/minigame_instructions.h"

#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "engine/time/time.h"
#include "minigames/frame/minigame_menu.h"
#include "minigames/frame/panel.h"
#include "text/localized_text_database.h"
#include "text/writer/cutscene_text.h"

// Either argument may be null; that half then counts as no release.
bool MinigamePanelReleased(InputManager* im, const PlayerInputs* inputs) {
    return (im && im->IsTouch(TouchPhase::Ended, false)) ||
           (inputs && (inputs->Click.WasReleased() || inputs->RightTrigger.WasReleased() ||
                       inputs->AButton.WasReleased()));
}

std::string MinigameInstructions::InstructionText(const LocalizedTextDatabase& db,
                                                  const std::string& key) {
    // For the key GameInstructionsA this asks for GameInstructionsA_touch first.
    std::string text = db.GetText(key + "_touch");
    return text.empty() ? db.GetText(key) : text;
}

void MinigameInstructions::Start() {
    im = InputManager::Instance;
    playerInputs = im ? im->playerInputs.get() : nullptr;
    mgm = MinigameMenu::Instance;
    if (CutsceneText* t = instructionsText.get()) {
        t->text.clear();
        if (const LocalizedTextDatabase* db = localizedTextDatabase.get())
            t->text = InstructionText(*db, key);
        t->StartWriting();
    }
    Hide();
}

void MinigameInstructions::Update() {
    // Show sets this afresh, so a release within noClickTime of opening, such as that of the
    // opening press, does not close the panel.
    noClickTimer -= engine::Time::deltaTime;
    if (noClickTimer > 0 || hidden) return;
    if (!MinigamePanelReleased(im.get(), playerInputs)) return;
    Hide();
    if (MinigameMenu* m = mgm.get()) m->Show(false);
}

void MinigameInstructions::Show() {
    if (minigame_panel::Show(transform(), hidden)) noClickTimer = noClickTime;
}

void MinigameInstructions::Hide() {
    minigame_panel::Hide(transform(), hidden);
}
