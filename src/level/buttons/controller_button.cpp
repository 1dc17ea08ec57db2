/*
 * Runs a level button from cursor and input state. OnEnable fetches the input objects that Start
 * already reads, so it has to come first. Update then works in a fixed order: timers, hover
 * changes, presses while hovered, and last the sounds, which SoundStep derives by comparing `on`
 * with lastState. Press and Release are the virtual points where `on` changes, and HoverExit
 * undoes what HoverEnter did to the cursor and the selected tool.
 */
#include "level/buttons/controller_button.h"

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_data.h"
#include "core/input/input_manager.h"
#include "core/input/player_inputs.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"

using engine::Vector2;
using engine::Vector3;

void ControllerButton::OnEnable() {
    im = InputManager::Instance.get();
    playerInputs = im ? im->playerInputs.get() : nullptr;
}

void ControllerButton::Start() {
    cursor = GameCursor::Instance.get();
    player = Player::Instance.get();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    sr = GetComponent<engine::SpriteRenderer>();
    if (LevelData* level = LevelData::Instance.get())
        bpc = level->GetComponent<BlockPlaceController>();
    anim = GetComponent<engine::Animator>();
    // An animator is added only when there is an up clip to play, and the first picture follows
    // the initial `on`. Without that clip the button keeps the picture it came with.
    if (buttonUpAnim) {
        if (!anim) anim = gameObject().AddComponent<engine::Animator>();
        if (on)
            ShowButtonDown();
        else
            ShowButtonUp();
    }
    GameManager* gm = GameManager::Instance.get();
    cam = gm ? gm->cam.get() : nullptr;
    if (engine::BoxCollider2D* box = boxCollider2D.get()) {
        mouseoverBounds = box->bounds();
        mouseoverBounds.Expand(0.5f);
    }
    // A press already under way when the button appears must not work it, so presses are ignored
    // until a new one begins.
    startedPressed = TouchHeld() || ControlsHeld();
}

void ControllerButton::Update() {
    float dt = engine::Time::deltaTime;
    // Counts down from 0.2 even while the button is out of work; SoundStep stays silent until it
    // falls below 0, though lastState still follows `on`.
    dontplaysndTime -= dt;
    if (dontWorkTime > 0) {
        dontWorkTime -= dt;
        if (dontWorkTime <= 0) ShowButtonUp();
        // Hover, presses and sounds all wait while the lockout runs, and pressableDelay stands
        // still too. Even on the frame that ends it only the up picture is restored.
        return;
    }
    GameCursor* c = cursor.get();
    if (c) c->MultiTouchPosition();
    pressableDelay -= dt;

    if (engine::BoxCollider2D* box = boxCollider2D.get()) {
        Vector3 centre = box->bounds().center;
        // Only the centre follows a moving button; the size stays as measured in Start.
        mouseoverBounds.center = {centre.x, centre.y, 0};
    }
    // Without a cursor nothing is ever hovered.
    bool inside = c && mouseoverBounds.Contains2D(c->adjustedPos);
    if (inside && !over) HoverEnter();
    // A held button may keep its hover after the cursor leaves the box. Otherwise HoverExit would
    // release it at once, and the block below would not see the hold end.
    if (!inside && over && !(isHeld && canHoldDownOutsidebutton)) HoverExit();

    if (over) {
        if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(true);
        bool ready = pressableDelay <= 0 && !startedPressed;
        if (isSwitch && ready) {
            if (FreshPress(touchEndsFinger)) {
                if (toggleSwitch) {
                    if (on)
                        Release();
                    else
                        Press();
                } else {
                    // Both calls fall in one frame, so with the base versions `on` is false again
                    // before SoundStep looks and neither sound plays.
                    Press();
                    Release();
                }
            }
        } else if (!isSwitch && ready) {
            Player* hero = Hero();
            bool bubble = hero && hero->state == "easyBubble";
            // HeldPress lets a press that began elsewhere work the button once the cursor reaches
            // it. It also repeats Press on later frames of the hold, so an override that must act
            // once needs its own guard.
            if (FreshPress(touchEndsFinger) || HeldPress()) {
                Press();
                // With the default camSlowVal the camera's percent drops to 0.075 for the hold and
                // returns to 1 on release; this line leaves it alone while the hero is in the
                // bubble.
                if (!doesNotAffectCamMove && !bubble) SetCameraMovePercent(camSlowVal);
                if (!doesNotlockCursor) SetCursorLock(true);
                isHeld = true;
            } else if (on) {
                Release();
                if (!doesNotAffectCamMove && !bubble) SetCameraMovePercent(1);
                isHeld = false;
            }
        }
    }

    // Without a placing controller the held flag is only cleared by the hold path.
    if (bpc && !TouchHeld() && !ControlsHeld()) isHeld = false;

    SoundStep();

    // This comes after the press handling, so the press that clears the flag does nothing in this
    // frame. A hold button takes it up in the next one through HeldPress; a switch waits for
    // another fresh press.
    if (startedPressed && FreshPress(false)) startedPressed = false;
}

