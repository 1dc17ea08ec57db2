// The swooping head's flight, swoop, first hit and hops.
#include "enemies/swooping_head/swooping_head.h"

#include <cmath>

#include "core/movers/sin_y.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {
// Above this the head never starts a swoop.
constexpr float kMaxSwoopHeight = 6.2f;
}  // namespace

// The head has two lives, chosen by flyMode. In the first it cruises without gravity, pauses when
// it faces a hero in range, and swoops along a parabola through his position. FirstHit ends that
// life for good, after a stomp or a touch of wall or ceiling, and recomputes the jump values for
// the second, in which the head hops along the ground. Both lives share state, timer, gravity and
// diveYSpeed, so a switch has to set them together.
void EnemyAztecHead::Start() {
    Enemy::Start();
    useGravity = false;
}

void EnemyAztecHead::CalculateJumpValues() {
    gravity = -2 * diveYDist / (timeToDiveApex * timeToDiveApex);
    diveYSpeed = timeToDiveApex * std::fabs(gravity);
}

bool EnemyAztecHead::InRange() const {
    Player* hero = player.get();
    return hero && std::fabs(hero->transform().position().x - transform().position().x) < swoopRange;
}

// A hero at exactly the same x gives a sign of 0, which matches neither facing, so he counts as
// not faced.
bool EnemyAztecHead::FacingHero() const {
    Player* hero = player.get();
    if (!hero) return false;
    float d = hero->transform().position().x - transform().position().x;
    float sign = d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
    return sign == facing;
}

bool EnemyAztecHead::ClipDone(const Clip& clip) const {
    engine::Animator* a = anim.get();
    return !a || !clip || a->currentClip() != clip || !a->IsPlaying();
}

void EnemyAztecHead::States() {
    if (flyMode)
        Flying();
    else
        Hopping();
}

void EnemyAztecHead::Flying() {
    // The states are tested one after another without else, so a change made here is acted on
    // further down in the same call.
    if (state == "normal") {
        PlayAnim(fly);
        velocity.x = facing * speed;
        if (InRange() && FacingHero()) {
            state = "preSwoop";
            PlayAnim(preSwoop, true);
            timer = preSwoopTime;
        }
    }
    if (state == "preSwoop") {
        if (!FacingHero()) {
            useGravity = false;
            state = "normal";
        }
        velocity = Vector2::zero();
        timer -= Time::deltaTime;
        if (timer <= 0) {
            PlayAnim(fly, true);
            StartSwoop();
        }
    }
    if (state == "swoop") {
        if (!FacingHero()) {
            useGravity = false;
            state = "normal";
        }
        timer -= Time::deltaTime;
        if (timer <= 0) {
            useGravity = false;
            state = "normal";
            velocity = Vector2::zero();
        }
    }
    if (collisions.right || collisions.left || collisions.above) FirstHit();
}

void EnemyAztecHead::StartSwoop() {
    Player* hero = player.get();
    if (!hero) return;
    Vector3 me = transform().position();
    Vector3 him = hero->transform().position();
    // Measured downwards only; a hero too far below sends the head back to cruising, and the
    // wind-up begins again if he is still in range.
    if (me.y - him.y > kMaxSwoopHeight) {
        state = "normal";
        return;
    }
    // Example with timeToDiveApex 0.5, the head at (0, 5) and the hero at (3, 1): the drop is
    // 3.95, the pull 31.6, and the speeds 6 across and 15.8 down. After half a second the fall has
    // used up its speed 3.95 lower, level with the hero.
    diveYDist = std::fabs(me.y - him.y) - 0.05f;
    diveXSpeed = (him.x - me.x) / timeToDiveApex;
    // An upward pull that stops the dive at the hero's height, at his x.
    gravity = 2 * diveYDist / (timeToDiveApex * timeToDiveApex);
    diveYSpeed = 2 * diveYDist / timeToDiveApex;
    useGravity = true;
    velocity = {diveXSpeed, -diveYSpeed};
    state = "swoop";
    // Twice the apex time covers the dive and the equal climb, in which the same pull lifts the
    // head back to its starting height.
    timer = 2 * timeToDiveApex;
}

