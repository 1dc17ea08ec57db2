// The starfish's dash, the spider's drop and the coconut's fall.
#include "enemies/ambushers/ambushers.h"

#include <cmath>

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "core/audio/audio_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// ------------------------------------------------------------------ starfish

void EnemyStarFish::Start() { Enemy::Start(); }

void EnemyStarFish::SetAnimSpeed(float speed) {
    if (engine::Animator* a = anim.get()) a->speed = speed;
}

// Runs normal, preAttack, attack, postAttack and idle in that order, with one timer counting down
// through them. No branch here leaves idle, so a starfish strikes once. Without a hero nothing
// advances, not even the timer.
void EnemyStarFish::States() {
    Player* hero = player.get();
    if (!hero) return;
    timer -= Time::deltaTime;
    Vector2 me(transform().position());
    Vector2 him(hero->transform().position());
    if (state == "normal") {
        PlayAnim(idle);
        if (std::fabs(him.x - me.x) < xRange && timer < 0) {
            timer = preAttackTime;
            state = "preAttack";
            PlayAnim(attack, true);
        }
    } else if (state == "preAttack") {
        // Winds the animation up from standstill to full speed: with preAttackTime 1 and 0.25 left
        // on the timer, the speed is 0.75.
        SetAnimSpeed(1 - timer / preAttackTime);
        if (timer < 0) {
            timer = attackTime;
            state = "attack";
            PlayAnim(attack);
            SetAnimSpeed(1);
            // Leads the target by half of the hero's horizontal velocity and a quarter of his
            // vertical one. If he is 4 to the right and moving right at 2, the aim is 5 to the
            // right. The direction is then fixed for the whole dash.
            attackDir = Vector2(0.5f * hero->velocity.x, 0.25f * hero->velocity.y) + him - me;
        }
    } else if (state == "attack") {
        Vector2 dash = attackDir.normalized() * attackSpeed;
        velocity = dash;
        // With attackTime 0.75 the starfish stops being squishable once the timer is under 0.525,
        // about 0.225 seconds into the dash. Both ways out of this state make it squishable again.
        if (timer < 0.7f * attackTime) squishable = false;
        if (timer < 0) {
            squishable = true;
            state = "postAttack";
            timer = postAttackTime;
        }
        // Tested after the timeout, so a hit in the same frame wins. A hit throws the starfish
        // back at 35% of dash speed and makes it shake, while a plain timeout lets it glide on in
        // the dash direction.
        if (collisions.above || collisions.below || collisions.left || collisions.right) {
            squishable = true;
            velocity = dash * -0.35f;
            shake = true;
            timer = postAttackTime;
            state = "postAttack";
        }
    } else if (state == "postAttack") {
        if (shake) {
            engine::Transform& t = transform();
            // The offset changes sign every frame, so each pair of steps cancels out and the shake
            // adds no lasting drift.
            t.SetPosition(t.position() + Vector3(shakeDir / 32, 0, 0));
            shakeDir = -shakeDir;
        }
        // Drag takes off a share of the speed proportional to the frame time. The animation slows
        // with it, from 1.2 at full attackSpeed towards 0.2, so it doesn't freeze entirely.
        velocity -= velocity * Time::deltaTime;
        SetAnimSpeed(velocity.magnitude() / attackSpeed + 0.2f);
        if (timer < 0) {
            timer = idleTime;
            state = "idle";
            PlayAnim(idle);
            SetAnimSpeed(1);
            attackDir = him - me;
            shake = false;
        }
    } else if (state == "idle") {
        // A starfish that has struck rests where it came to a stop.
        velocity.x = 0;
        if (!useGravity) velocity.y = 0;
    }
}

// ------------------------------------------------------------------ spider

void EnemySpider::Start() {
    Enemy::Start();
    startPos = Vector2(transform().position());
    useGravity = false;
    // The absolute value makes the drop go downwards whichever sign dropDistance has.
    endPos = startPos + Vector2(0, -std::fabs(dropDistance));
    int order = 0;
    if (engine::SpriteRenderer* s = sr.get()) {
        s->sortingLayerName = sortingLayerName;
        order = s->sortingOrder;
    }
    auto* l = gameObject().AddComponent<engine::LineRenderer>();
    if (lineMaterial) l->SetSharedMaterial(lineMaterial);
    l->startWidth = l->endWidth = 1.0f / 32;
    l->sortingLayerName = sortingLayerName;
    // One below the spider's own order, so the thread is drawn behind its sprite.
    l->sortingOrder = order - 1;
    line = l;
    SetLinePoints();
}

void EnemySpider::SetLinePoints() {
    Vector3 p = transform().position();
    linePoints = {Vector3(startPos.x, startPos.y, 0), Vector3(p.x, p.y, 0)};
    if (engine::LineRenderer* l = line.get()) l->SetPositions(linePoints);
}

