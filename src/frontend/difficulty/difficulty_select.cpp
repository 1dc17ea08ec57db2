/*
 * Applies a difficulty as soon as its option is pressed and lets a confirm button close the
 * window. The pressed toggle restarts the description, switches its partner off, makes the confirm
 * button visible and stores the settings, so the confirm button has no setting to write.
 */
#include "frontend/difficulty/difficulty_select.h"

#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/object/transform.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "text/game_message.h"
#include "text/writer/cutscene_text.h"

namespace {
constexpr float kBelow = 3;
}

void DiffucltySelectToggle::Start() {
    Button::Start();
}

void DiffucltySelectToggle::MouseDown() {
    if (!active) Button::MouseDown();
}

void DiffucltySelectToggle::ButtonActivate() {
    if (active) return;
    if (CutsceneText* text = modeDescriptionTextRef.get()) {
        text->text = modeDescription;
        text->StartWriting();
    }
    if (sr) sr->sprite = selected;
    if (DiffucltySelectToggle* other = otherOption.get()) other->Deactivate();
    if (DiffucltySelectFinalize* finalize = finalizeButton.get()) finalize->visible = true;
    if (GameManager* gm = GameManager::Instance.get()) {
        // Easy mode stretches the freeze time to 1.5 and the other option puts it back to 1. The
        // preferences are set before SaveSettings is called.
        gm->freezeTime = easyMode ? 1.5f : 1.0f;
        engine::Preferences::SetFloat("freeze time", gm->freezeTime);
        gm->easyMode = easyMode;
        engine::Preferences::SetInt("easy mode", easyMode ? 1 : 0);
        if (GameSaveData* data = gm->gameData.get()) data->SaveSettings();
    }
    // From here a further press is ignored until the partner's press calls Deactivate.
    active = true;
    up = selected;
}

void DiffucltySelectToggle::Deactivate() {
    if (sr) sr->sprite = deselected;
    active = false;
    up = deselected;
}

void DiffucltySelectFinalize::Start() {
    // The resting place is recorded before the move down, since Update works from `pos`.
    pos = transform().localPosition();
    transform().SetPosition(transform().position() - engine::Vector3{0, kBelow, 0});
    Button::Start();
}

void DiffucltySelectFinalize::Update() {
    timer += engine::Time::unscaledDeltaTime;
    // Set every frame: 3 units below `pos` until an option is chosen, at `pos` afterwards. The
    // timed wait below runs independently of that choice.
    transform().SetLocalPosition(visible ? pos : pos - engine::Vector3{0, kBelow, 0});
    if (!(timer > waitToAppear)) return;
    if (sr) sr->SetEnabled(true);
    Button::Update();
}

void DiffucltySelectFinalize::ButtonActivate() {
    if (GameMessage* m = message.get()) m->messageTime = 0;
    engine::Time::timeScale = 1;
    SetEnabled(false);
}
