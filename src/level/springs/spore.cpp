/*
 * Moves a spore by its own velocity and lets its animation clips drive the rest. Update wakes it,
 * applies gravity and picks the clip; frame events in the clips then call FloatVelocity,
 * FreezePlayer, BouncePlayer or Explode at the right moment. A touch or a horn blast starts the
 * collide clip and sets triggeredTimer, which blocks further touches until it has dropped below 0.
 * Once popping is set, the spore hangs still until Explode destroys it.
 */
#include "level/springs/spore.h"

#include <cmath>
#include <sstream>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

// Zero counts as positive, so a hero exactly level with the spore is pushed right.
float Sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}

}  // namespace

void Spore::Start() {
    player = Player::Instance.get();
    // Without a hero gravity keeps its old value, 0 by default, and the spore doesn't sink.
    if (Player* p = player.get()) gravity = p->gravity * gravityMultiplier;
    gm = GameManager::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    anim = GetComponent<engine::Animator>();
}

bool Spore::Playing(const Clip& clip) const {
    engine::Animator* a = anim.get();
    return a && clip && a->IsPlaying(clip->name);
}

void Spore::Play(const Clip& clip) {
    if (engine::Animator* a = anim.get(); a && clip) a->Play(clip);
}

void Spore::PlaySound(const Sound& clip) {
    if (AudioManager* am = gm ? gm->am.get() : nullptr; am && clip)
        am->Play(clip, 1, 0, 0, 1, false, -1, false);
}

bool Spore::Untouchable(const Player& hero) {
    return hero.state == "easyBubble" || hero.state == "death" || hero.state == "win";
}

// With randomness 0 the result is 1 whatever is drawn; with 0.25 and a draw of 0.5 it is 0.75 +
// 0.125 = 0.875.
float Spore::RandomVal() const {
    return (1 - randomness) + randomness * engine::Random::value();
}

void Spore::RestartFloatTimer() {
    floatTimer = floatTime + Math::PlusOrMinus() * RandomVal() * 1;
}

void Spore::Update() {
    Player* hero = player.get();
    const float dt = Time::deltaTime;
    Vector3 p = transform().position();
    // The frame that wakes the spore also returns here, so movement and timers start one frame
    // later. With range 8 and the spore at x 20, the hero must be between 12 and 28.
    if (!activated) {
        if (hero) {
            const float hx = hero->transform().position().x;
            activated = hx > p.x - activateRange && hx < p.x + activateRange;
        }
        return;
    }
    velocity.y += gravity * dt;
    velocity.x = xSpeed;
    floatTimer -= dt;
    // Dropping below minY puffs early, without waiting for the timer. Above maxY the clip is
    // skipped but the timer still restarts, so the spore sinks for another interval.
    if (floatTimer < 0 || p.y < minY) {
        if (p.y <= maxY && floatAnim && !Playing(floatAnim)) Play(floatAnim);
        RestartFloatTimer();
    }
    if (!popping && !Playing(floatAnim) && !Playing(collideAnim) && !Playing(idleAnim))
        Play(idleAnim);
    if (playerFrozen && hero) hero->velocity = {0, 0};
    triggeredTimer -= dt;
    // Sorting order 10 marks this step as done, so it runs once after a touch has lowered the
    // order to 0. A freeze that begins later lasts until BouncePlayer ends it.
    if (triggeredTimer < 0 && sr && sr->sortingOrder != 10) {
        sr->sortingLayerName = "Front";
        sr->sortingOrder = 10;
        playerFrozen = false;
    }
    // Cancels the gravity and drift added above, so a swelling spore stays in place.
    if (popping) velocity = {0, 0};
    transform().SetPosition(p + Vector3(velocity.x * dt, velocity.y * dt, 0));
}

void Spore::FloatVelocity() {
    velocity.y = floatStrength;
    engine::Camera* cam = engine::Camera::main();
    if (cam && std::fabs(transform().position().x - cam->transform().position().x) < 6.5f)
        PlaySound(floatSound);
}

