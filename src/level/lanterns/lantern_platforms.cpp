/*
 * Computes each platform's move for the frame from its handle's goal, or from gravity, waves and
 * drift when it isn't held. The rail platform and the buoy share HeldMove and ReleasedCamera: the
 * first notes in justHeald that a riding hero slowed the camera, the second undoes that once after
 * the let-go. Start must come before the first move, as it sets startingX, the middle of the
 * reach.
 */
#include "level/lanterns/lantern_platforms.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "level/lanterns/ghost_lanturn.h"
#include "player/hero/player.h"
#include "player/movement/controller_2d.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace lantern_camera {

void SetFollow(GameManager* gm, float percent) {
    Player* hero = Player::Instance.get();
    if (hero && hero->state == "easyBubble") return;
    if (GameCamera* cam = gm ? gm->cam.get() : nullptr) cam->cameraMovePercent = percent;
}

}  // namespace lantern_camera

void GhostLanturnPlatform::Start() {
    PlatformController::Start();
    lanturn = GetComponent<GhostLanturn>();
    if (Player* hero = Player::Instance.get()) gravity = hero->gravity;
}

void GhostLanturnPlatform::UpdateOverride(Vector2& moveAmount) {
    GhostLanturn* handle = lanturn.get();
    const bool held = handle && handle->held;
    const Controller2D* walls = controller2D.get();
    const bool touching = walls && (walls->collisions.above || walls->collisions.below);
    // grav is a step per frame, so it is cleared while paused, or the platform would keep moving.
    // The next line still adds one frame's pull, which presses a resting platform onto its ground.
    if (touching || held || Time::timeScale == 0) grav.y = 0;
    grav.y += gravMod * gravity * Time::deltaTime * 0.1f;
    moveAmount = grav;
    if (held) moveAmount = handle->goalPos - Vector2(transform().position());
}

bool RailDragPlatform::Held() const {
    return lanturn && lanturn->held;
}

// Call it only when Held() is true, as it reads the handle unchecked. With startingX 10, maxDist
// 2.5, x 12 and the goal at 15, the move of 3 is cut to 0.5, which ends on 12.5.
void RailDragPlatform::HeldMove(Vector2& move) {
    const float x = transform().position().x;
    move.x += lanturn->goalPos.x - x;
    if (playerIsPassenger) {
        justHeald = true;
        lantern_camera::SetFollow(gm.get(), 0.66f);
    }
    if (x + move.x > startingX + maxDist) move.x = startingX + maxDist - x;
    if (x + move.x < startingX - maxDist) move.x = startingX - maxDist - x;
}

void RailDragPlatform::ReleasedCamera() {
    if (Held() || !justHeald) return;
    justHeald = false;
    lantern_camera::SetFollow(gm.get(), 1);
}

void ConstructionPlatform::Start() {
    engine::Transform& t = transform();
    // Inside a holder the platform starts at the holder's point.
    if (t.parent()) t.SetLocalPosition({0, 0, 0});
    if (engine::GameObject* track = line.get()) {
        // Detached before the platform shifts to its anchor, so the track doesn't travel with it.
        track->transform().SetParent(nullptr, true);
        track->transform().SetLocalScale({maxDist * 64 + 48, 2, 1});
    }
    sortPassengersInXMoveDir = true;
    PlatformController::Start();
    gm = GameManager::Instance.get();
    lanturn = GetComponent<GhostLanturn>();
    if (GhostLanturn* handle = lanturn.get()) {
        handle->drag = 12;
        handle->mouseGrabOffset = 0;
    }
    // Taken before the shift below, so the reach is centred on the placed point. The offset is a
    // share from -1 to 1: 0.5 gives along 0.75 and, with maxDist 2.5, a start 1.25 to the right.
    startingX = t.position().x;
    const float along = engine::mathf::Clamp01((startingAnchorOffset + 1) / 2);
    const Vector3 p = t.position();
    t.SetPosition({startingX + engine::mathf::Lerp(-maxDist, maxDist, along), p.y, p.z});
}

void ConstructionPlatform::UpdateOverride(Vector2& moveAmount) {
    moveAmount = {0, 0};
    if (Held()) {
        HeldMove(moveAmount);
        // HeldMove has already cut the move at the rail's ends, so pulling against an end makes no
        // tick.
        if (std::fabs(moveAmount.x) > 0.01f) {
            tickTimer -= Time::deltaTime;
            if (tickTimer < 0) {
                if (AudioManager* a = am.get(); a && moveTick)
                    a->Play(moveTick, 1, 0, 0, 1, false, -1, false);
                tickTimer = tickTime;
            }
        }
    }
    ReleasedCamera();
}

void Buoy::Start() {
    PlatformController::Start();
    gm = GameManager::Instance.get();
    lanturn = GetComponent<GhostLanturn>();
    if (GhostLanturn* handle = lanturn.get()) handle->drag = 5;
    // Here the offset is a distance and shifts the rest point, not the buoy, which drifts over to
    // it.
    startingX = transform().position().x + startingAnchorOffset;
}

float Buoy::TiltDegrees(float offsetFromRest, float maxDist) {
    // A buoy without reach has nothing to lean by (the loader refuses one).
    if (maxDist <= 0) return 0;
    // An offset of -1.25 with maxDist 2.5 gives s -1, f 0.5 and a lean of 2.5.
    const float s = offsetFromRest < 0 ? -1.0f : 1.0f;
    const float f = offsetFromRest / (s * maxDist);
    return s * f * -5;
}

void Buoy::UpdateOverride(Vector2& moveAmount) {
    lastSinY = newSinY;
    newSinY = 0.15f * std::sin(3 * Time::time);
    // The differences between sine values cancel out over a wave, so the bobbing adds no lasting
    // drift in height.
    moveAmount = {0, lastSinY - newSinY};
    const float x = transform().position().x;
    if (Held())
        HeldMove(moveAmount);
    else
        moveAmount.x -= (x - startingX) * Time::deltaTime;
    ReleasedCamera();
    if (engine::GameObject* art = buoyArt.get())
        art->transform().SetEulerAngles({0, 0, TiltDegrees(x - startingX, maxDist)});
}

void BuoyBell::Start() {
    anim = GetComponent<engine::Animator>();
    gm = GameManager::Instance.get();
}

void BuoyBell::Update() {
    const PlatformController* buoy = platform.get();
    const bool on = buoy && buoy->playerIsPassenger;
    // playerOn remembers the last frame, so the clip starts once per boarding, not every frame.
    if (on && !playerOn) {
        playerOn = true;
        if (engine::Animator* a = anim.get(); a && bellClip) a->Play(bellClip, 1);
    } else if (!on && playerOn) {
        playerOn = false;
    }
}

void BuoyBell::Ding(float v) {
    AudioManager* a = gm ? gm->am.get() : nullptr;
    if (a && ding) a->Play(ding, v, 0.05f, 0, 1, false, -1, false);
}

// Without a dong clip the ding clip stands in, with its own play values.
void BuoyBell::Dong() {
    AudioManager* a = gm ? gm->am.get() : nullptr;
    if (!a) return;
    if (dong)
        a->Play(dong, 1, 0.2f, 0, 0.7f, false, -1, false);
    else if (ding)
        a->Play(ding, 1, 0.1f, 0, 0.9f, false, -1, false);
}
