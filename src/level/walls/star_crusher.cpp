/*
 * Adapts the base platform's waypoint travel through overrides: one decides whether it may run,
 * one shapes its pace and one reacts to a stop. Start has to find the lowest waypoint height
 * first, because the arrival code compares against it to tell a landing from a stop higher up.
 */
#include "level/walls/star_crusher.h"

#include <algorithm>

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/platform/log.h"
#include "player/hero/player.h"

namespace {

// How far past the door the hero is before it shuts behind him.
constexpr float kPastDoor = 0.1f;
constexpr float kLandingSlack = 0.1f;

}  // namespace

void StarCrusher::Start() {
    PlatformController::Start();
    if (GameManager* gm = GameManager::Instance.get()) cam = gm->cam;
    useUnscaledTime = true;
    GetDownPoint();
    if (blastDoorMode) {
        playerStartingXSign = -1;
        useUnscaledTime = false;
    }
}

void StarCrusher::GetDownPoint() {
    // Starts above any expected waypoint. With no waypoints it stays there, and the height test in
    // PlatfromArrive then passes at ordinary heights.
    downPt = 1000000;
    for (engine::Vector2 p : globalWaypoints) downPt = std::min(downPt, p.y);
}

// In door mode this overrules what the base decided. With the door at x = 5, a hero at 5.05 leaves
// it inactive and one at 5.2 sets it going.
void StarCrusher::CheckForActivate() {
    PlatformController::CheckForActivate();
    if (!blastDoorMode) return;
    Player* hero = player.get() ? player.get() : Player::Instance.get();
    if (!hero) {
        active = false;
        return;
    }
    float d = hero->transform().position().x - (transform().position().x + kPastDoor);
    active = d >= 0;  // the sign of 0 counts as past
}

// Halfway through, a door has covered 0.125 of its path and a crusher 0.5; both curves start at 0
// and end at 1.
float StarCrusher::CurveWaypointPercent(float p) {
    float eased = blastDoorMode ? p * p * p : 3 * p * p - 2 * p * p * p;
    if (debug) engine::Log::Info(std::to_string(p) + " " + std::to_string(3 * p * p - 2 * p * p * p));
    return eased;
}

void StarCrusher::PlatfromArrive() {
    // Both tests guard the switch-off below too, so a door that lands out of view stays enabled.
    if (!OnScreen(1) || transform().position().y > downPt + kLandingSlack) return;
    if (GameCamera* c = cam.get())
        if (CameraShake* shake = c->shake.get())
            shake->SinShakeCamera({0, 3}, 0.45f, 1, true, true, false);
    if (blastDoorMode) SetEnabled(false);
}

bool StarCrusher::OnScreen(float shrinkCam) {
    GameCamera* c = cam.get();
    engine::BoxCollider2D* box = collider2d.get();
    // Without a camera or a box the crusher counts as out of view.
    if (!c || !box) return false;
    return box->bounds().Intersects2D(c->GetCamBounds2D(shrinkCam));
}
