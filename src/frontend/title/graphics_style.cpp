/*
 * Runs the choice between two pixel-smoothing styles and the button that leaves the screen. A
 * style button counts as chosen when its own smoothing value equals the game manager's, so that
 * setting is the state the pair shares. Activating a style writes the setting, swaps both buttons'
 * sprites and runs out the leave button's timer. The leave button counts real time, moves into
 * place when its wait is over and enters a level once.
 */
#include "frontend/title/graphics_style.h"

#include "core/audio/audio_manager.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace {

void Play(GameManager* gm, const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    if (gm && gm->am && clip) gm->am->Play(clip, volume, 0, 0, 1, false, -1, false);
}

void MoveY(engine::Transform& t, float by) {
    engine::Vector3 p = t.position();
    t.SetPosition({p.x, p.y + by, p.z});
}

}  // namespace

void ChooseGraphicStyleSmooth::OnEnable() {
    InputManager* input = InputManager::Instance.get();
    playerInputs = input ? input->playerInputs.get() : nullptr;
}

void ChooseGraphicStyleSmooth::Start() {
    gm = GameManager::Instance;
    Button::Start();
    if (gm && gm->pixelSmoothing == smoothing)
        EnableButton();
    else
        DisableButton();
    // ButtonActivate ends the OK button's wait only when this is set, so an activation before
    // Start has finished leaves the wait running.
    initilized = true;
}

void ChooseGraphicStyleSmooth::Update() {
    GameManager* g = gm.get();
    if (g && g->pixelSmoothing == smoothing) return;  // the chosen style is inert
    Button::Update();
    if (loading || (g && g->levelTransitioning) || !disabled) return;
    ChooseGraphicStyleSmooth* other = otherButton.get();
    if (!other || !playerInputs) return;
    const float x = transform().position().x;
    const float otherX = other->transform().position().x;
    // The d-pad picks by side: with this button at x = -3 and the other at 3, only left activates
    // this one. At equal x neither direction does.
    if ((x < otherX && playerInputs->DpadLeft.IsPressed()) ||
        (x > otherX && playerInputs->DpadRight.IsPressed()))
        ButtonActivate();
}

void ChooseGraphicStyleSmooth::MouseDown() {
    Play(gm.get(), mouseDownSound, 1);
    Button::MouseDown();
}

void ChooseGraphicStyleSmooth::ButtonActivate() {
    Play(gm.get(), selectSound, 0.55f);
    if (GameManager* g = gm.get()) g->SetSmoothing(smoothing);
    // DisableButton changes just the sprites and the flag, so the other button does not activate
    // in turn.
    if (ChooseGraphicStyleSmooth* other = otherButton.get()) other->DisableButton();
    EnableButton();
    if (initilized)
        if (ChooseGraphicStyleButton* ok = okButton.get()) ok->EndTimer();
}

void ChooseGraphicStyleSmooth::Look(const std::shared_ptr<engine::Sprite>& upSprite,
                                    const std::shared_ptr<engine::Sprite>& downSprite) {
    up = upSprite;
    down = downSprite;
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (sr && upSprite) sr->sprite = upSprite;
}

void ChooseGraphicStyleSmooth::EnableButton() {
    Look(enabledSprite, enabledSpriteDown);
    disabled = false;
}

void ChooseGraphicStyleSmooth::DisableButton() {
    Look(disabledSprite, disabledSpriteDown);
    disabled = true;
}

void ChooseGraphicStyleButton::Start() {
    gm = GameManager::Instance;
    Button::Start();
    if (waitToAppear > 0) {
        // Parked 5 units low until the wait is over. Update adds the same 5 back, so the two
        // amounts must match; with no wait the button is never moved.
        MoveY(transform(), -5);
        showing = false;
    } else {
        showing = true;
    }
}

void ChooseGraphicStyleButton::Update() {
    if (loading || (gm && gm->levelTransitioning)) return;
    timer += engine::Time::unscaledDeltaTime;
    // EndTimer works through this test: with a wait of 2 it sets the timer to 3, and the next
    // Update shows the button.
    if (timer > waitToAppear && !showing) {
        MoveY(transform(), 5);
        if (sr) sr->SetEnabled(true);
        showing = true;
    }
    Button::Update();
}

void ChooseGraphicStyleButton::LoadLevel() {
    // The flag also stops Update and takes the button out of the pointer's targets, so nothing
    // here clears it after the first call.
    if (loading) return;
    // The demo edition has its own map, as a save slot enters it.
    if (GameManager* g = gm.get()) g->EnterLevel(g->demo ? "Demo World" : goToScene, true);
    loading = true;
}

bool ChooseGraphicStyleSmooth::PointerTargetReady() const {
    return !loading && pointer_steps::InView(PointerTargetPoint());
}

engine::Vector2 ChooseGraphicStyleSmooth::PointerTargetPoint() const {
    return engine::Vector2(transform().position()) + boundsOffset;
}

bool ChooseGraphicStyleSmooth::PointerTargetHas(engine::Vector2 pointer) const {
    return buttonBounds.Contains2D(pointer);
}

bool ChooseGraphicStyleButton::PointerTargetReady() const {
    return showing && !loading && pointer_steps::InView(PointerTargetPoint());
}

engine::Vector2 ChooseGraphicStyleButton::PointerTargetPoint() const {
    return engine::Vector2(transform().position()) + boundsOffset;
}

bool ChooseGraphicStyleButton::PointerTargetHas(engine::Vector2 pointer) const {
    return buttonBounds.Contains2D(pointer);
}
