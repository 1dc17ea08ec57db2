// The crow's perch, rise, hover and dive, and the parrot's wave, sleep and upright flight.
#include "enemies/birds/birds.h"

#include <cmath>
#include <sstream>

#include "core/links/hero_links.h"
#include "core/movers/sin_y.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "player/session/level_view.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// Crow.

void EnemyCrow::Start() {
    Enemy::Start();
    if (startPearched) {
        state = "pearched";
        PlayAnim(still, true);
    }
}

// A perched crow rises for a second at speed 1, hovers for a second, then dives. The normal state
// is separate: that crow just flies the way it faces.
void EnemyCrow::States() {
    timer -= Time::deltaTime;
    Player* hero = player.get();
    if (state == "normal") {
        PlayAnim(fly);
        velocity.x = facing * speed;
    } else if (state == "pearched") {
        // The first call in this state wakes the crow. Until then LateUpdate keeps it turned
        // towards the hero.
        PlayAnim(fly, true);
        timer = 1;
        state = "fly up";
    } else if (state == "fly up") {
        PlayAnim(fly);
        velocity.y = 1;
        if (timer < 0) {
            velocity.y = 0;
            timer = 1;
            state = "pause";
        }
    } else if (state == "pause") {
        PlayAnim(fly);
        if (timer < 0) {
            // The dive line is fixed here and not corrected later, so the hero can step out of it.
            // With no hero, or one at exactly the same spot, there is no direction to normalize
            // and the crow dives the way it faces.
            Vector2 to = hero ? Vector2(hero->transform().position()) - Vector2(transform().position())
                              : Vector2(facing, 0);
            playerDir = to.sqrMagnitude() > 0 ? to.normalized() : Vector2(facing, 0);
            flyAtSpeed = speed;
            state = "fly at player";
        }
    } else if (state == "fly at player") {
        PlayAnim(fly);
        velocity = playerDir * flyAtSpeed;
        // With the defaults the dive starts at 2 and gains 1 per second, reaching 5 after three
        // seconds.
        flyAtSpeed += flyAtSpeedIncrease * Time::deltaTime;
        if (playerDir.x != 0 && (facing < 0) != (playerDir.x < 0)) FlipFacing();
        // Removal depends on distance from the hero, so without a hero this branch never destroys
        // the crow.
        if (hero && (Vector2(hero->transform().position()) - Vector2(transform().position()))
                            .magnitude() > 10)
            engine::Destroy(&gameObject());
    }
}

void EnemyCrow::LateUpdate() {
    if (state != "pearched" || dead) return;
    Player* hero = player.get();
    if (!hero) return;
    float d = hero->transform().position().x - transform().position().x;
    if (d != 0 && (d < 0) != (facing < 0)) FlipFacing();
}

void EnemyCrow::Squish(engine::Transform* t) {
    // Checked here too, so that a dead or frozen crow doesn't spawn another particle.
    if (dead || frozen) return;
    Enemy::Squish(t);
    Spawn(squishParticle, transform().position());
}

// Parrot.

void EnemyParrot::Start() {
    shrinkColliderBy = 0.6f;
    Enemy::Start();
    startPt = Vector2(transform().position());
    startingPtSet = true;
    initial = transform().localPosition();
    SetToStartingPosition();
    Vector2 size = vertical ? Vector2(3, amplitude) : Vector2(amplitude, 3);
    // Adds a margin of 3 on every side. A vertical parrot with amplitude 2 gets a box of 9 by 8,
    // stored as half sizes 4.5 and 4, around its local starting point.
    size += Vector2(6, 6);
    entireMovementBounds = {{initial.x, initial.y, 0}, {size.x / 2, size.y / 2, 0}};
    if (auto* rl = engine::FindObjectOfType<HeroRotatingLevel>())
        rotatingStage = dynamic_cast<engine::Component*>(rl);
}

// Used both at the start and when the parrot goes to sleep. The wave has to be set up again before
// the first step, which would otherwise continue from the old phase.
void EnemyParrot::SetToStartingPosition() {
    transform().SetLocalPosition(initial);
    SetUpWave(initial);
    if (engine::Animator* a = anim.get()) a->speed = animationSpeed;
    SinMovement(true);
    Move(velocity * Time::unscaledDeltaTime, false);
    if (debug) {
        std::ostringstream a, b;
        a << sinTime << " sintime";
        b << velocity << " velocity";
        engine::Log::Info(a.str());
        engine::Log::Info(b.str());
    }
}

void EnemyParrot::SinMovement(bool initialStep) {
    // The initial step uses unscaled time, so it doesn't depend on the game's time scale.
    WaveStep(useUnscaledTime || initialStep ? Time::unscaledDeltaTime : Time::deltaTime, velocity);
}

// A missing hero doesn't count as off: the parrot stops only for a hero that exists but is
// disabled.
bool EnemyParrot::HeroOff() const {
    Player* hero = player.get();
    return hero && !hero->enabled();
}

void EnemyParrot::States() {
    if (HeroOff()) {
        velocity = Vector2::zero();
        return;
    }
    if (state != "normal") return;
    SinMovement(false);
    float d = 0;
    // A vertical flyer has no sideways travel to face along, so it faces the hero; a horizontal
    // one faces the way it moves.
    if (vertical) {
        if (Player* hero = player.get()) d = hero->transform().position().x - transform().position().x;
    } else {
        d = velocity.x;
    }
    FaceDirection(d);
}

void EnemyParrot::MoveEnemy() {
    if (HeroOff()) return;
    Enemy::MoveEnemy();
}

engine::Transform* EnemyParrot::Container() const {
    auto* rl = dynamic_cast<HeroRotatingLevel*>(rotatingStage.get());
    return rl ? rl->RotationContainer() : nullptr;
}

void EnemyParrot::LateUpdate() {
    // Turns the parrot against the stage, so a container at 30 degrees gives it a local angle of
    // -30.
    if (engine::Transform* c = Container())
        transform().SetLocalEulerAngles({0, 0, -c->localEulerAngles().z});
    if (!activated || !turnOffWhenFar) return;
    std::optional<engine::Bounds> cam = level_view::CameraBox();
    if (!cam) return;
    // The path box follows whatever carries the parrot, so a turning stage keeps it awake
    // wherever its path now lies.
    engine::Bounds path = entireMovementBounds;
    if (engine::Transform* parent = transform().parent()) {
        Vector3 c = parent->TransformPoint(initial);
        path.center = {c.x, c.y, 0};
        // A quarter turn swaps the path's width and height, so the longer half size is used for
        // both: 4.5 by 4 becomes 4.5 by 4.5.
        float side = std::max(path.extents.x, path.extents.y);
        path.extents = {side, side, 0};
    }
    if (!path.Intersects2D(*cam)) {
        // Going back first means that the parrot resumes from its starting point when it is next
        // activated.
        SetToStartingPosition();
        activated = false;
    }
}

void EnemyParrot::Freeze(bool water) {
    // Comparing before and after the base call limits the change to a real switch into the frozen
    // state.
    bool was = frozen;
    Enemy::Freeze(water);
    if (!was && frozen)
        if (SinY* s = sinY.get()) s->SetEnabled(false);
}

void EnemyParrot::Unfreze() {
    Enemy::Unfreze();
    if (SinY* s = sinY.get()) s->SetEnabled(true);
    PlaySound(unfreezeSound);
}
