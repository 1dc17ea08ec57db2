/*
 * Steps through actionList by index and gives concrete actors the operations their Act calls.
 * Update advances the timer, lets Act run the current step, then moves on once the timer reaches
 * actionTime. NextAction records where the object stands, and MoveTo and Jump compute each frame's
 * place from that point and the timer instead of adding up small moves. When the list runs out the
 * component disables itself.
 */
#include "cutscenes/actors/actor.h"

#include <algorithm>
#include <cmath>

#include "core/manager/log_text.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

using engine::Log;
using engine::Vector2;
using engine::Vector3;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

std::string Where(const engine::Component& c) {
    return "actor " + c.typeName() + " on '" + c.gameObject().name + "'";
}

}  // namespace

void Actor::Start() {
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (engine::SpriteRenderer* s = sr.get(); s && masked)
        s->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    if (!anim) anim = GetComponent<engine::Animator>();
    // Moves current from -1 to the first step; an empty list disables the actor here.
    NextAction();
}

void Actor::Update() {
    if (initalPause > 0) {
        initalPause -= engine::Time::unscaledDeltaTime;
        return;
    }
    if (!firstFrame) timer += engine::Time::unscaledDeltaTime;
    firstFrame = false;
    if (debug) Log::Info(GetCurrent() + " " + FloatText(timer));
    // Act must run before the length test, because it sets actionTime for this step; tested first,
    // a new step would be measured against the previous one's length. Restart relies on this too:
    // it leaves length 0 and index -1, so the test passes at once and NextAction goes to step 0.
    Act();
    if (timer >= actionTime) NextAction();
}

void Actor::NextAction() {
    ++current;
    timer = 0;
    Vector3 p = transform().position();
    actionStartPos = {p.x, p.y};
    firstFrame = true;
    const bool inList = current >= 0 && current < static_cast<int>(actionList.size());
    if (debug && inList) Log::Info(GetCurrent() + " " + FloatText(timer) + "_new");
    if (!inList) SetEnabled(false);
}

const std::string& Actor::GetCurrent() const {
    static const std::string none;
    if (current < 0 || current >= static_cast<int>(actionList.size())) return none;
    return actionList[current];
}

void Actor::PlayAnimation(const Clip& clip, float speed) {
    engine::Animator* a = anim.get();
    if (!a) {
        // Steps ask for their clip every frame, so the warning is latched to keep the log
        // readable.
        if (!warnedAnim_) Log::Warning(Where(*this) + " has no sprite animation player");
        warnedAnim_ = true;
        return;
    }
    if (clip) a->PlayUnlessPlaying(clip, speed);
}

void Actor::StopAnimation() {
    if (engine::Animator* a = anim.get()) a->Stop();
}

engine::SpriteRenderer* Actor::Sprite() {
    engine::SpriteRenderer* s = sr.get();
    if (!s && !warnedSprite_) Log::Warning(Where(*this) + " has no sprite renderer");
    warnedSprite_ = warnedSprite_ || !s;
    return s;
}

// Toggles on each call, so a step lasting several frames should not call it in all of them.
void Actor::FlipX() {
    if (engine::SpriteRenderer* s = Sprite()) s->flipX = !s->flipX;
}

// Sets z to 0, so MoveTo and Jump flatten the depth, while MoveTowards and CircularMovement keep
// it.
void Actor::SetXY(float x, float y) {
    transform().SetPosition({x, y, 0});
}

void Actor::MoveTo(Vector2 end, bool relative) {
    if (actionTime <= 0) return;
    const float p = Clamp01(timer / actionTime);
    // From x 2 with end x 6, halfway through the step gives 4 when absolute and 5 when relative.
    Vector2 offset = relative ? end : end - actionStartPos;
    SetXY(actionStartPos.x + offset.x * p, actionStartPos.y + offset.y * p);
}

void Actor::MoveTowards(const engine::Transform* target, float speed) {
    if (!target) return;
    Vector3 own = transform().position();
    Vector3 d = target->position() - own;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length <= 0) return;  // already there: no direction to go
    // Dividing by the distance makes speed units per second: d (3, 4), speed 10 and 0.1 s give
    // step 0.2, a move of (0.6, 0.8).
    const float step = speed * engine::Time::deltaTime / length;
    transform().SetPosition({own.x + d.x * step, own.y + d.y * step, own.z});
}

void Actor::Jump(Vector2 destination, float maxHeight, float startingPercent, float endingPercent) {
    if (actionTime <= 0 || endingPercent == 0) return;
    float p = timer / actionTime + startingPercent;
    // Cuts the arc short yet still lands on the full offset. With endingPercent 0.5 and
    // destination x 4, p ends at 0.5 and the offset is doubled to 8, so x still moves 4 and the
    // object stops at the top of the arc.
    if (endingPercent != 1) {
        p *= endingPercent;
        destination = destination * (1 / endingPercent);
    }
    p = Clamp01(p);
    p = std::nearbyint(p * 100) / 100;  // hundredths, halves to even
    if (debug) Log::Info(FloatText(p));
    SetXY(actionStartPos.x + destination.x * p,
          actionStartPos.y + destination.y * p + ArcPercent(p) * maxHeight);
}

void Actor::CircularMovement(float swings, float maxAngle, Vector2 centerPt, float startPercent) {
    if (actionTime <= 0 || swings <= 0) return;
    Vector3 own = transform().position();
    const float dx = own.x - centerPt.x, dy = own.y - centerPt.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    // L is the time of one swing. With actionTime 4 and 2 swings, L is 2; at timer 3, n is 1 and u
    // is 0.5, so theta is 0 and the object hangs straight below the centre.
    const float L = actionTime / swings;
    const float t = timer + L * startPercent;
    const float n = std::floor(t / L);
    const float u = std::min((t - n * L) / L, 1.0f);
    const float e = 0.5f + 0.5f * std::sin((u - 1.5f) * 3.14159265f);
    // e eases from 1 to 0 within a swing; even swings go from maxAngle to -maxAngle, odd ones
    // return.
    const float s = std::fmod(n, 2.0f) == 1 ? e : 1 - e;
    const float theta = maxAngle + (-maxAngle - maxAngle) * s;
    const float a = (theta + 180) * 0.017453292f;
    transform().SetPosition({centerPt.x + r * std::sin(a), centerPt.y + r * std::cos(a), own.z});
}

Vector2 Actor::GetPointOnCircle(Vector2 center, float angle, float radius) {
    const float a = angle * 0.017453292f;
    return {center.x + std::sin(a) * radius, center.y + std::cos(a) * radius};
}

void Actor::ColorChange(engine::Color colorA, engine::Color colorB) {
    engine::SpriteRenderer* s = Sprite();
    if (!s || actionTime <= 0) return;
    s->color = engine::Color::Lerp(colorA, colorB, Clamp01(timer / actionTime));
}

engine::GameObject* Actor::Spawn(const engine::Ref<engine::GameObject>& source, Vector3 offset,
                                 const char* what) {
    engine::GameObject* t = source.get();
    if (!t) {
        if (!warnedSpawn_) Log::Warning(Where(*this) + " has no " + what + " template");
        warnedSpawn_ = true;
        return nullptr;
    }
    return engine::Instantiate(*t, transform().position() + offset, {});
}
