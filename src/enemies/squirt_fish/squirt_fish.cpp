// The squirt fish's stream, its droplets and its springy body.
#include "enemies/squirt_fish/squirt_fish.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {
// The fish emits droplets at a fixed rate while its stream is on, and the droplets push whatever
// they touch. Fish and droplets share squirtLife: the fish starts a stream when it is above zero,
// and each droplet compares its own age with it. The stream has no separate stop timer but ends
// once its list of droplets runs empty. The body is a further component that bounces the hero,
// wobbles on a timer and reaches the stream's switch through an interface.
float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }
}  // namespace

// ------------------------------------------------------------------ the stream

void EnemySquirtFish::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
}

void EnemySquirtFish::Play(const std::shared_ptr<engine::AnimationClip>& clip) {
    engine::Animator* a = anim.get();
    if (a && clip) a->PlayUnlessPlaying(clip);
}

void EnemySquirtFish::PlayAppropriateAnimation() { Play(squirting ? squitingAnim : notSquitingAnim); }

// The sign of the x scale mirrors the origin with the fish: at (10, 3) with origin (0.5, 0.2) and
// a scale of -1, the mouth is at (9.5, 3.2).
Vector2 EnemySquirtFish::GetSquirtPos() const {
    Vector3 p = transform().position();
    return {p.x + squirtOrigin.x * SignOf(transform().localScale().x), p.y + squirtOrigin.y};
}

void EnemySquirtFish::LateUpdate() {
    // Squirt runs first, so a stream started in this call emits its first droplet on a later
    // frame.
    if (squirting) Squirt();
    if (squirtLife > 0 && !squirting) StartSquirt();
}

void EnemySquirtFish::StartSquirt() {
    squirting = true;
    if (engine::GameObject* t = squirtEndRef.get()) {
        Vector2 at = GetSquirtPos();
        engine::GameObject* end = engine::Instantiate(*t, Vector3(at.x, at.y, 0));
        end->transform().SetLocalScale(transform().localScale());
        squirtEnd = end;
    }
    Play(squitingAnim);
}

void EnemySquirtFish::Squirt() {
    squirtTimer -= Time::deltaTime;
    // The timer is reset rather than carried over, so at most one droplet leaves per frame. At 60
    // frames a second the default 0.066 gives one every fourth frame.
    if (squirtTimer <= 0) {
        if (engine::GameObject* t = squirt.get()) {
            Vector2 at = GetSquirtPos();
            engine::GameObject* drop = engine::Instantiate(*t, Vector3(at.x, at.y, 0));
            drop->transform().SetLocalScale(transform().localScale());
            if (makeSquirtChild) drop->transform().SetParent(&transform(), true);
            // A droplet without its fish destroys itself on its first update, so this link must be
            // set as it is made.
            if (EnemySquirt* s = drop->GetComponent<EnemySquirt>()) s->fish = this;
            squirts.emplace_back(drop);
        }
        squirtTimer = squirtRate;
    }
    // The list is in order of birth and the droplets share one lifetime, so the oldest sit in
    // front. One that ends early in the middle stays listed until it reaches the front.
    while (!squirts.empty()) {
        engine::GameObject* front = squirts.front().get();
        if (front && !front->destroyRequested()) break;
        squirts.erase(squirts.begin());
    }
    if (!squirts.empty()) {
        // The end effect rides on the oldest living droplet, which is the far tip of the stream.
        if (engine::GameObject* end = squirtEnd.get())
            end->transform().SetPosition(squirts.front()->transform().position());
        return;
    }
    Play(notSquitingAnim);
    if (engine::GameObject* end = squirtEnd.get())
        if (auto* ps = end->GetComponent<engine::ParticleSystem>()) {
            // Emission stops but the object is not destroyed here, so particles already in the air
            // can fade out.
            ps->emission.rateOverTime = 0;
            ps->looping = false;
        }
    squirting = false;
}

// ------------------------------------------------------------------ droplets

void EnemySquirt::Start() {
    player = Player::Instance.get();
    gm = GameManager::Instance.get();
    // Mirrors the template's angle once, to match the side the fish faces at this moment; a later
    // turn of the fish does not bend droplets in flight.
    if (EnemySquirtFish* f = fish.get()) angle.x *= SignOf(f->transform().localScale().x);
    started_ = true;
}

void EnemySquirt::Update() {
    EnemySquirtFish* f = fish.get();
    life += Time::deltaTime;
    // squirtLife is read afresh each frame, so lowering it to 0 ends the droplets already flying
    // as well. Otherwise it sets the reach: 1 second at speed 6 with an angle of length 1 gives
    // about 6 units.
    if (!f || life > f->squirtLife) engine::Destroy(&gameObject());
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(angle.x, angle.y, 0) * (speed * Time::deltaTime));
}

void EnemySquirt::Splash(Vector2 at) {
    engine::GameObject* t = hitPlayerSplash.get();
    if (!t) return;
    Vector2 mid = (at + Vector2(transform().position())) * 0.5f;
    engine::Instantiate(*t, Vector3(mid.x, mid.y, 0));
}