void EnemySpider::Bounce() { velocity.y = -(velocity.y * bounceVal); }

// The first call starts the drop, with no check on the hero here. The spider then bounces at
// endPos until a rebound is too weak, and hangs there for good.
void EnemySpider::States() {
    if (state == "normal") {
        useGravity = true;
        state = "fall";
        PlaySoundDelay(dropSound, 0.33f);
    } else if (state == "fall") {
        // Looks one frame ahead, so the bounce happens before the spider sinks below endPos. With
        // bounceVal 0.35, arriving at -4 sends it up at 1.4. Coming back at about -1.4 would give
        // only 0.49, which is under 1, so it stops and snaps to endPos.
        if (transform().position().y + velocity.y * Time::deltaTime < endPos.y) {
            float k = velocity.y * bounceVal;
            velocity.y = -k;
            if (std::fabs(k) < 1) {
                velocity.y = 0;
                useGravity = false;
                state = "hang";
                transform().SetPosition({endPos.x, endPos.y, 0});
            }
        }
    } else if (state == "hang") {
        velocity.y = 0;
    }
    // Runs in every state, so the thread's lower end keeps up with the spider.
    SetLinePoints();
}

// ------------------------------------------------------------------ coconut

void EnemyCoconut::Start() {
    Enemy::Start();
    gravity *= gravityMod;
    originalPos = transform().position();
}

// The shake test is a separate if, so the coconut starts shaking in the same call that notices the
// hero.
void EnemyCoconut::States() {
    Player* hero = player.get();
    engine::Transform& t = transform();
    if (state == "normal") {
        velocity.y = 0;
        if (hero && std::fabs(hero->transform().position().x - t.position().x) <= playerRange) {
            state = "shake";
            // Starts half a step to the left, so that the alternating 1/32 steps swing evenly
            // between +1/64 and -1/64 around the original spot.
            t.SetPosition(t.position() + Vector3(-1.0f / 64, 0, 0));
        }
    }
    if (state == "shake") {
        t.SetPosition(t.position() + Vector3(shakeVal / 32, 0, 0));
        shakeVal = -shakeVal;
        shakeTimer -= Time::deltaTime;
        if (shakeTimer <= 0) {
            // Undoes whatever half step the shake ended on, so the coconut falls straight down
            // from where it hung.
            t.SetPosition(originalPos);
            state = "fall";
            if (dropSound)
                if (AudioManager* a = am.get()) a->Play(dropSound, 0.4f, 0, 0, 1, false, -1, false);
        }
        // Also runs on the frame that switches to fall, so the drop begins from rest.
        velocity.y = 0;
    }
    if (state == "fall" && collisions.below) Explode();
}

// The shake is skipped when the manager, camera or shaker is missing, but the explosion, sound and
// removal still happen.
void EnemyCoconut::Explode() {
    Spawn(exlposion, Vector2(transform().position()));
    GameManager* g = gm.get();
    GameCamera* cam = g ? g->cam.get() : nullptr;
    if (CameraShake* s = cam ? cam->shake.get() : nullptr) s->SinShakeCamera({0, 5}, 0.5f, 1, true, true, false);
    PlaySound(bombExplodeSound);
    engine::Destroy(&gameObject());
}

// ------------------------------------------------------------------ registration

void RegisterAmbusherTypes(engine::TypeRegistry& r) {
    using S = EnemyStarFish;
    r.Register<S, Enemy>("EnemyStarFish")
        .FZ_FIELD(S, attackSpeed)
        .FZ_FIELD(S, xRange)
        .FZ_FIELD(S, preAttackTime)
        .FZ_FIELD(S, attackTime)
        .FZ_FIELD(S, postAttackTime)
        .FZ_FIELD(S, idleTime)
        .FZ_FIELD(S, idle)
        .FZ_FIELD(S, attack)
        .FZ_FIELD(S, attackDir)
        .FZ_FIELD(S, timer)
        .FZ_FIELD(S, shake)
        .Field("shakeDir", &S::shakeDir);
    using P = EnemySpider;
    // startPos, endPos, linePoints and line are left out because Start works them out from the
    // spider's placement.
    r.Register<P, Enemy>("EnemySpider")
        .FZ_FIELD(P, sortingLayerName)
        .FZ_FIELD(P, dropDistance)
        .FZ_FIELD(P, lineMaterial)
        .FZ_FIELD(P, bounceVal)
        .FZ_FIELD(P, dropSound);
    using C = EnemyCoconut;
    r.Register<C, Enemy>("EnemyCoconut")
        .FZ_FIELD(C, gravityMod)
        .FZ_FIELD(C, playerRange)
        .FZ_FIELD(C, exlposion)
        .FZ_FIELD(C, bombExplodeSound)
        .FZ_FIELD(C, dropSound)
        .FZ_FIELD(C, shakeVal)
        .FZ_FIELD(C, shakeTimer);
}
