/*
 * Runs a quarter turn of the stage as a small state machine stepped by Update. A hero entering the
 * trigger moves it from Idle to Catching; after preRotateDelay StartTurn fixes the angles,
 * TurnStep turns the stage and draws the hero in, EndTurn restores collision and placing, and
 * Release frees the hero after a short settle. The static Holding is shared by all points, so one
 * point's sequence blocks the others until its Release.
 */
#include "level/rotating/rotating_level_point.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/tilemap_collider_2d.h"
#include "engine/time/time.h"
#include "level/rotating/rotating_level_manager.h"
#include "player/hero/player.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kSettleTime = 0.25f;
// How far below the point's centre the hero is drawn while the stage turns.
constexpr float kHoldBelow = 0.5f;

Vector2 Pos2(const engine::Transform& t) { return t.position(); }

// The stage only ever stands at quarter turns; an angle read back through a rotation comes
// back a hair off (269.99998), and four turns must end at exactly 0.
float QuarterAngle(float degrees) {
    float q = std::round(degrees / 90.0f) * 90.0f;
    // Only angles within 0.01 of a quarter snap: 89.995 becomes 90, while 45 stays 45. The steps
    // below bring the result into 0 to 360, so 360 gives 0 and -90 gives 270.
    float a = std::fabs(degrees - q) < 0.01f ? q : degrees;
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

void RotatingLevelPoint::Awake() {
    engine::Transform& t = transform();
    if (!tileParent && t.parent()) tileParent = &t.parent()->gameObject();
    if (!tileParent) return;
    // The point has to be a child of the stage, because TurnStep measures how far the turn carried
    // it and shifts the stage back by that much.
    if (t.parent() != &tileParent->transform()) t.SetParent(&tileParent->transform(), true);
    if (!tilemapCollider) {
        for (engine::Transform* c : tileParent->transform().children())
            if (auto* tiles = c->gameObject().GetComponent<engine::TilemapCollider2D>()) {
                tilemapCollider = tiles;
                break;
            }
    }
    // Each point with a stage adds a manager; the manager's own Awake leaves a single one
    // standing.
    auto* manager = gameObject().AddComponent<RotatingLevelManager>();
    manager->rotationContainer = tileParent;
}

void RotatingLevelPoint::Start() {
    player = Player::Instance;
    gm = GameManager::Instance;
    if (GameManager* g = gm.get()) am = g->am;
    anim = GetComponent<engine::Animator>();
    originalPos = Pos2(transform());
}

void RotatingLevelPoint::OnTriggerEnter2D(engine::Collider2D& col) {
    Player* hero = col.gameObject().GetComponent<Player>();
    if (!hero || hero->dead || hero->state == "easyBubble") return;
    // One turn at a time in the whole level.
    if (phase_ != Phase::Idle) return;
    if (Holding) return;
    Catch(*hero);
}

void RotatingLevelPoint::Catch(Player& hero) {
    player = &hero;
    Holding = this;
    PlayClip(interractClip);
    SetPlacing(false);
    // The hero component stays disabled through turning and settling, until Release enables it
    // again.
    hero.SetEnabled(false);
    if (playerClip) hero.PlayAnimation(playerClip, true, 1);
    phase_ = Phase::Catching;
    wait_ = 0;
}

void RotatingLevelPoint::StartTurn() {
    Player* hero = player.get();
    // A hero with facing 1 gives rotDir -1, or 1 with reverseRot.
    if (rotBasedOnPlayerFacing && hero) rotDir = reverseRot ? hero->facing : -hero->facing;
    SetPlacing(false);
    originalPos = Pos2(transform());
    rotating = true;
    timer = 0;
    phase_ = Phase::Turning;
    rotStart = tileParent ? QuarterAngle(tileParent->transform().localEulerAngles().z) : 0;
    // The goal is not wrapped, so the blend covers just 90 degrees: from 270 with rotDir 1 it runs
    // to 360, and the next turn reads that back as 0.
    rotGoal = rotStart + rotDir * 90;
    // Off until EndTurn, so these tiles do not collide while they sweep round.
    if (tilemapCollider) tilemapCollider->SetEnabled(false);
    if (rotationSound) soundSlot = PlaySound(rotationSound);
}

void RotatingLevelPoint::TurnStep(float dt) {
    timer += dt;
    if (tileParent) {
        engine::Transform& stage = tileParent->transform();
        // Clamped so that a late frame still ends exactly on rotGoal: with rotTime 4 and timer
        // 4.02, t is 1.
        float t = std::clamp(timer / rotTime, 0.0f, 1.0f);
        stage.SetLocalEulerAngles({0, 0, rotStart + (rotGoal - rotStart) * t});
        // Turn about the point: the stage moves so that the point stays where it was.
        Vector2 drift = originalPos - Pos2(transform());
        // With the stage at the origin and the point at (2, 0), a quarter turn of +90 carries the
        // point to (0, 2). The drift is (2, -2), and adding it to the stage puts the point back at
        // (2, 0).
        stage.SetPosition(stage.position() + Vector3(drift.x, drift.y, 0));
    }
    if (timer >= rotTime) {
        EndTurn();
        return;
    }
    AudioManager* audio = am.get();
    // Starts the sound again once its slot falls silent, so a clip shorter than the turn keeps
    // sounding.
    if (rotationSound && audio && !audio->IsPlaying(soundSlot)) soundSlot = PlaySound(rotationSound);
    if (Player* hero = player.get()) {
        Vector2 at = Pos2(hero->transform());
        Vector2 to = Pos2(transform()) - Vector2(0, kHoldBelow);
        float dtNow = engine::Time::deltaTime;
        // SmoothDamp keeps its running speed in playerGravitateVelocity, which therefore has to
        // outlive the frame.
        at.x = engine::mathf::SmoothDamp(at.x, to.x, playerGravitateVelocity.x, playerGravitateTime,
                                         engine::mathf::Infinity, dtNow);
        at.y = engine::mathf::SmoothDamp(at.y, to.y, playerGravitateVelocity.y, playerGravitateTime,
                                         engine::mathf::Infinity, dtNow);
        hero->transform().SetPosition({at.x, at.y, 0});
    }
}

void RotatingLevelPoint::EndTurn() {
    if (tilemapCollider) tilemapCollider->SetEnabled(true);
    if (rotationCompleteSound) PlaySound(rotationCompleteSound);
    GameManager* g = gm.get();
    if (GameCamera* cam = g ? g->cam.get() : nullptr)
        if (CameraShake* shake = cam->shake.get())
            shake->SinShakeCamera({0, 1.4f}, 0.35f, 1, true, true, false);
    // Placing is allowed again here, while the hero is still held for kSettleTime.
    SetPlacing(true);
    rotating = false;
    PlayClip(finishClip);
    phase_ = Phase::Settling;
    wait_ = 0;
}

void RotatingLevelPoint::Release() {
    phase_ = Phase::Idle;
    if (Holding.get() == this) Holding = nullptr;
    if (Player* hero = player.get()) {
        hero->SetEnabled(true);
        // Falling speed is dropped before the boost: with a boost of 5, a velocity of -3 becomes 5
        // and one of 2 becomes 7.
        hero->velocity.y = std::max(hero->velocity.y, 0.0f) + addToPlayerYVelocity;
    }
    PlayClip(idleClip);
}

void RotatingLevelPoint::Update() {
    float dt = engine::Time::deltaTime;
    switch (phase_) {
        case Phase::Idle:
            break;
        case Phase::Catching:
            wait_ += dt;
            if (wait_ >= preRotateDelay) StartTurn();
            break;
        case Phase::Turning:
            TurnStep(dt);
            break;
        case Phase::Settling:
            wait_ += dt;
            if (wait_ >= kSettleTime) Release();
            break;
    }
    // The point stays upright while the stage turns.
    if (tileParent)
        transform().SetLocalEulerAngles({0, 0, -tileParent->transform().localEulerAngles().z});
}

void RotatingLevelPoint::PlayClip(const Clip& clip) {
    if (clip && anim) anim->Play(clip);
}

int RotatingLevelPoint::PlaySound(const Sound& clip) {
    AudioManager* audio = am.get();
    // Without an audio manager the old slot is returned, so callers can assign the result
    // regardless.
    return audio ? audio->Play(clip, 1, 0, 0, 1, false, -1, false) : soundSlot;
}

void RotatingLevelPoint::SetPlacing(bool allowed) {
    // gm is filled in Start; until then the global instance is used.
    if (GameManager* g = gm ? gm.get() : GameManager::Instance.get()) g->allowBlockPlace = allowed;
}
