/*
 * Emits falling segments from a source and recycles them through its pool. The source keeps every
 * segment it made in one list and the resting ones in a second, and both hold references to the
 * same objects. A segment moves itself down until it meets ground or falls too far, then puts
 * itself in the pool, from which the source later sends it out again. Being in the pool and the
 * segment's resting flag have to change together, or a segment could be emitted while still
 * falling.
 */
#include "level/liquids/waterfall.h"

#include <algorithm>
#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

// Source

void WaterfallSourse::Start() {
    gm = GameManager::Instance.get();
    sr = GetComponent<engine::SpriteRenderer>();
    player = Player::Instance.get();
    // The speed is written to the template before the first copy is made, so copies start with it.
    // It builds on normalRate, so repeating this would not compound: 3 at speed 2 gives 6.
    if (engine::GameObject* t = waterfallObj.get())
        if (auto* seg = t->GetComponent<WaterfallSegment>()) seg->fallRate = seg->normalRate * speed;
    // Keeps the gap between segments the same at any speed. At speed 2 a rate of 0.08 becomes
    // 0.04, and 6 * 0.04 is the same 0.24 units as 3 * 0.08. The field is overwritten, so this
    // must run once.
    rate *= 1 / speed;
}

void WaterfallSourse::Update() {
    // More than a question: this call also freezes or wakes the stream. While it returns true the
    // timer stands still.
    if (FarFromPlayer(13)) return;
    timer -= engine::Time::deltaTime;
    if (timer < 0) {
        timer = rate;
        MakeSegment();
    }
}

bool WaterfallSourse::FarFromPlayer(float dist) {
    if (!player) player = Player::Instance.get();
    Player* hero = player.get();
    // With no hero, or a dead one, the fall keeps running and its on state is left as it was.
    if (!hero || hero->dead) return false;
    const Vector2 d = Vector2(hero->transform().position()) - Vector2(transform().position());
    if (d.magnitude() > dist) {
        // Acts on the change from near to far, not on each frame spent far away.
        if (on) DisableWater();
        on = false;
        return true;
    }
    if (!on && !segemnts.empty()) EnableWater();
    on = true;
    return false;
}

void WaterfallSourse::MakeSegment() {
    // The segment that has rested longest goes first. It leaves the pool before it wakes, and an
    // entry whose segment is gone is dropped with nothing emitted this time.
    if (!pool.empty()) {
        WaterfallSegment* seg = pool.front().get();
        pool.erase(pool.begin());
        if (seg) seg->ReEmerge();
        return;
    }
    engine::GameObject* t = waterfallObj.get();
    if (!t) return;
    engine::GameObject* made = engine::Instantiate(*t, transform().position(), {}, &transform());
    if (auto* seg = made->GetComponent<WaterfallSegment>()) {
        // The segment needs this link to find its pool, its reset distance and the place to start
        // again.
        seg->sourse = this;
        segemnts.push_back(seg);
    }
}

bool WaterfallSourse::InPool(const WaterfallSegment* seg) const {
    return std::any_of(pool.begin(), pool.end(),
                       [seg](const engine::Ref<WaterfallSegment>& s) { return s.get() == seg; });
}

void WaterfallSourse::RemoveFromPool(const WaterfallSegment* seg) {
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [seg](const engine::Ref<WaterfallSegment>& s) {
                                  return s.get() == seg;
                              }),
               pool.end());
}

// Null is ignored.
void WaterfallSourse::AddToPool(WaterfallSegment* seg) {
    // Once in the pool is enough: a second entry would emit one segment twice at once.
    if (seg && !InPool(seg)) pool.push_back(seg);
}

void WaterfallSourse::DisableWater() {
    for (auto& s : segemnts)
        if (WaterfallSegment* seg = s.get()) seg->DisableSegment();
}

void WaterfallSourse::EnableWater() {
    // Resting segments are the pool's; they stay there.
    for (auto& s : segemnts)
        if (WaterfallSegment* seg = s.get(); seg && !InPool(seg)) seg->EnableSegment();
}

void WaterfallSourse::DisarmLava() {
    for (auto& s : segemnts)
        if (WaterfallSegment* seg = s.get()) seg->Disarm();
}

