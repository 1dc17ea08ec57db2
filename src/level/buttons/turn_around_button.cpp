/*
 * Lays a click box over the hero, follows him and turns him when the press ends. Press just hands
 * over to the base; the turn waits in Release, which rewrites the hero's state and then destroys
 * the object. LateUpdate is the other way out, and also ends the button when he is in the
 * "horn-turn" or "stop-blocked" state.
 */
#include "level/buttons/turn_around_button.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

void TurnAroundButton::Awake() {
    doesNotAffectCamMove = true;
    doesNotlockCursor = true;
    camSlowVal = 1;
    toggleSwitch = true;
    canHoldDownOutsidebutton = false;
    touchEndsFinger = true;
    player = Player::Instance.get();
    Player* hero = player.get();

    auto* box = gameObject().AddComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* heroBox = hero ? hero->collider2d.get() : nullptr) {
        box->SetSize(heroBox->size());
        box->SetOffset(heroBox->offset());
    }
    // The box is the hero's own plus a margin: 0.4 by 0.8 would become 0.5 by 1.1. Its x offset
    // stays his, while the height offset is fixed at 0.8.
    box->SetSize(box->size() + Vector2(0.1f, 0.3f));
    box->SetOffset({box->offset().x, 0.8f});
    transform().SetLocalPosition({0, 0.5f, 0});

    engine::GameObject* arrow = hero ? hero->turnAroundArrow.get() : nullptr;
    // Without an arrow the button still works, and turnArrow stays empty.
    if (!arrow) return;
    Vector3 above = transform().position() + Vector3(0, 1.15f, 0);
    engine::GameObject* made = engine::Instantiate(*arrow, above);
    made->transform().SetParent(&transform(), true);
    made->transform().SetLocalPosition({0, 1.15f, 0});
    turnArrow = made;
}

void TurnAroundButton::Start() {
    ControllerButton::Start();
    isSwitch = false;
}

void TurnAroundButton::Press() {
    ControllerButton::Press();
}

void TurnAroundButton::Release() {
    if (engine::BoxCollider2D* box = boxCollider2D.get()) box->SetEnabled(false);
    if (Player* hero = player.get()) {
        hero->state = "freakedout";
        hero->velocity = {0, 3};
        // Cleared by hand so that he doesn't count as standing on the ground while the upward
        // speed is being applied.
        hero->collisions.below = false;
        PlaySound(hero->freakOutSound);
        hero->PlayAnimation(hero->freakout, false, 1);
        hero->FlipFacing();
    }
    SetCursorLock(false);
    HoverExit();
    engine::Destroy(&gameObject());
}

void TurnAroundButton::LateUpdate() {
    Player* hero = player.get();
    if (!hero) return;
    if (hero->facing == 1 || hero->state == "horn-turn" || hero->state == "stop-blocked") {
        HoverExit();
        engine::Destroy(&gameObject());
    }
    transform().SetPosition(hero->transform().position());
}
