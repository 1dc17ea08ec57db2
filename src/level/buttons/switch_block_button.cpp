/*
 * Flips the shared `redOn` on the controller and polls it in LateUpdate, so a flip made by one
 * button reaches the others without their knowing of each other.
 */
#include "level/buttons/switch_block_button.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "level/switch_blocks/switch_block.h"

void SwitchBlockButton::Start() {
    ControllerButton::Start();
    switchBlockController = SwitchBlockController::Require(gameObject());
    SwitchBlockController* c = switchBlockController.get();
    if (!c) {
        SetEnabled(false);
        return;
    }
    red = c->redOn;
    buttonDown = down;
    ButtonColors();
}

void SwitchBlockButton::LateUpdate() { ButtonColors(); }

void SwitchBlockButton::ButtonColors() {
    SwitchBlockController* c = switchBlockController.get();
    // `red` remembers the colour last seen, so the sprite is set on a change and left alone on
    // other frames.
    if (!c || red == c->redOn) return;
    red = c->redOn;
    buttonUp = red ? upRed : upOrange;
    if (engine::SpriteRenderer* s = sr.get(); s && buttonUp) s->sprite = buttonUp;
}

void SwitchBlockButton::Release() {
    buttonUp = upRed ? upOrange : upRed;
    if (SwitchBlockController* c = switchBlockController.get()) c->redOn = !c->redOn;
    ButtonColors();
    ControllerButton::Release();
}