void EnemyAztecHead::FirstHit() {
    // Squish and the contact test in Flying both lead here; this guard keeps the change to a
    // single time.
    if (!flyMode) return;
    Vector2 at = Vector2(transform().position()) + Vector2(-0.15f * facing, 0.35f);
    if (engine::GameObject* fx = Spawn(squishParticle, at)) {
        engine::SpriteRenderer* s = sr.get();
        if (s && s->flipX) fx->transform().SetLocalScale({-1, 1, 1});
    }
    flyMode = false;
    diveYDist = hopHeight;
    timeToDiveApex = 0.3f;
    // 0.09 is the square of the 0.3 second apex time set above, so the two must change together. A
    // hopHeight of 0.9 gives gravity -20 and a take-off speed of 6.
    gravity = -2 * hopHeight / 0.09f;
    timer = recoilTime;
    state = "recoil";
    diveYSpeed = std::fabs(gravity) * 0.3f;
    useGravity = false;
    velocity = {-facing * 0.2f, 0};
    // The hops need the height for themselves, so the mover that was attached to the flight is
    // switched off.
    if (SinY* s = sinY.get()) s->SetEnabled(false);
}

void EnemyAztecHead::Hopping() {
    if (state == "recoil") {
        engine::Transform& t = transform();
        // The offset changes sign on each call, so two successive frames cancel out and the shake
        // does not carry the head away.
        t.SetPosition(t.position() + Vector3(0, recoilShake / 32, 0));
        recoilShake = -recoilShake;
        PlayAnim(recoil);
        timer -= Time::deltaTime;
        if (timer <= 0) {
            useGravity = true;
            // No upward speed is given: the head merely drops, and the jump state is used for its
            // landing test.
            state = "jump";
        }
    }
    if (state == "squashed" && ClipDone(squishClip)) {
        useGravity = true;
        PlayAnim(jump);
        state = "jump";
    }
    if (state == "jump" && collisions.below) {
        PlayAnim(land, true);
        state = "land";
        velocity = Vector2::zero();
    }
    if (state == "land" && ClipDone(land)) {
        PlayAnim(idle, true);
        timer = 0.3f;
        // As after the recoil, the head falls from where it was squashed and joins the hop cycle
        // on landing.
        flipAllowed = true;
        state = "wait";
    }
    if (state == "wait") {
        timer -= Time::deltaTime;
        if (timer <= 0) {
            if (engine::Random::value() < 0.5f) {
                FlipFacing();
                velocity.x = -velocity.x;
            }
            state = "crouch";
            PlayAnim(land, true);
        }
    }
    // Stands after the landing test on purpose of order: placed before it, the ground contact of
    // the take-off would end the hop in the same call.
    if (state == "crouch" && ClipDone(land)) {
        PlayAnim(jump, true);
        state = "jump";
        velocity = {facing * jumpSpeed, diveYSpeed};
    }
    // One turn is allowed per hop and given back on landing; otherwise a contact lasting several
    // frames would turn the head back and forth.
    if ((collisions.right || collisions.left) && flipAllowed) {
        FlipFacing();
        flipAllowed = false;
    }
}

void EnemyAztecHead::Squish(engine::Transform* t) {
    if (dead || frozen) return;
    if (flyMode) {
        // Must come before the lines below, because FirstHit sets the recoil state that "squashed"
        // then replaces. A stomped head thus waits for its squish clip instead of recoilTime.
        FirstHit();
        PlayAnim(squishClip, true);
        PlaySound(squishSound);
        state = "squashed";
        return;
    }
    Enemy::Squish(t);
}

void RegisterSwoopingHeadTypes(engine::TypeRegistry& r) {
    using E = EnemyAztecHead;
    // The registered timeToDiveApex shapes the swoop alone, as FirstHit overwrites it for the
    // hops.
    r.Register<E, Enemy>("EnemyAztecHead")
        .FZ_FIELD(E, flyMode)
        .FZ_FIELD(E, speed)
        .FZ_FIELD(E, jumpSpeed)
        .FZ_FIELD(E, swoopRange)
        .FZ_FIELD(E, timeToDiveApex)
        .FZ_FIELD(E, fly)
        .FZ_FIELD(E, preSwoop)
        .FZ_FIELD(E, recoil)
        .FZ_FIELD(E, idle)
        .FZ_FIELD(E, jump)
        .FZ_FIELD(E, land)
        .FZ_FIELD(E, sinY)
        .FZ_FIELD(E, hopHeight)
        .FZ_FIELD(E, recoilShake)
        .FZ_FIELD(E, recoilTime)
        .FZ_FIELD(E, squishParticle)
        .FZ_FIELD(E, preSwoopTime)
        .FZ_FIELD(E, timer)
        .FZ_FIELD(E, flipAllowed)
        .FZ_FIELD(E, diveYDist)
        .FZ_FIELD(E, diveYSpeed)
        .FZ_FIELD(E, diveXSpeed);
}
