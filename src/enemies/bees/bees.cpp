// The bee chase's trigger sequence, the swarm's chase and the bees' sway.
#include "enemies/bees/bees.h"

#include <cmath>

#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "core/movers/stay_on_object_xy_cam.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Random;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {
float RandomSign() { return Random::value() < 0.5f ? -1.0f : 1.0f; }
// A uniform value in [0, 1).
float Unit() {
    // Guards the open upper end, in case the generator returns exactly 1.
    float r = Random::value();
    return r >= 1 ? 0.999999f : r;
}
GameCamera* Camera(GameManager* gm) { return gm ? gm->cam.get() : nullptr; }
}  // namespace

// ------------------------------------------------------------------ one bee

void EnemySwarmBee::Start() {
    SinX::Start();
    sinTimeGoal = sinTime + RandomSign() * Unit();
    // Each bee draws its own phase, amplitude and frequency, which keeps the swarm from swaying in
    // unison.
    sinTime = Unit() * 10;
    amplitude = Random::Range(xAmpMin, xAmpMax);
    frequency = Random::Range(xFreqMin, xFreqMax);
}

// Puts the goal less than one unit ahead of or behind the current phase, so the sway may hurry,
// slow or briefly run backwards.
void EnemySwarmBee::Change() { sinTimeGoal = sinTime + RandomSign() * Unit(); }

void EnemySwarmBee::Update() {
    SinX::Update();
    float dt = Time::deltaTime;
    changeTimer -= dt;
    if (changeTimer < 0) Change();
    // sinTimeVelocity carries the easing speed from frame to frame, so a new goal bends the rhythm
    // instead of making the phase jump.
    sinTime = engine::mathf::SmoothDamp(sinTime, sinTimeGoal, sinTimeVelocity, 0.5f, dt);
    sinTimeGoal += dt;
}

// ------------------------------------------------------------------ the swarm

void BeeHiveChaser::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    if (GameCamera* cam = Camera(gm.get())) attachTo = &cam->gameObject();
    offset.z = 5;
    startingPos = Vector2(transform().position());
    // The configured timer is the length of the opening advance. It is moved to totalTime, and
    // timer then counts the elapsed seconds up from zero.
    totalTime = timer;
    timer = 0;
    Position();
}

void BeeHiveChaser::LateUpdate() { Position(); }

// Works in two phases. First the swarm glides from its starting point to its place beside the
// camera over totalTime seconds, then it follows by speed-limited steps along x alone. It stands
// still once the hero has won or while there is no camera.
void BeeHiveChaser::Position() {
    Player* hero = player.get();
    if (hero && hero->state == "win") return;
    engine::GameObject* camObj = attachTo.get();
    if (!camObj) return;
    engine::Transform* cam = &camObj->transform();
    GameManager* g = gm.get();
    bool snes = g && g->snesMode && useSnesModeOffset;
    pos = cam->position() + (snes ? snesModeOffset : offset);
    engine::Transform& t = transform();
    float dt = Time::deltaTime;
    if (initalAdvance) {
        timer += dt;
        percent = totalTime > 0 ? timer / totalTime : 1;
        float f = engine::mathf::Clamp01(percent);
        // The target is taken afresh from the camera each frame, so the swarm still arrives if the
        // camera moves meanwhile. With totalTime 1 and 0.25 elapsed it is a quarter of the way
        // there, and its z is a quarter of pos.z.
        Vector2 p = startingPos + (Vector2(pos) - startingPos) * f;
        t.SetPosition({p.x, p.y, pos.z * f});
        // Position ends the advance, not time, so a swarm that starts at or to the right of its
        // place goes straight to following.
        if (t.position().x > pos.x - 0.01f) initalAdvance = false;
        return;
    }
    float x = t.position().x;
    // Closes 90% of the gap, held between the two speeds. At dt 0.02 the default limits are 0.05
    // and 0.1, so a gap of 1 gives 0.1 and a gap of 0.02 gives 0.05. The lower limit also applies
    // when the gap is negative, which is why the swarm never backs away.
    float step = 0.9f * (pos.x - x);
    if (step > maxSpeed * dt) step = maxSpeed * dt;
    if (step < minSpeed * dt) step = minSpeed * dt;
    // Set after the limits on purpose of order: 0.2 units a second is far below the default
    // minSpeed, and clamping afterwards would undo it.
    if (hero && hero->state == "easyBubble") step = 0.2f * dt;
    if (hero && x >= hero->transform().position().x) return;
    t.SetPosition(t.position() + Vector3(step, 0, 0));
}

// ------------------------------------------------------------------ the trigger

void HiveChaseTrigger::Start() {
    gm = GameManager::Instance.get();
    cameraMan = gm ? gm->cameraMan.get() : nullptr;
    levelData = LevelData::Instance.get();
    if (LevelData* ld = levelData.get()) ld->noGetStuckDialouge = true;
    player = Player::Instance.get();
    if (engine::GameObject* b = bees.get()) swarmMover = b->GetComponent<BeeHiveChaser>();
    // The swarm waits until Update reaches the player run state, which enables it again.
    if (BeeHiveChaser* m = swarmMover.get()) m->SetEnabled(false);
    if (Player* hero = player.get()) hero->velocity.x = 0;
}

void HiveChaseTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    // Another trigger may have disabled this one in Trigger, and this check makes that count for
    // touches as well.
    if (!enabled() || other.gameObject().tag != "Player") return;
    Trigger();
    engine::Log::Info("TRIGGER");
}

