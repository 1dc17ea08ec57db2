/*
 * Turns a press into one poke of the balloon, directed away from the cursor. Presses arrive
 * through the base class's hover handling or, with pokeAnywhere, straight from PressBegan; both
 * end in Press. oncePerPress then closes Press until LateUpdate sees a release, and LateUpdate
 * also keeps the button on the balloon.
 */
#include "level/buttons/balloon_button.h"

#include <cmath>

#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "level/balloons/balloon.h"
#include "tools/placing/block_place_controller.h"

using engine::Vector2;

void BalloonButton::Start() {
    // Runs first because it sets anim from the button's own object; the lines below then replace
    // it with the balloon's.
    ControllerButton::Start();
    transform().SetParent(nullptr, true);
    isSwitch = false;
    camSlowVal = 1;
    doesNotAffectCamMove = true;
    doesNotlockCursor = true;
    if (!balloon) balloon = GetComponent<Balloon>();
    if (Balloon* b = balloon.get()) {
        engine::Animator* a = b->anim ? b->anim.get() : b->GetComponent<engine::Animator>();
        if (a) anim = a;
    }
}

void BalloonButton::Update() {
    if (!pokeAnywhere) {
        ControllerButton::Update();
        return;
    }
    if (PressBegan()) Press();
}

bool BalloonButton::PressBegan() const {
    InputManager* input = im.get();
    if (input && input->IsTouch(TouchPhase::Began, false)) return true;
    const PlayerInputs* in = playerInputs;
    return in &&
           (in->Click.WasPressed() || in->RightTrigger.WasPressed() || in->AButton.WasPressed());
}

bool BalloonButton::PressEnded() const {
    InputManager* input = im.get();
    if (input && input->IsTouch(TouchPhase::Ended, false)) return true;
    const PlayerInputs* in = playerInputs;
    return in &&
           (in->Click.WasReleased() || in->RightTrigger.WasReleased() || in->AButton.WasReleased());
}

void BalloonButton::LateUpdate() {
    // Cleared after Update, so a press and release within one frame still pokes once and leaves
    // the button ready for the next.
    if (PressEnded()) oncePerPress = false;
    initalDelay -= engine::Time::deltaTime;
    if (engine::Animator* a = anim.get(); a && !a->IsPlaying() && normal) a->Play(normal, 1);
    if (Balloon* b = balloon.get()) transform().SetPosition(b->transform().position());
}

void BalloonButton::Press() {
    // The base class calls Press again on the frames of a hold, so without this check a held
    // button would keep poking. A poke leaves `on` as it was, so the base class's release branch
    // does not follow from it.
    if (oncePerPress) return;
    engine::Log::Info("press code");
    PlaySound(pokeSound);
    Vector2 to;
    if (GameCursor* c = cursor.get()) to = c->cursorPos - Vector2(transform().position());
    const Vector2 d = to.normalized();
    // A cursor 2 right and 1 up gives d of about (0.89, 0.45): sideways wins, pokeLeft plays and
    // Poke gets (-0.89, -0.45). Equal sizes count as vertical.
    const bool sideways = std::fabs(d.x) > std::fabs(d.y);
    if (sideways)
        PlayClip(d.x < 0 ? pokeRight : pokeLeft);
    else
        PlayClip(d.y > 0 ? pokeUp : pokeDown);
    if (Balloon* b = balloon.get()) b->Poke(-d.x, -d.y);
    oncePerPress = true;
}

void BalloonButton::Bounce(const std::string& dir) {
    if (dir == "right")
        PlayClip(pokeRight);
    else if (dir == "left")
        PlayClip(pokeLeft);
    else if (dir == "up")
        PlayClip(pokeUp);
    else if (dir == "down")
        PlayClip(pokeDown);
}

void BalloonButton::PlayClip(const Clip& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip, 1);
}

void BalloonButton::HandCursorBack() {
    if (GameCursor* c = cursor.get()) {
        c->SetCursorHand("normal");
        c->cantPlaceObj = false;
    }
    // A level without a placing controller has no preview to show.
    if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(false);
}

// Hovering set the button hand and barred placing. A button that goes while hovered gets no
// HoverExit from Update, so both are undone here.
void BalloonButton::OnDisable() {
    HandCursorBack();
}

void BalloonButton::OnDestroy() {
    HandCursorBack();
}
