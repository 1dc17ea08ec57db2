/*
 * Keeps the button on the hero and runs the let-go. LateUpdate counts down the start delay and
 * waits for a frame with no touch or click held; Press does nothing until both are done, then
 * takes the hero off the umbrella and starts the coroutine that hops, pauses and destroys the
 * object. `releasing` protects that coroutine: with the umbrella gone, LateUpdate would otherwise
 * destroy the object while it still waits.
 */
#include "level/buttons/umbrella_button.h"

#include <algorithm>
#include <cmath>

#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

void UmbrellaButton::Start() {
    ControllerButton::Start();
    isSwitch = false;
    camSlowVal = 1;
    pressableDelay = 0.15f;
    player = Player::Instance.get();
}

void UmbrellaButton::LateUpdate() {
    Player* hero = player.get();
    if ((!hero || !hero->umbrella) && !releasing) {
        HoverExit();
        engine::Destroy(&gameObject());
        return;
    }
    initalDelay -= engine::Time::deltaTime;
    InputManager* input = im.get();
    bool touchHeld = input && input->IsTouch(TouchPhase::Stationary, false);
    bool clickHeld = playerInputs && playerInputs->Click.IsPressed();
    if (!touchHeld && !clickHeld) readyToRelease = true;
    if (hero) transform().SetPosition(hero->transform().position());
}

void UmbrellaButton::Press() {
    if (releasing || initalDelay > 0 || !readyToRelease) return;
    ControllerButton::Press();
    if (engine::BoxCollider2D* box = boxCollider2D.get()) box->SetEnabled(false);
    if (Player* hero = player.get()) {
        hero->LeaveUmbrella();
        hero->state = "jump";
    }
    // Release returns early once `releasing` is set, so the flag goes up after this call; set
    // sooner, the hop would not start.
    Release();
    releasing = true;
}

void UmbrellaButton::Release() {
    if (releasing || initalDelay > 0) return;
    StartRoutine(ReleaseSequence());
}

engine::Routine UmbrellaButton::ReleaseSequence() {
    if (Player* hero = player.get()) {
        hero->velocity.y = 2.25f;
        // With `facing` at -1, a speed of 0.2 becomes -0.75 and a speed of 2 becomes -2.
        hero->velocity.x = hero->facing * std::max(std::fabs(hero->velocity.x), 0.75f);
    }
    co_await engine::WaitForSeconds(0.1f);
    HoverExit();
    Player* hero = player.get();
    if (!hero || hero->state != "easyBubble") SetCameraMovePercent(1);
    SetCursorLock(false);
    engine::Destroy(&gameObject());
}

void UmbrellaButton::OnDisable() {
    PlaySound(releaseUmbrellaSound);
}
