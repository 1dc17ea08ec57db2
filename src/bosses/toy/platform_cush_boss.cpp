/*
 * Steps the elevator through shake, crush, pause, release and broken, with `timer` as the
 * countdown of the current stage. It waits until the boss reports holding this very object and the
 * hero is on it; StartCrush then switches off RaisableWall and Controller2D, which leaves the
 * placing to Update. Along the way it also writes the boss's state, scale and position, and it
 * gives control back by setting crushEnd. The sequence runs once, as crushStarted is not cleared
 * again.
 */
#include "bosses/toy/platform_cush_boss.h"

#include <algorithm>

#include "bosses/sequencer/boss_moves.h"
#include "bosses/toy/boss_toy.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "core/camera/game_camera.h"
#include "player/movement/controller_2d.h"
#include "engine/time/time.h"
#include "level/buttons/controller_button.h"
#include "level/walls/raisable_wall.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

ControllerButton* FirstButton(RaisableWall* w) {
    if (!w || w->buttons.empty()) return nullptr;
    return w->buttons.front().get();
}

}  // namespace

void PlatformCushBoss::Start() {
    player = Player::Instance.get();
    if (GameManager* g = GameManager::Instance.get()) cam = g->cam.get();
    raiseWall = GetComponent<RaisableWall>();
    controller = GetComponent<Controller2D>();
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    const float x = transform().position().x;
    // The three stops share the elevator's own x, so the slam and the rise are purely vertical;
    // their heights are world positions, not offsets.
    up.x = down.x = top.x = x;
}

void PlatformCushBoss::Nudge(float dx) {
    Vector3 p = transform().position();
    transform().SetPosition({p.x + dx, p.y, p.z});
}

// Casts short rays up from the top edge, for a hero whose contact isn't recorded as standing on
// this object. The origins are refreshed first because the elevator may have moved since they were
// computed.
bool PlatformCushBoss::HeroOnTop() {
    Player* hero = player.get();
    if (!hero || !hero->collisions.below) return false;
    Controller2D* c = controller.get();
    if (!c) return false;
    c->UpdateRaycastOrigins();
    for (int i = 0; i < c->verticalRayCount; ++i) {
        Vector2 from = c->raycastOrigins.topLeft + Vector2(i * c->verticalRaySpacing, 0);
        engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, Vector2::up(), 0.1f, playerLayer);
        if (hit && hit.gameObject() == &hero->gameObject()) return true;
    }
    return false;
}

// Needs a boss, which Update has checked before calling. It runs once and prepares everything the
// later stages rely on.
void PlatformCushBoss::StartCrush() {
    BossToy* b = boss.get();
    crushStarted = true;
    if (RaisableWall* w = raiseWall.get()) w->SetEnabled(false);
    if (Controller2D* c = controller.get()) c->SetEnabled(false);
    stage = "shake";
    b->state = "crush";
    // The first step is half a swing; Update then moves by twice the amount with alternating sign,
    // so the elevator swings 1/32 to either side of its resting x.
    Nudge(shakeDir);
    shakeDir = -shakeDir;
    timer = shakeTime;
    Vector3 bp = b->transform().position();
    // Remembered so that Update can pin the boss to this spot until the elevator is broken.
    bossCrushPos = {bp.x, bp.y};
    boss_moves::Shake({0, 4}, 0.3f);
    if (ControllerButton* button = FirstButton(raiseWall.get())) {
        button->Disable();
        engine::GameObject& go = button->gameObject();
        buttonAnim = go.GetComponent<engine::Animator>();
        // The button may have no animator, so one is added to play the broken clip.
        if (!buttonAnim) buttonAnim = go.AddComponent<engine::Animator>();
        if (engine::Animator* a = buttonAnim.get(); a && brokenButton) a->Play(brokenButton, 1);
        if (engine::GameObject* p = brokenButtonParticle.get()) {
            engine::GameObject* fx = engine::Instantiate(*p, go.transform().position(),
                                                         engine::Quaternion::identity());
            fx->transform().SetParent(&go.transform(), true);
        }
    }
    // MovingPlatformsCrushBlocks reads this flag and keeps its block-breaking boxes off from now
    // on.
    broken = true;
}

void PlatformCushBoss::Update() {
    BossToy* b = boss.get();
    if (!b) return;
    if (!crushStarted) {
        if (!b->HoldingThis(&gameObject())) return;
        Player* hero = player.get();
        RaisableWall* w = raiseWall.get();
        bool onIt = hero && hero->collisions.standingOn.get() == &gameObject();
        // Three separate signs of a hero on board are accepted, since any one of them is enough.
        if (onIt || (w && w->playerIsPassenger) || HeroOnTop()) StartCrush();
        return;
    }
    if (stage == "broken") return;
    const float dt = engine::Time::deltaTime;
    timer -= dt;
    if (stage == "shake") {
        Nudge(2 * shakeDir);
        shakeDir = -shakeDir;
        if (timer <= 0) {
            timer = crushTime;
            stage = "crush";
        }
    } else if (stage == "crush") {
        float t = crushTime > 0 ? Clamp01(1 - timer / crushTime) : 1;
        // Places the elevator absolutely, which also drops what is left of the shake offset.
        // Halfway down it is at 1.25 with the default heights, and the boss is squeezed to 1 - 0.9
        // * 0.5 = 0.55 of its height.
        Vector2 p = up + (down - up) * t;
        transform().SetPosition({p.x, p.y, 0});
        float sx = 1 + (b->crushHeigh.x - 1) * t;
        float sy = 1 + (b->crushHeigh.y - 1) * t;
        b->transform().SetLocalScale({sx, sy, 1});
        if (timer <= 0) {
            timer = pauseTime;
            stage = "pause";
            boss_moves::Shake({0, 10}, 0.5f);
            b->BreakAllBlocks();
            elevatorAnimator = gameObject().GetComponent<engine::Animator>();
            if (!elevatorAnimator) elevatorAnimator = gameObject().AddComponent<engine::Animator>();
            if (engine::Animator* a = elevatorAnimator.get(); a && brokenElevator) a->Play(brokenElevator, 1);
        }
    } else if (stage == "pause") {
        if (timer <= 0) {
            timer = releasTime;
            stage = "release";
        }
    } else if (stage == "release") {
        float t = releasTime > 0 ? Clamp01(1 - timer / releasTime) : 1;
        // Rises from `down` to `top`, which by default is higher than the height the slam began
        // at: 2.25 against 1.75.
        Vector2 p = down + (top - down) * t;
        transform().SetPosition({p.x, p.y, 0});
        if (timer <= 0) {
            stage = "broken";
            if (engine::Animator* a = elevatorAnimator.get()) a->Stop();
            if (engine::Animator* a = buttonAnim.get()) a->Stop();
            if (engine::BoxCollider2D* box = boxCollider2D.get()) box->SetSize({1.48f, 2.47f});
            // The boss has kept its own timer full during the crush, so from here it stretches
            // back and takes the hit by itself.
            b->state = "crushEnd";
            boss_moves::Start(b->anim.get(), b->unsquish);
        }
    }
    // The boss is held in place through all moving stages and let go in the frame the stage
    // becomes broken.
    if (stage != "broken") b->transform().SetPosition({bossCrushPos.x, bossCrushPos.y, 0});
}
