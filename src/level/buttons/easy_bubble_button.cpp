/*
 * Runs the bubble from its making to its end: Awake builds the object's parts, SetUpBubble hands
 * in the clip and the pop, and LateUpdate counts the timers and checks the ways out. A click goes
 * through Press, which changes the hero's state, and Release, whose routine hops him out and then
 * destroys the object. Escape, the end of the time and a hero who has already left the
 * "easyBubble" state are handled in LateUpdate. These paths meet in OnDisable, which gives the
 * camera back and leaves the pop if there is one.
 */
#include "level/buttons/easy_bubble_button.h"

#include <algorithm>
#include <cmath>

#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The hop the bubble gives the hero it lets go: forward at least 0.75 units a second, up 2.25.
void HopOut(Player& hero) {
    // `fabs` drops the old direction, so `facing` alone decides the way: an x speed of -2 with
    // facing 1 gives 2, and 0.3 with facing -1 gives -0.75.
    hero.velocity.x = hero.facing * std::max(std::fabs(hero.velocity.x), 0.75f);
    hero.velocity.y = 2.25f;
}

// Escape takes the bubble away. A retry in the same frame has put the hero back at the start by
// the next frame; otherwise he would float on with nothing to pop, so he is let go as the
// bubble itself would have.
engine::Routine LetGoAfterEscape(engine::Ref<Player> hero) {
    co_await engine::NextFrame();
    Player* p = hero.get();
    // A bubble that exists by now looks after him itself, so nothing is done here.
    if (!p || p->state != "easyBubble" || engine::FindObjectOfType<EasyBubbleButton>()) co_return;
    p->LeaveSeccondChangeBubble();
    p->state = "jump";
    HopOut(*p);
}

}  // namespace

void EasyBubbleButton::Awake() {
    player = Player::Instance.get();
    auto* renderer = gameObject().AddComponent<engine::SpriteRenderer>();
    if (Player* hero = player.get(); hero && hero->sr) {
        renderer->sortingLayerName = hero->sr->sortingLayerName;
        renderer->sortingOrder = hero->sr->sortingOrder + 1;
    }
    gameObject().AddComponent<engine::Animator>();
    touchEndsFinger = true;
    canHoldDownOutsidebutton = false;
    auto* box = gameObject().AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.8f, 0.8f});
    box->SetOffset({0, 0.4f});
    box->SetSize(box->size() + Vector2(0.5f, 0.5f));
    transform().SetLocalPosition({0, 0.15f, 0});
    doesNotlockCursor = true;
}

void EasyBubbleButton::SetUpBubble(std::shared_ptr<engine::AnimationClip> clip,
                                   engine::GameObject* pop, float after) {
    bubble = std::move(clip);
    bubblePop = pop;
    playAfter = after;
}

void EasyBubbleButton::Start() {
    ControllerButton::Start();
    isSwitch = true;
}

void EasyBubbleButton::Press() {
    // LateUpdate opens this gate: initalDelay has to run out, and a frame with neither touch nor
    // click held has to pass. A press that was already down when the bubble appeared therefore
    // can't pop it.
    if (releasing || initalDelay > 0 || !readyToRelease) return;
    ControllerButton::Press();
    if (engine::BoxCollider2D* box = boxCollider2D.get()) box->SetEnabled(false);
    if (Player* hero = player.get()) {
        hero->LeaveSeccondChangeBubble();
        hero->state = "jump";
    }
    Release();
    // Set after Release, which returns at once when `releasing` is true. From here on it keeps
    // LateUpdate from destroying the object over the "jump" state before the 0.1 second routine is
    // done.
    releasing = true;
}

void EasyBubbleButton::Release() {
    if (releasing || initalDelay > 0) return;
    StartRoutine(ReleaseSequence());
}

engine::Routine EasyBubbleButton::ReleaseSequence() {
    if (Player* hero = player.get()) HopOut(*hero);
    co_await engine::WaitForSeconds(0.1f);
    HoverExit();
    SetCameraMovePercent(1);
    SetCursorLock(false);
    engine::Destroy(&gameObject());
}

void EasyBubbleButton::LateUpdate() {
    if (GameCursor* c = cursor.get()) c->MultiTouchPosition();
    SetCameraMovePercent(camSlowVal);
    Player* hero = player.get();
    if ((!hero || hero->state != "easyBubble") && !releasing) {
        HoverExit();
        engine::Destroy(&gameObject());
        return;
    }
    float dt = engine::Time::deltaTime;
    initalDelay -= dt;
    InputManager* input = im.get();
    bool touchHeld = input && input->IsTouch(TouchPhase::Stationary, false);
    bool clickHeld = playerInputs && playerInputs->Click.IsPressed();
    if (!touchHeld && !clickHeld) readyToRelease = true;

    playAfter -= dt;
    if (playAfter < 0 && bubble)
        if (engine::Animator* a = anim.get(); a && !a->IsPlaying()) a->Play(bubble, 1);

    if (playerInputs && playerInputs->Escape.WasPressed() && !escaped_) {
        escaped_ = true;
        if (over) HoverExit();
        SetCursorLock(false);
        // The routine is started on the hero because it has to outlive this object.
        if (hero && !releasing) hero->StartRoutine(LetGoAfterEscape(hero));
        engine::Destroy(&gameObject());
    }

    totalLife -= dt;
    // `everyOther` flips each frame, so the picture changes every second frame: two frames shown,
    // two hidden.
    if (totalLife < 1.5f) {
        everyOther = !everyOther;
        if (everyOther)
            if (engine::SpriteRenderer* s = sr.get()) s->SetEnabled(!s->enabled());
    }
    if (totalLife < 0 && hero) {
        hero->LeaveSeccondChangeBubble();
        // A new 10 seconds keeps this branch from running again next frame and ends the blinking.
        totalLife = 10;
    }
    if (hero) transform().SetPosition(hero->transform().position());
}

void EasyBubbleButton::OnDisable() {
    SetCameraMovePercent(1);
    engine::GameObject* pop = bubblePop.get();
    if (!pop || pop->destroyRequested()) return;
    Vector3 at = transform().position() + Vector3(0, 0.5f, 0);
    engine::Instantiate(*pop, at);
}