void ControllerButton::SoundStep() {
    // Comparing with the last heard state also catches changes to `on` made outside Press and
    // Release, and sounds one change once.
    if (lastState == "off" && on) {
        lastState = "on";
        if (buttonOnSound && dontplaysndTime < 0) PlaySound(buttonOnSound);
    } else if (lastState == "on" && !on) {
        lastState = "off";
        if (buttonOffSound && dontplaysndTime < 0) PlaySound(buttonOffSound);
    }
}

bool ControllerButton::FreshPress(bool claimFinger) {
    if (InputManager* input = im.get(); input && input->IsTouch(TouchPhase::Began, claimFinger))
        return true;
    const PlayerInputs* in = playerInputs;
    if (!in) return false;
    return in->Click.WasPressed() || in->RightTrigger.WasPressed() ||
           (bpc && in->AButton.WasPressed());
}

bool ControllerButton::HeldPress() {
    return TouchHeld() || ControlsHeld();
}

bool ControllerButton::TouchHeld() {
    InputManager* input = im.get();
    return input && input->IsTouch(TouchPhase::Stationary, false);
}

bool ControllerButton::ControlsHeld() const {
    const PlayerInputs* in = playerInputs;
    if (!in) return false;
    return in->Click.IsPressed() || in->RightTrigger.IsPressed() ||
           (bpc && in->AButton.IsPressed());
}

void ControllerButton::Press() {
    on = true;
    ShowButtonDown();
    ClickParticle();
}

void ControllerButton::Release() {
    on = false;
    ShowButtonUp();
    if (!doesNotAffectCamMove) SetCameraMovePercent(1);
    // The lock is lifted whatever doesNotlockCursor says; that flag only governs taking it.
    SetCursorLock(false);
}

void ControllerButton::ShowButtonDown() {
    ShowPicture(buttonDownAnim, buttonDown);
}

void ControllerButton::ShowButtonUp() {
    ShowPicture(buttonUpAnim, buttonUp);
}

void ControllerButton::ShowPicture(const Clip& clip,
                                   const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Animator* a = anim.get()) {
        if (clip) a->Play(clip, 1);
    } else if (engine::SpriteRenderer* s = sr.get()) {
        if (sprite) s->sprite = sprite;
    }
}

void ControllerButton::ClickParticle() {
    engine::GameObject* t = clickHitParticle.get();
    GameCursor* c = cursor.get();
    if (!t || !c) return;
    engine::Instantiate(*t, Vector3(c->adjustedPos.x, c->adjustedPos.y, 0));
}

void ControllerButton::HoverEnter() {
    over = true;
    GameCursor* c = cursor.get();
    if (c) {
        c->SetCursorHand("button");
        c->cantPlaceObj = true;
    }
    BlockPlaceController* placer = bpc.get();
    if (c && c->hidden) {
        cursorWasHidden = true;
        // Remembers the tool in hand, so HoverExit can tell whether the player chose another
        // before it hides the cursor again.
        co = placer ? placer->GetCursorObject() : nullptr;
        c->ShowCursor();
    }
    if (placer && placer->GetCursorObject() != co.get()) cursorWasHidden = false;
}

void ControllerButton::HoverExit() {
    over = false;
    GameCursor* c = cursor.get();
    if (c) {
        c->SetCursorHand("normal");
        c->cantPlaceObj = false;
    }
    BlockPlaceController* placer = bpc.get();
    if (placer) placer->HideShowPreview(false);
    // A toggle keeps its state without the cursor, while other buttons still on are let go here.
    if (on && !toggleSwitch) Release();
    if (cursorWasHidden) {
        // A tool chosen while the cursor hovered keeps the cursor it shows.
        bool sameTool = !placer || placer->GetCursorObject() == co.get();
        if (c && sameTool) c->HideCursor();
        cursorWasHidden = false;
    }
}

void ControllerButton::Disable() {
    // Leaving the hover first returns the cursor hand, placing and the preview, and releases a
    // held button.
    if (over) HoverExit();
    SetEnabled(false);
}

void ControllerButton::TemporarilyDontWork(float time, const Clip& dontWorkSprite) {
    if (engine::Animator* a = anim.get(); a && dontWorkSprite) a->Play(dontWorkSprite, 1);
    dontWorkTime = time;
    // Update returns early during the lockout and could not end the hover, so it is ended here.
    if (over) HoverExit();
}

void ControllerButton::PlaySound(const Sound& clip) {
    if (!clip) return;
    GameManager* gm = GameManager::Instance.get();
    if (AudioManager* a = gm ? gm->am.get() : nullptr) a->Play(clip, 1, 0, 0, 1, false, -1, false);
}

void ControllerButton::SetCameraMovePercent(float percent) {
    if (GameCamera* c = cam.get()) c->cameraMovePercent = percent;
}

void ControllerButton::SetCursorLock(bool locked) {
    if (GameCursor* c = cursor.get()) c->lockInPlace = locked;
}

Player* ControllerButton::Hero() const {
    // Falls back to the current instance when Start found no hero or the reference has since
    // emptied; the result can still be null.
    return player ? player.get() : Player::Instance.get();
}

engine::GameObject* ControllerButton::Spawn(const engine::Ref<engine::GameObject>& tmpl,
                                            Vector2 at) {
    engine::GameObject* t = tmpl.get();
    // An empty template gives null, so callers must check before using the result.
    if (!t) return nullptr;
    return engine::Instantiate(*t, Vector3(at.x, at.y, 0));
}
