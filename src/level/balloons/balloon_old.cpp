/*
 * Swings the hero on a string beneath attachPt. Start builds the string, measures the first
 * amplitude and sets active, without which Update does nothing. Update works out where the hero
 * should hang, Swing keeps that distance but replaces the direction with the pendulum's, and
 * PositionSegments lays the sprites along the result, so they must run in that order. endPt is the
 * hero's grip, 0.5 above his position.
 */
#include "level/balloons/balloon_old.h"

#include <charconv>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "core/math/ease.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "level/ropes/rope_geometry.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;

// to_chars writes no terminator, so the length comes from res.ptr; 45 gives "45 max deg".
std::string MaxDegLine(float swingMaxDeg) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, swingMaxDeg);
    return std::string(buf, res.ptr) + " max deg";
}

Vector2 BalloonOld::HeroPos() const {
    return player ? Vector2(player->transform().position()) : Vector2::zero();
}

void BalloonOld::PutHero(Vector2 at) {
    if (player) player->transform().SetPosition({at.x, at.y, 0});
}

void BalloonOld::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    Player* hero = player.get();
    if (!hero || hero->dead) return;
    attachPt = Vector2(transform().position()) + stringOriginOffset;
    hero->PlayAnimation(whipSwing, true, 1);

    endPt = HeroPos() + Vector2{0, 0.5f};
    for (int k = 0; k < kSegments; ++k) {
        engine::GameObject* seg = engine::GameObject::Create("String Segment");
        seg->transform().SetParent(&transform(), false);
        auto* sr = seg->AddComponent<engine::SpriteRenderer>();
        sr->sortingLayerName = "Front";
        sr->sprite = stringSprite;
        segemnts.emplace_back(seg);
        segemntsSr.emplace_back(sr);
    }
    PositionSegments();
    backswing = endPt.x > attachPt.x;
    // The angle between straight up and the line from grip to attachment: a grip one unit below
    // and one to the side gives 45, one straight below gives 0.
    swingMaxDeg = Vector2::Angle({0, 1}, attachPt - endPt);
    engine::Log::Info(MaxDegLine(swingMaxDeg));
    active = true;
    lached = true;
    state = "initial";
}

void BalloonOld::Update() {
    if (!active) return;
    attachPt = Vector2(transform().position()) + stringOriginOffset;
    Player* hero = player.get();
    if (!hero || hero->dead || hero->state == "easyBubble") {
        AudioManager* am = gm && gm->am ? gm->am.get() : nullptr;
        if (am && whipRepeatingSnd && am->IsPlayingClip(whipRepeatingSnd, whipSwingSlot))
            am->Stop(whipSwingSlot);
        active = false;
        engine::Destroy(&gameObject());
        return;
    }
    hero->PlayAnimation(whipSwing, true, 1);
    if (state == "initial") {
        hero->noCollisions = false;
        repositionTimer = 0;
        timer = 0;
        initalPlayerPos = HeroPos();
        hero->state = "balloon";
        state = "getToPos";
    }
    // The target lies stringLength along the line to his first position, then 0.5 lower for the
    // grip. With attachPt (0, 0), a start at (0, -2) and length 0.5, h is (0, -1).
    const Vector2 h =
        attachPt + (initalPlayerPos - attachPt).normalized() * stringLength + Vector2{0, -0.5f};
    if (state == "getToPos") {
        repositionTimer += Time::deltaTime;
        reposPercent = repositionTimer / repositionTime;
        PutHero(initalPlayerPos + (h - initalPlayerPos) * engine::mathf::Clamp01(reposPercent));
        if (reposPercent >= 1) state = "swing";
    }
    // Putting him back at h gives Swing a radius of stringLength again; while he is being drawn
    // in, the radius changes with the blend.
    if (state == "swing") PutHero(h);
    endPt = HeroPos() + Vector2{0, 0.5f};
    Swing();
    PositionSegments();
}

void BalloonOld::Swing() {
    timer += Time::deltaTime;
    percent = timer / swingTime;
    const float r = (endPt - attachPt).magnitude();
    const float e = Ease::SinEase(percent);
    const float t = backswing ? e : 1 - e;
    // With swingMaxDeg 40, t of 0, 0.5 and 1 gives 40, 0 and -40 degrees. The added 180 makes 0
    // point straight down, where the sine is 0 and the cosine -1.
    const float deg = swingMaxDeg + (-swingMaxDeg - swingMaxDeg) * t;
    const float angle = (deg + 180) * engine::mathf::Deg2Rad;
    const Vector2 c = attachPt + Vector2{std::sin(angle), std::cos(angle)} * r;
    endPt = c;
    PutHero(c + Vector2{0, -0.5f});
    // Catches the frame in which percent passes one half, so friction applies at most once per
    // half swing.
    if (percent >= 0.5f && lastPercent < 0.5f) {
        swingMaxDeg = std::max(swingMaxDeg * swingFriction, minSwingAngle);
        if (firstSwing) {
            // The first pass undoes the friction and adds 5: with friction 0.8, 40 becomes 32,
            // then 45; the next pass gives 36.
            swingMaxDeg = swingMaxDeg / swingFriction + 5;
            firstSwing = false;
        }
    }
    if (percent >= 1) {
        timer = 0;
        backswing = !backswing;
    }
    lastPercent = percent;
}

void BalloonOld::PositionSegments() {
    const float a = rope_geometry::UpAngle(attachPt - endPt);
    const float rotation = rope_geometry::SteppedRotation(a, reduceSpriceAngles);
    for (size_t k = 0; k < segemnts.size(); ++k) {
        engine::GameObject* seg = segemnts[k].get();
        if (!seg) continue;
        // Four segments sit at 0, 0.25, 0.5 and 0.75 of the way up from the grip, none on the
        // attachment itself.
        const float f = engine::mathf::Clamp01(static_cast<float>(k) / segemnts.size());
        const Vector2 at = endPt + (attachPt - endPt) * f;
        seg->transform().SetPosition({at.x, at.y, 0});
        seg->transform().SetEulerAngles({0, 0, rotation});
        if (engine::SpriteRenderer* sr = segemntsSr[k].get()) sr->flipY = attachPt.x < endPt.x;
    }
}
