/*
 * Keeps each block's colliders and clip in step with one shared colour flag. The controller only
 * flips redOn; blocks aren't told but compare it with their own colour in Update and call Switch
 * when turnedOn disagrees. Turning off takes several frames, tracked by turningOff, while turning
 * on is completed by EndTransition from the clip.
 */
#include "level/switch_blocks/switch_block.h"

#include <cmath>

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"

namespace {

constexpr float kRange = 8;

}  // namespace

void SwitchBlockController::Awake() {
    if (Instance && Instance.get() != this && !Instance->destroyRequested()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

// The argument is ignored: each call flips the colour.
void SwitchBlockController::Switch(bool) { redOn = !redOn; }

SwitchBlockController* SwitchBlockController::Require(const engine::GameObject& who) {
    SwitchBlockController* c = Instance.get();
    if (c && !c->destroyRequested()) return c;
    engine::Log::Error(who.name + ": there is no Switch Block Controller in the scene");
    return nullptr;
}

void SwitchBlock::Start() {
    GameManager* gm = GameManager::Instance.get();
    cam = gm ? gm->cam.get() : nullptr;
    player = Player::Instance.get();
    blockController = SwitchBlockController::Require(gameObject());
    anim = GetComponent<engine::Animator>();
    triggerBox = GetComponent<engine::BoxCollider2D>();
    // Without a controller there is no colour to follow, so the block disables itself.
    if (!blockController) {
        SetEnabled(false);
        return;
    }
    if (Matched()) {
        if (engine::Animator* a = anim.get(); a && on) a->Play(on, 1);
        turnedOn = true;
    } else {
        Switch();
        turnedOn = false;
    }
}

// Orange blocks have red false, so they match while redOn is false.
bool SwitchBlock::Matched() const {
    SwitchBlockController* c = blockController.get();
    return c && red == c->redOn;
}

void SwitchBlock::Update() {
    // Runs before the range check, so a block that leaves the camera's range while turning off
    // still loses its solid collider.
    if (turningOff) TurningOff();
    if (!blockController || !InRange()) return;
    bool matched = Matched();
    if (matched != turnedOn) Switch();
}

bool SwitchBlock::InRange() const {
    GameCamera* c = cam.get();
    if (!c) return false;
    return std::fabs(c->transform().position().x - transform().position().x) < kRange;
}

void SwitchBlock::Switch() {
    engine::Animator* a = anim.get();
    if (Matched()) {
        // Only the trigger box is enabled here; the solid one waits for EndTransition.
        if (engine::BoxCollider2D* t = triggerBox.get()) t->SetEnabled(true);
        if (a && on) a->Play(on, 1);
        turnedOn = true;
        // Turned back on mid-`off`: the block that looks solid stays solid.
        turningOff = false;
    } else {
        if (a && off) a->Play(off, 1);
        if (engine::BoxCollider2D* t = triggerBox.get()) t->SetEnabled(false);
        turnedOn = false;
        turningOff = true;
        // Checked at once, so a block with no animator opens in this same call.
        TurningOff();
    }
}

bool SwitchBlock::TurningOff() {
    engine::Animator* a = anim.get();
    // Any clip still playing delays the opening, because the animator is asked without a clip
    // name.
    if (a && a->IsPlaying()) return true;
    if (engine::BoxCollider2D* solid = boxCollider2D.get()) solid->SetEnabled(false);
    turningOff = false;
    return false;
}

void SwitchBlock::EndTransition() {
    if (engine::BoxCollider2D* solid = boxCollider2D.get()) solid->SetEnabled(true);
}