void Spore::ForceFloat() {
    Play(floatAnim);
    RestartFloatTimer();
}

void Spore::OnTriggerEnter2D(engine::Collider2D& col) {
    Player* hero = player.get();
    // triggeredTimer starts at 0 by default, so a spore that is still asleep ignores touches.
    if (popping || triggeredTimer >= 0 || !hero || &col.gameObject() != &hero->gameObject() ||
        Untouchable(*hero))
        return;
    Play(collideAnim);
    PlaySound(collideSound);
    triggeredTimer = 0.08f;
    if (sr) {
        sr->sortingLayerName = "Gameplay";
        sr->sortingOrder = 0;
    }
    if (explodeSpore) TouchExplodingSpore(true);
}

// The longer timer replaces the 0.08 seconds set by the touch. Both it and popping are set before
// the hero is checked, so the spore swells even without one.
void Spore::TouchExplodingSpore(bool platerTouch) {
    triggeredTimer = 1;
    popping = true;
    Player* hero = player.get();
    if (!platerTouch || !hero) return;
    const float away = Sign(hero->transform().position().x - transform().position().x);
    hero->velocity = {away * 1.05f, 2.25f};
    hero->state = "jump";
    hero->collisions.below = false;
    hero->PlayAnimation(hero->freakout, false, 1);
}

void Spore::FreezePlayer() {
    playerFrozen = true;
}

void Spore::BouncePlayer() {
    Player* hero = player.get();
    if (!hero) return;
    const Vector2 sporePos = transform().position();
    const Vector2 heroPos = hero->transform().position();
    const Vector2 d = (heroPos + Vector2(0, 0.4f) - sporePos).normalized();
    std::ostringstream line;
    line << "A " << d;
    engine::Log::Info(line.str());
    // Above this height the hero is thrown the way he faces: with walkSpeed 3 and facing -1, x is
    // addedXBounce - 6. Lower down he is pushed along the line away from the spore.
    if (heroPos.y > sporePos.y - 0.35f) {
        const float w = 2 * hero->walkSpeed;
        hero->velocity.x = addedXBounce + (Sign(w) == hero->facing ? w : -w);
    } else {
        hero->velocity.x = d.x * 0.75f * 4.5f;
    }
    // Upward throws are doubled: d.y 0.8 gives 7.2, while -0.5 gives -2.25.
    hero->velocity.y = 4.5f * (d.y > 0 ? 2 * d.y : d.y);
    playerFrozen = false;
    hero->state = "jump";
    hero->collisions.below = false;
}

void Spore::Explode() {
    const Vector3 at = transform().position();
    for (const engine::Ref<engine::GameObject>& t : explodeParticles)
        if (engine::GameObject* tmpl = t.get()) engine::Instantiate(*tmpl, at);
    // A burst called before the spore's first frame still finds the hero.
    Player* hero = player ? player.get() : Player::Instance.get();
    if (hero && !noDamageExplode && !hero->postBubbleInv && !Untouchable(*hero)) {
        // Distance is measured from a point 0.4 above the hero's position: standing 1 unit above
        // the spore he is 1.4 away and dies, at 1.2 above he is 1.6 away and lives.
        const Vector2 raised = Vector2(hero->transform().position()) + Vector2(0, 0.4f);
        if ((raised - Vector2(at)).magnitude() < 1.5f) hero->Death(false, Vector2(at), false);
    }
    engine::Destroy(&gameObject());
}

void Spore::HornSporeExplode() {
    if (popping || triggeredTimer >= 0) return;
    // Must be set before the clip reaches its Explode event, which would otherwise kill a hero
    // nearby.
    noDamageExplode = true;
    Play(collideAnim);
    PlaySound(collideSound);
    triggeredTimer = 1;
    popping = true;
}