void WaterfallSourse::RePoolAllWater() {
    // Resting segments are passed over, as they are in the pool already.
    for (auto& s : segemnts)
        if (WaterfallSegment* seg = s.get(); seg && !InPool(seg)) seg->ReturnToPool();
}

// Segment

void WaterfallSegment::Start() {
    gm = GameManager::Instance.get();
    // A random first phase spreads the ray checks of many segments over alternate frames.
    checkEveryOther = engine::Random::value() < 0.5f;
    boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    tiltAngle = {0, -1};
}

void WaterfallSegment::SetRenderer(bool on) {
    if (engine::SpriteRenderer* r = sr.get()) r->SetEnabled(on);
}

void WaterfallSegment::SetCollider(bool on) {
    // Looked up on demand, since the source may switch a segment before its own Start has run.
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    if (engine::BoxCollider2D* c = boxCollider2D.get()) c->SetEnabled(on);
}

void WaterfallSegment::Update() {
    const float dist = fallRate * engine::Time::deltaTime;
    // The check comes before the step: a hit sends the segment back to the source and marks it
    // resting, and moving it afterwards would shift it off that spot.
    CollisionCheck(dist);
    if (resting) return;
    transform().SetPosition(transform().position() + Vector3(tiltAngle.x, tiltAngle.y, 0) * dist);
    StayOnTop();
    WaterfallSourse* src = sourse.get();
    if (src && src->transform().position().y - transform().position().y > resetDist)
        ReturnToPool();
}

void WaterfallSegment::CollisionCheck(float dist) {
    if (useEveryOther) {
        const bool before = checkEveryOther;
        checkEveryOther = !checkEveryOther;
        if (!before) return;
    }
    const Vector2 p = transform().position();
    // The ray is as long as this frame's fall, so it tests the stretch about to be crossed. The
    // side rays, 0.2 to the left and right, are cast when the middle one misses.
    bool hit = static_cast<bool>(Physics2D::Raycast(p, {0, -1}, dist, collisionMask));
    if (!hit && triRaycast)
        hit = Physics2D::Raycast(p - Vector2(0.2f, 0), {0, -1}, dist, collisionMask) ||
              Physics2D::Raycast(p + Vector2(0.2f, 0), {0, -1}, dist, collisionMask);
    if (hit) CollideWithGround();
}

void WaterfallSegment::CollideWithGround() {
    if (engine::GameObject* t = splashParticle.get())
        engine::Instantiate(*t, transform().position());
    ReturnToPool();
}

void WaterfallSegment::StayOnTop() {
    engine::SpriteRenderer* r = sr.get();
    engine::Camera* cam = engine::Camera::main();
    if (!r || !cam) return;
    const float y = cam->WorldToScreenPoint(transform().position()).y;
    // The order drops as the screen height grows: a segment at 100 gets -900, one at 300 gets
    // -1100. It is set again after each step because the segment keeps moving.
    r->sortingOrder = -800 - static_cast<int>(y);
}

// Safe to repeat for one segment, since the pool refuses a second entry. Without a source the
// segment is simply hidden and stopped where it is.
void WaterfallSegment::ReturnToPool() {
    WaterfallSourse* src = sourse.get();
    if (src) src->AddToPool(this);
    resting = true;
    SetRenderer(false);
    SetEnabled(false);
    if (src) transform().SetPosition(src->transform().position());
}

void WaterfallSegment::ReEmerge() {
    resting = false;
    // Placed again on leaving, because the source may have moved while the segment rested.
    if (WaterfallSourse* src = sourse.get()) transform().SetPosition(src->transform().position());
    SetRenderer(true);
    SetEnabled(true);
}

void WaterfallSegment::DisableSegment() {
    SetRenderer(false);
    SetEnabled(false);
    SetCollider(false);
}

void WaterfallSegment::EnableSegment() {
    resting = false;
    SetRenderer(true);
    SetEnabled(true);
    SetCollider(true);
}

void WaterfallSegment::Disarm() {
    // A resting segment set falling leaves the pool; it joins again when it lands.
    if (WaterfallSourse* src = sourse.get()) src->RemoveFromPool(this);
    resting = false;
    SetRenderer(true);
    SetEnabled(true);
    // With its collider off the segment still falls and lands, because the ground is found by rays
    // cast from its position.
    SetCollider(false);
}