void EnemySquirt::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& go = other.gameObject();
    float y = transform().position().y;
    if (Player* hero = go.GetComponent<Player>()) {
        if (hero->dead || hero->state == "easyBubble") return;
        hero->velocity += angle * 1.25f;
        if (hero->transform().position().y > y) hero->velocity.y += 0.5f;
        // Only the sideways speed is capped. A hero moving at 4 who meets an angle of (1, 0) would
        // reach 5.25 and is held to 4.5; the vertical push adds up with each droplet.
        hero->velocity.x = std::clamp(hero->velocity.x, -maxPlayerVelocity, maxPlayerVelocity);
        hero->state = "squirt balance";
        hero->PlayAnimation(hero->balance, true, 1);
        Splash(Vector2(hero->transform().position()) + Vector2(0, 0.25f));
        if (LevelData* ld = LevelData::Instance.get()) ld->ResetStuckTimer();
        if (hitobjectSound)
            if (GameManager* g = gm.get())
                if (AudioManager* a = g->am.get()) a->Play(hitobjectSound, 1, 0, 0, 1, false, -1, false);
        return;
    }
    if (go.tag != "Enemy") return;
    Enemy* e = go.GetComponent<Enemy>();
    if (!e) return;
    // A fish's own body sits in its stream; its spray carries others, never the fish.
    EnemySquirtFish* f = fish.get();
    if (f && &f->gameObject() == &go) return;
    engine::Log::Info(go.name);
    e->velocity += angle * 1.25f;
    // Turns the enemy to look along the stream; a purely vertical stream counts as pointing right.
    if (e->facing != SignOf(angle.x)) e->facing = -e->facing;
    if (e->transform().position().y > y) e->velocity.y += 0.5f;
    e->velocity.x = std::clamp(e->velocity.x, -maxPlayerVelocity, maxPlayerVelocity);
    Splash(Vector2(e->transform().position()) + Vector2(0, 0.25f));
}

// ------------------------------------------------------------------ the body

float SquirtFishEnemyClass::Wave(float sinTime, float amplitude, float frequency, float inital) {
    return std::sin(sinTime * frequency) * amplitude + inital;
}

void SquirtFishEnemyClass::Start() {
    Enemy::Start();
    fish = GetComponent<EnemySquirtFish>();
    if (SquirtFishSwitch* s = GetComponent<SquirtFishSwitch>())
        fishButton = dynamic_cast<engine::Component*>(s);
    // Keeps the size as well as the sign, since the wobble rebuilds the x scale from this value.
    _facing = transform().localScale().x;
    squishParticleOffset = {0, 0.6f};
}

// Replaces the base reaction instead of extending it: the fish survives and the hero is thrown
// forward and up. His velocity is set, not added to, so the bounce is equally high from any fall.
// A squish during the wobble starts it over.
void SquirtFishEnemyClass::Squish(engine::Transform* t) {
    (void)t;
    if (dead || frozen) return;
    PlayAnim(squishClip, true);
    velocity = Vector2::zero();
    PlaySound(squishSound);
    timer = bounceTime;
    if (Player* hero = player.get()) {
        hero->velocity = {hero->facing * bounceOnForwardVelocity, bounceOnVelocity};
        Spawn(bounceOnParticle, Vector2(hero->transform().position()));
    }
    state = "squished";
}

void SquirtFishEnemyClass::States() {
    if (state == "enterNormalMode") {
        if (EnemySquirtFish* f = fish.get()) f->PlayAppropriateAnimation();
        state = "normal";
    }
    if (state != "squished") return;
    timer -= Time::deltaTime;
    if (timer <= 0) {
        // Clamping to exactly 0 makes k zero below, so the last wobble frame restores the resting
        // scale. The next call then brings back the clip that suits the stream.
        timer = 0;
        state = "enterNormalMode";
    }
    auto* button = dynamic_cast<SquirtFishSwitch*>(fishButton.get());
    // True in the last 30 percent of the wobble, after 0.7 seconds with the default bounceTime. A
    // switch whose starting value is above zero is left on.
    if (button && timer < 0.3f * bounceTime && button->GetStartingSquirtVal() <= 0) button->EndSquirt();
    // k fades from 1 to 0 while w swings, and x and y move in opposite directions. With bounceTime
    // 1 and 0.1 seconds gone, k is 0.9 and w about 1, giving 0.64 of the width and 1.675 of the
    // height. bounceTime must not be zero.
    float k = timer / bounceTime;
    float w = std::sin((bounceTime - timer) * 16);
    transform().SetLocalScale({(1 - 0.4f * k * w) * _facing, 1 + 0.75f * k * w, 1});
}

// ------------------------------------------------------------------ registration

void RegisterSquirtFishTypes(engine::TypeRegistry& r) {
    using F = EnemySquirtFish;
    r.Register<F>("EnemySquirtFish")
        .FZ_FIELD(F, squirt)
        .FZ_FIELD(F, makeSquirtChild)
        .FZ_FIELD(F, squirtRate)
        .FZ_FIELD(F, squirtOrigin)
        .FZ_FIELD(F, squirtLife)
        .FZ_FIELD(F, squirtEndRef)
        .FZ_FIELD(F, squirtTimer)
        .FZ_FIELD(F, squirting)
        .FZ_FIELD(F, notSquitingAnim)
        .FZ_FIELD(F, squitingAnim);
    using S = EnemySquirt;
    // The angle has no useful default: a droplet whose template leaves it at zero neither moves
    // nor pushes sideways.
    r.Register<S>("EnemySquirt")
        .FZ_FIELD(S, life)
        .FZ_FIELD(S, speed)
        .FZ_FIELD(S, angle)
        .FZ_FIELD(S, maxPlayerVelocity)
        .FZ_FIELD(S, hitPlayerSplash)
        .FZ_FIELD(S, hitobjectSound);
    using B = SquirtFishEnemyClass;
    r.Register<B, Enemy>("SquirtFishEnemyClass")
        .FZ_FIELD(B, bounceOnParticle)
        .FZ_FIELD(B, bounceOnVelocity)
        .FZ_FIELD(B, bounceOnForwardVelocity)
        .FZ_FIELD(B, bounceTime)
        .FZ_FIELD(B, timer);
}
