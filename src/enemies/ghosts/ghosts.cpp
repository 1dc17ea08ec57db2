// The ghosts' chase, ring, light response and fades, and the ghost cats.
#include "enemies/ghosts/ghosts.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <type_traits>

#include "core/camera/game_camera.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Color;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

// Zero counts as positive, so callers that mustn't turn on a standstill test for zero first.
float SignOf(float v) { return v >= 0 ? 1.0f : -1.0f; }

// The shortest signed turn from `from` to `to`, in degrees.
float DeltaAngle(float from, float to) {
    // The remainder keeps its sign and can lie near 360 either way, so it is folded once. From 350
    // to 10 it is -340, which becomes +20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Brings the angle into 0 to 360, so -90 reads as 270.
float ZRotation(const engine::Transform& t) {
    float z = std::fmod(t.eulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

// A hero whose destruction has been requested counts as absent, even while the reference still
// yields him.
Player* LiveHero(const engine::Ref<Player>& p) {
    Player* hero = p.get();
    return hero && !hero->destroyRequested() ? hero : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ shared ghost behaviour

Color GhostEnemy::CurrentColor() const {
    engine::SpriteRenderer* s = sr.get();
    return s ? s->color : Color::white();
}

void GhostEnemy::SetColor(Color c) {
    if (engine::SpriteRenderer* s = sr.get()) s->color = c;
}

// Without a live hero the last distance and direction stay as they were. At distance zero the
// direction is zero, which avoids a division by zero.
void GhostEnemy::GetDirToPlayer() {
    Player* hero = LiveHero(player);
    if (!hero) return;
    Vector2 d = Vector2(hero->transform().position()) - Vector2(transform().position());
    distToPlayer = d.magnitude();
    dirToPlayer = distToPlayer > 0 ? d / distToPlayer : Vector2::zero();
}

void GhostEnemy::Lit() {
    PlayAnim(hitWithLightClip, true);
    velocity = Vector2::zero();
    state = "touchedByLight";
    PlaySound(fleeAudioClip);
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) {
        // A fade-in still under way switches this box on again when it completes in
        // TransparencyShift, but isTrigger stays false.
        trig->SetEnabled(false);
        trig->isTrigger = false;
    }
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Vector3(shake / 32, 0, 0));
}

void GhostEnemy::Flee() {
    state = "flee";
    PlayAnim(fleeClip, true);
}

void GhostEnemy::LitStates() {
    if (state == "touchedByLight") {
        engine::Transform& t = transform();
        // Each call swings the ghost 2/32 of a unit and then reverses shake, so the next swing
        // goes the other way. When the clip ends, a half swing of 1/32 leaves it midway between
        // the two extremes.
        t.SetPosition(t.position() + Vector3(shake * 2 / 32, 0, 0));
        shake = -shake;
        engine::Animator* a = anim.get();
        // The shudder lasts as long as its clip plays. With no animator or no clip this is false
        // at once, and the ghost flees on the first call.
        bool shuddering = a && hitWithLightClip && a->currentClip() == hitWithLightClip && a->IsPlaying();
        if (!shuddering) {
            t.SetPosition(t.position() + Vector3(shake / 32, 0, 0));
            Flee();
        }
    } else if (state == "flee") {
        // The negative speed points away from the hero; dirToPlayer is brought up to date by
        // States before this runs.
        velocity = dirToPlayer * -fleeSpeed;
        // The fade factor is clamped to 0 at its end, so the colour equals transparent exactly and
        // the comparison works. As States calls TransparencyShift after LitStates, a faded ghost
        // goes on the following call. A hunter that flees before it has begun to show is removed
        // straight away.
        if (CurrentColor() == transparent) {
            engine::Destroy(&gameObject());
            return;
        }
        fleeTime -= Time::deltaTime;
        // The fade-out must start once. Setting fleeTime to -10 marks it as started, since later
        // calls only lower the value further. With the defaults the ghost flies for 0.75 s and
        // then fades for one more second while still moving.
        if (fleeTime < 0 && fleeTime > -10) {
            becomingVisible = false;
            colorShiftComplete = false;
            fleeTime = -10;
            colorChangeTimer = 1;
        }
    }
}

void GhostEnemy::TransparencyShift() {
    if (colorShiftComplete) return;
    colorChangeTimer -= Time::deltaTime;
    // The factor falls from 1 to 0 as the timer runs out, so a timer of 1 gives a one-second fade.
    // In a fade-in, 0.25 s left means a quarter of transparent and three quarters of white.
    float f = engine::mathf::Clamp01(colorChangeTimer);
    SetColor(becomingVisible ? Color::Lerp(Color::white(), transparent, f)
                             : Color::Lerp(transparent, Color::white(), f));
    if (colorChangeTimer < 0) {
        colorShiftComplete = true;
        // The hit box comes on when the fade-in is complete, so a hunter still appearing can't
        // touch the hero with it.
        if (becomingVisible)
            if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(true);
    }
}

// ------------------------------------------------------------------ hunter ghost

void EnemyHunterGhost::Start() {
    // The base start has to come first because it makes the hit box that is switched off below.
    Enemy::Start();
    activeImmediatly = true;
    useGravity = false;
    SetColor(transparent);
    speed = startSpeed;
    if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(false);
}

void EnemyHunterGhost::TransparencyBasedOnDist() {
    Player* hero = LiveHero(player);
    if (!hero) return;
    float f = (transform().position().x - hero->transform().position().x + 2) / (range + 2);
    SetColor(Color::Lerp(Color::white(), transparent, engine::mathf::Clamp01(f)));
}

void EnemyHunterGhost::GostLight(engine::Transform* light) {
    (void)light;
    // The light has no effect until fullyActiveTimer has run out after the hunter was roused, nor
    // on one already shuddering or fleeing.
    if (state != "normal" || !fullyActive) return;
    Lit();
}

void EnemyHunterGhost::States() {
    Player* hero = LiveHero(player);
    // While the hero is gone or switched off, the timers, the fade and the light states all stand
    // still.
    if (!hero || !hero->enabled()) return;
    GetDirToPlayer();
    bool fleeing = state == "flee" || state == "touchedByLight";
    // The fleeing test keeps a win from cutting a shudder short and from restarting the flight on
    // each call.
    if (hero->state == "win" && !fleeing) Flee();

    // inRange isn't cleared again here, so once roused the hunter goes on chasing beyond its
    // range. This block therefore runs once and starts the one-second fade-in.
    if (!inRange && distToPlayer < range) {
        inRange = true;
        PlaySound(engagueAudioClip);
        colorShiftComplete = false;
        colorChangeTimer = 1;
        becomingVisible = true;
    }
    if (inRange) {
        // With the default 0.5 s, the light can drive the hunter off before its fade-in has ended
        // and its hit box is on.
        fullyActiveTimer -= Time::deltaTime;
        if (fullyActiveTimer < 0) fullyActive = true;
    }

    if (inRange && state == "normal") {
        velocity = dirToPlayer * speed;
        maxSpeedTimer += Time::deltaTime;
        // Speed climbs in a straight line and then holds. With a start of 1, a maximum of 2.5 and
        // 3 s to reach it, it is 1.75 after 1.5 s. The new value takes effect on the next call, as
        // velocity was set above.
        speed = startSpeed + (maxSpeed - startSpeed) * std::min(1.0f, maxSpeedTimer / timeToMaxSpeed);
        if (hero->state == "easyBubble") Flee();
    }
    LitStates();
    // LitStates may have requested destruction; the facing and the fade are then left alone.
    if (gameObject().destroyRequested()) return;
    if (velocity.x != 0) FaceDirection(SignOf(velocity.x));
    TransparencyShift();
}

// ------------------------------------------------------------------ spook ring

engine::Vector2 EnemySpook::CenterPt() const {
    engine::GameObject* c = centerObj.get();
    return c ? Vector2(c->transform().position()) : Vector2(transform().position());
}

// The centre can move with its parent, so the area is moved after it before each test against the
// camera.
void EnemySpook::UpdateBounds() {
    Vector2 c = CenterPt();
    activateBounds.center = {c.x, c.y, 0};
}

engine::Transform* EnemySpook::Stage() const {
    if (HeroRotatingLevel* rl = engine::World::Current().FindObjectOfType<HeroRotatingLevel>())
        if (engine::Transform* t = rl->RotationContainer()) return t;
    return transform().parent();
}

void EnemySpook::Start() {
    Enemy::Start();
    fullyActive = false;
    activeImmediatly = true;
    useGravity = false;
    cam = gm ? gm->cam.get() : nullptr;

    Vector3 here = transform().position();
    // The centre is a separate object under the same parent: the parent carries it along while the
    // spook itself moves round it.
    engine::GameObject* c = engine::GameObject::Create(gameObject().name + " Centre");
    c->transform().SetPosition(here);
    if (engine::Transform* parent = transform().parent()) c->transform().SetParent(parent, true);
    centerObj = c;
    // The square reaches 0.7 beyond the circle and any added radius. With a radius of 2 and
    // nothing added the side is 5.4, so the half sizes are 2.7.
    float side = 2 * (circleRadius + addedActivateRadius + 0.7f);
    activateBounds = {{here.x, here.y, 0}, {side / 2, side / 2, 0}};

    angle = startAngle + startAngleOffset;
    // The position was saved in here before this move; from now on the spook's own place is on the
    // ring and no longer at the centre.
    Vector2 p = Math::PointOnCircle(Vector2(here), angle, circleRadius);
    transform().SetPosition({p.x, p.y, 0});
    if (dontHurtPlayer)
        if (engine::BoxCollider2D* trig = enemyTrigger.get()) trig->SetEnabled(false);

    // Members stop here, so the leader alone fills the ring. The leader counts as one of
    // totalGhosts, so a total of 1 makes no copies.
    if (!leaderGhost) return;
    // Members copy the leader as it stands now, so each is put back at the centre first.
    for (int i = 1; i < totalGhosts; ++i) {
        // A member's own start takes its position as the centre of its circle, so the copy is made
        // at the saved centre.
        engine::GameObject* copy = engine::Instantiate(gameObject(), Vector3(here.x, here.y, 0),
                                                       transform().rotation(), transform().parent());
        EnemySpook* m = copy->GetComponent<EnemySpook>();
        if (!m) continue;
        // The copy brought the leader's hit box along; its own start makes its own.
        for (engine::BoxCollider2D* box : copy->GetComponents<engine::BoxCollider2D>())
            if (box->isTrigger) engine::Destroy(box);
        copy->transform().SetPosition({here.x, here.y, 0});
        // This has to be set before the member's start runs, or the member would build a ring of
        // its own.
        m->leaderGhost = false;
        // With a startAngle of 90 and a spacing of 30, member 2 gets 150. The offset isn't
        // included, because the member's own start adds it.
        m->startAngle = startAngle + angleSpacing * static_cast<float>(i);
        m->activateRange = activateRange;
        m->activateOffset = activateOffset;
        m->rangeIsGlobalBounds = rangeIsGlobalBounds;
        m->activeImmediatly = activeImmediatly;
        // The copied list could hold members made earlier in this loop; the leader alone keeps the
        // ring's list.
        m->spooks.clear();
        m->centerObj.reset();
        spooks.push_back(m);
    }
}

void EnemySpook::SetFullyActive(bool on) {
    fullyActive = on;
    // Members the light has already driven off are skipped.
    for (engine::Ref<EnemySpook>& s : spooks)
        if (EnemySpook* m = s.get(); m && !m->destroyRequested()) m->fullyActive = on;
}

// Called first in States, which stops on true. While the hero is switched off it compares the
// stage's angle with the first sample and notes the direction of a turn in rotating; States
// applies it once the hero is back.
bool EnemySpook::WatchStage() {
    Player* hero = LiveHero(player);
    if (creditsMode || !hero || hero->enabled()) {
        // Dropping the sample makes the next time the hero is switched off start from a fresh
        // angle.
        lastRotSampled_ = false;
        return false;
    }
    velocity = Vector2::zero();
    engine::Transform* stage = Stage();
    // Once a turn has been noted, sampling stops until States has used it, so one turn isn't
    // counted twice.
    if (rotating != 0 || !stage) return true;
    float now = ZRotation(*stage);
    // The first call just stores the angle to compare with; a turn can show from the second call
    // on.
    if (!lastRotSampled_) {
        lastRot = now;
        lastRotSampled_ = true;
        return true;
    }
    // The ring's angles grow clockwise, the stage's counter-clockwise: a turn of the stage
    // moves every member the other way round the ring.
    float turned = DeltaAngle(lastRot, now);
    // Differences up to 0.01 degrees are taken as rounding noise. A stage going from 350 to 10 has
    // turned by +20, which gives -1.
    if (std::fabs(turned) > 0.01f) rotating = turned > 0 ? -1 : 1;
    return true;
}

void EnemySpook::States() {
    if (WatchStage()) return;
    if (rotating != 0) {
        // Applies the noted turn as a full quarter, however far the stage had got when it was
        // noticed: an angle of 90 with rotating at -1 becomes 0. Clearing rotating keeps it from
        // being applied again.
        angle += static_cast<float>(rotating) * 90;
        rotating = 0;
        lastRot = 0;
        lastRotSampled_ = false;
    }
    GetDirToPlayer();

    if (leaderGhost) {
        if (GameCamera* c = cam.get()) {
            camBounds = c->cameraBounds;
            Vector3 cp = c->transform().position();
            // The copy is centred on the camera's present position, leaving the camera's own
            // bounds untouched.
            camBounds.center = {cp.x, cp.y, 0};
        }
        UpdateBounds();
        bool seen = activateBounds.Intersects2D(camBounds);
        // The flag is passed to the ring when the view changes and not on each call. Members skip
        // this block and go by the flag the leader sets on them.
        if (!fullyActive) {
            if (!seen) return;
            SetFullyActive(true);
        } else if (!seen) {
            SetFullyActive(false);
        }
    }
    if (!fullyActive) return;

    if (state == "normal") {
        // MoveInCircle writes the position directly, so any velocity left here would be added on
        // top of the circling.
        velocity = Vector2::zero();
        MoveInCircle();
    }
    LitStates();
    if (gameObject().destroyRequested()) return;
    // In "normal" the velocity is zero and MoveInCircle sets the facing, so this serves the
    // flight.
    if (!creditsMode && faceMoveDir && velocity.x != 0) FaceDirection(SignOf(velocity.x));
    TransparencyShift();
}

void EnemySpook::MoveInCircle() {
    angle += Time::deltaTime * degPerSec;
    Vector2 p = Math::PointOnCircle(CenterPt(), angle, circleRadius);
    // The old x is read before the position is written, because the facing comes from the
    // difference. At 30 degrees per second a lap takes 12 s.
    float x = transform().position().x;
    if (faceMoveDir && p.x != x) FaceDirection(SignOf(p.x - x));
    transform().SetPosition({p.x, p.y, 0});
}

void EnemySpook::GostLight(engine::Transform* light) {
    (void)light;
    // Doesn't ask for fullyActive as the hunter does, but the shudder and flight wait in States
    // until the ring is awake.
    if (state == "normal") Lit();
}

void EnemySpook::LateUpdate() {
    if (Time::timeScale != 0 || dontHurtPlayer || dead) return;
    // Only a spook that could hurt the hero by contact kills him while time stands still.
    engine::BoxCollider2D* trig = enemyTrigger.get();
    // Lit switches the box off and clears isTrigger, so a spook that has been lit is harmless
    // here.
    if (!trig || !trig->enabled() || !trig->isTrigger) return;
    Player* hero = LiveHero(player);
    if (!hero || hero->dead) return;
    engine::BoxCollider2D* heroBox = hero->collider2d.get();
    if (!heroBox) return;
    Vector2 me(transform().position());
    Vector2 him(hero->transform().position());
    // A cheap distance limit before the box test; it also means that overlapping boxes don't kill
    // when the two positions are more than 1.5 apart.
    if ((me - him).magnitude() > 1.5f) return;
    if (!trig->bounds().Intersects2D(heroBox->bounds())) return;
    hero->Death(false, (me + him) * 0.5f, false);
    engine::Log::Info("player killed by: " + gameObject().name);
}

// ------------------------------------------------------------------ ghost cats

void EnemyGhostCat::Update() {
    engine::Transform& t = transform();
    Vector3 p = t.position() + Vector3(speed.x, speed.y, 0) * Time::deltaTime;
    t.SetPosition(p);
    // Only the upper limit is tested, so a cat needs an upward speed to be removed.
    if (p.y > offscreenY) engine::Destroy(&gameObject());
}

void EnemyGhostCatEmittor::Start() {
    player = Player::Instance.get();
    if (Player* hero = player.get())
        if (engine::BoxCollider2D* box = hero->collider2d.get()) {
            Vector2 s = box->size() + Vector2(0.25f, 0.25f);
            // The hero's box grows by 0.25 in all, 0.125 on each side. Its centre stays at zero
            // until AcivateCheck places it.
            playerBounds = {{0, 0, 0}, {s.x / 2, s.y / 2, 0}};
        }
    if (engine::SpriteRenderer* s = GetComponent<engine::SpriteRenderer>()) s->SetEnabled(false);
    if (frequencies.empty()) {
        // With no intervals there is no cycle to run.
        engine::Log::Warning("ghost cat emitter " + gameObject().name + " has no frequencies");
        SetEnabled(false);
        return;
    }
    // Keeps the first index inside the list: 7 with three intervals becomes 2. An empty list must
    // have returned above, as the upper limit would then be -1, below the lower one.
    current = std::clamp(current, 0, static_cast<int>(frequencies.size()) - 1);
    // An initial of -1 stands for "use the current interval"; other values are taken as the first
    // wait itself.
    timer = initial == -1 ? frequencies[static_cast<size_t>(current)] : initial;
}

// Uses the centre of the hero's box, not his origin, and turns the area's corner and size into
// minimum and maximum corners.
bool EnemyGhostCatEmittor::AcivateCheck() {
    Player* hero = LiveHero(player);
    if (!hero) return false;
    Vector2 c(hero->transform().position());
    if (engine::BoxCollider2D* box = hero->collider2d.get()) c += box->offset();
    playerBounds.center = {c.x, c.y, 0};
    engine::Bounds area = engine::Bounds::FromMinMax(
        {activeBounds.x, activeBounds.y, 0},
        {activeBounds.x + activeBounds.width, activeBounds.y + activeBounds.height, 0});
    return playerBounds.Intersects2D(area);
}

void EnemyGhostCatEmittor::Update() {
    activated = AcivateCheck();
    // Outside the area the countdown pauses and keeps its value, so it goes on from there when the
    // hero returns.
    if (!activated) return;
    timer -= Time::deltaTime;
    if (timer > 0) return;
    MakeCat();
    // Moves on after the cat and wraps round: three intervals run 0, 1, 2, 0. The timer is set
    // afresh, so time overshot in this frame isn't carried over.
    current = (current + 1) % static_cast<int>(frequencies.size());
    timer = frequencies[static_cast<size_t>(current)];
}

void EnemyGhostCatEmittor::MakeCat() {
    engine::GameObject* t = ghostCat.get();
    // Without a cat to copy nothing appears, but the caller's cycle of intervals still goes on.
    if (!t) return;
    engine::GameObject* cat = engine::Instantiate(*t, transform().position());
    if (EnemyGhostCat* c = cat->GetComponent<EnemyGhostCat>()) {
        // catSpeed scales the rise that the copied cat brings with it; its sideways speed stays as
        // it is.
        c->speed.y *= catSpeed;
        c->offscreenY = catVanishHeight;
    }
}

// ------------------------------------------------------------------ registration

namespace {
// Adds the shared ghost fields to the registration of the concrete type G and returns the same
// builder for chaining. If the builder is a temporary, the reference holds to the end of that
// statement, so it mustn't be stored.
template <class G, class B>
std::remove_reference_t<B>& GhostFields(B&& b) {
    return b.FZ_FIELD(G, hitWithLightClip)
        .FZ_FIELD(G, fleeClip)
        .FZ_FIELD(G, fleeAudioClip)
        .FZ_FIELD(G, fleeSpeed)
        .FZ_FIELD(G, distToPlayer)
        .FZ_FIELD(G, dirToPlayer)
        .FZ_FIELD(G, fullyActive)
        .FZ_FIELD(G, transparent)
        .FZ_FIELD(G, colorChangeTimer)
        .FZ_FIELD(G, becomingVisible)
        .FZ_FIELD(G, colorShiftComplete)
        .FZ_FIELD(G, shake)
        .FZ_FIELD(G, fleeTime);
}
}  // namespace

// Both ghosts name Enemy as their base here, so the fields of GhostEnemy come in through
// GhostFields; a new shared field has to be added there to reach both.
void RegisterGhostTypes(engine::TypeRegistry& r) {
    using H = EnemyHunterGhost;
    GhostFields<H>(r.Register<H, Enemy>("EnemyHunterGhost"))
        .FZ_FIELD(H, engagueAudioClip)
        .FZ_FIELD(H, startSpeed)
        .FZ_FIELD(H, maxSpeed)
        .FZ_FIELD(H, range)
        .FZ_FIELD(H, speed)
        .FZ_FIELD(H, timeToMaxSpeed)
        .FZ_FIELD(H, maxSpeedTimer)
        .FZ_FIELD(H, fullyActiveTimer)
        .FZ_FIELD(H, inRange);
    using S = EnemySpook;
    GhostFields<S>(r.Register<S, Enemy>("EnemySpook"))
        .FZ_FIELD(S, faceMoveDir)
        .FZ_FIELD(S, degPerSec)
        .FZ_FIELD(S, circleRadius)
        .FZ_FIELD(S, startAngle)
        .FZ_FIELD(S, angle)
        .FZ_FIELD(S, totalGhosts)
        .FZ_FIELD(S, angleSpacing)
        .FZ_FIELD(S, addedActivateRadius)
        .FZ_FIELD(S, dontHurtPlayer)
        .FZ_FIELD(S, creditsMode)
        .FZ_FIELD(S, startAngleOffset)
        .FZ_FIELD(S, leaderGhost)
        .FZ_FIELD(S, rotating)
        .FZ_FIELD(S, lastRot);
    using C = EnemyGhostCat;
    r.Register<C>("EnemyGhostCat").FZ_FIELD(C, speed).FZ_FIELD(C, offscreenY);
    using E = EnemyGhostCatEmittor;
    r.Register<E>("EnemyGhostCatEmittor")
        .FZ_FIELD(E, ghostCat)
        .FZ_FIELD(E, frequencies)
        .FZ_FIELD(E, activeBounds)
        .FZ_FIELD(E, initial)
        .FZ_FIELD(E, catVanishHeight)
        .FZ_FIELD(E, catSpeed)
        .FZ_FIELD(E, current);
}