// Starts the sequence that Update then plays out. oncePer makes later calls do nothing, and the
// other triggers are disabled so that a second chase can't start from them.
void HiveChaseTrigger::Trigger() {
    if (oncePer) return;
    for (engine::Ref<HiveChaseTrigger>& o : otherSwarmTriggers)
        if (HiveChaseTrigger* t = o.get(); t && t != this) t->SetEnabled(false);
    Vector3 here = transform().position();
    if (engine::GameObject* b = bees.get())
        b->transform().SetPosition({here.x + moveBeesTo.x, here.y + moveBeesTo.y, 0});
    GameCamera* cam = Camera(gm.get());
    if (cam)
        if (StayOnObjectXYCam* lock = cam->lockCamToObj.get()) lock->SetEnabled(false);
    state = "pre look back";
    if (Player* hero = player.get()) {
        hero->FlipFacing();
        hero->state = "beeFreakout";
        hero->velocity = Vector2::zero();
    }
    if (CameraMan* cm = cameraMan.get()) {
        // The hero is the first end and the swarm the second. Update later sets the percentage to
        // 1 for the look back and to 0 for the look at the player.
        cm->SetLookBetween(player.get() ? &player->gameObject() : nullptr, bees.get(), 0);
        cm->holdFrame = 0;
    }
    timer = 0;
    oncePer = true;
    for (auto* list : {&futureCarts, &futureTriggers})
        for (engine::Ref<engine::GameObject>& o : *list)
            if (engine::GameObject* go = o.get()) engine::Destroy(go);
}

void HiveChaseTrigger::Freakout() {
    if (Player* hero = player.get()) hero->PlayAnimation(freakoutForever, true, 1);
}

void HiveChaseTrigger::ReleaseCamera() {
    camOn = false;
    if (CameraMan* cm = cameraMan.get()) {
        cm->ClearLookBetween();
        cm->watchPlayer = true;
    }
}

// The states before the run last 0.75, 1.5, 1 and 0.25 seconds, so the hero gets control back
// about 3.5 seconds after the trigger. Each change resets the timer, since every threshold counts
// from the start of its own state.
void HiveChaseTrigger::Update() {
    timer += Time::deltaTime;
    Player* hero = player.get();
    CameraMan* cm = cameraMan.get();
    if (state == "pre look back") {
        Freakout();
        if (hero) hero->state = "beeFreakout";
        if (timer > 0.75f) {
            timer = 0;
            state = "look back";
            if (cm) cm->lookBetweenPercent = 1;
        }
    } else if (state == "look back") {
        Freakout();
        if (timer > 1.5f) {
            timer = 0;
            state = "look at player";
            if (cm) cm->lookBetweenPercent = 0;
        }
    } else if (state == "look at player") {
        if (timer > 1) {
            Freakout();
            timer = 0;
            state = "player freakout";
        }
    } else if (state == "player freakout") {
        if (timer > 0.25f) {
            timer = 0;
            state = "player run";
            // The swarm sets off in the same frame the hero is released. His second FlipFacing
            // cancels the one in Trigger, so he runs on the way he was heading.
            if (BeeHiveChaser* m = swarmMover.get()) m->SetEnabled(true);
            if (hero) {
                hero->state = "walk";
                hero->FlipFacing();
            }
            introMode = false;
            ReleaseCamera();
            if (engine::GameObject* s = scaryBees.get()) engine::Destroy(s);
            if (GameCamera* cam = Camera(gm.get())) cam->smoothingTime = 0.15f;
        }
    } else if (state == "player run") {
        // The timer still counts from the start of the run, so the camera locks again after more
        // than 3 seconds, and then only once the hero is in a cart.
        if (timer > 3 && hero && hero->state == "ridingCart") {
            state = "player run2";
            if (GameCamera* cam = Camera(gm.get()))
                if (StayOnObjectXYCam* lock = cam->lockCamToObj.get()) lock->SetEnabled(true);
        }
    }
    // Holds the hero in place, hopping at 3.25 each time he lands, from before the trigger until
    // the run clears introMode. It comes after the states, so it has the last word on his velocity
    // in this method.
    if (introMode && hero) {
        if (hero->collisions.below) {
            hero->velocity = {0, 3.25f};
            hero->collisions.below = false;
        }
        hero->velocity.x = 0;
    }
}

// ------------------------------------------------------------------ registration

void RegisterBeeTypes(engine::TypeRegistry& r) {
    using B = EnemySwarmBee;
    r.Register<B, SinX>("EnemySwarmBee")
        .FZ_FIELD(B, xAmpMin)
        .FZ_FIELD(B, xAmpMax)
        .FZ_FIELD(B, xFreqMin)
        .FZ_FIELD(B, xFreqMax)
        .FZ_FIELD(B, changeTimer);
    using C = BeeHiveChaser;
    // The registered timer is a duration, which Start moves into totalTime. totalTime and
    // startingPos are derived there and so are not registered.
    r.Register<C>("BeeHiveChaser")
        .FZ_FIELD(C, offset)
        .FZ_FIELD(C, useSnesModeOffset)
        .FZ_FIELD(C, snesModeOffset)
        .FZ_FIELD(C, timer)
        .FZ_FIELD(C, maxSpeed)
        .FZ_FIELD(C, minSpeed)
        .FZ_FIELD(C, initalAdvance);
    using T = HiveChaseTrigger;
    r.Register<T>("HiveChaseTrigger")
        .FZ_FIELD(T, bees)
        .FZ_FIELD(T, moveBeesTo)
        .FZ_FIELD(T, otherSwarmTriggers)
        .FZ_FIELD(T, state)
        .FZ_FIELD(T, freakoutForever)
        .FZ_FIELD(T, scaryBees)
        .FZ_FIELD(T, futureCarts)
        .FZ_FIELD(T, futureTriggers)
        .FZ_FIELD(T, introMode)
        .FZ_FIELD(T, oncePer);
}
