/*
 * Raises the saws in `Update` and does everything that follows from their new height in
 * `LateUpdate`. The camera is lifted first and its shake advanced last, so the shake is given the
 * corrected camera position. The hero's height above the saws drives both the rise speed and the
 * strength of the rumble.
 */
#include "bosses/shaft/rising_buzz_saws.h"

#include <algorithm>
#include <cmath>

#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "player/hero/player.h"

using engine::Vector3;

namespace {

float Lerp01(float a, float b, float t) {
    // The clamp holds results between the two ends, and `a` may be the larger one, as in `Shake`.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

}  // namespace

void RisingBuzzSaws::Start() {
    player = Player::Instance.get();
    if (GameManager* g = GameManager::Instance.get()) cam = g->cam.get();
    if (nearShake) StartCameraShake();
}

void RisingBuzzSaws::StartCameraShake() {
    GameCamera* c = cam.get();
    if (CameraShake* s = c ? c->shake.get() : nullptr) s->ShakeCamera(0.03f, 1, 1, false, 1, 1);
}

float RisingBuzzSaws::SpeedFor(float h) const {
    const float span = maxSpeedDist - minSpeedDist;
    // With the default values a hero 2.5 above gives speed 1, 8.75 gives t 0.5 and speed 3, and 15
    // or more gives 5. Equal distances would divide by zero, so they become a plain step.
    const float t = span != 0 ? (h - minSpeedDist) / span : (h >= maxSpeedDist ? 1.0f : 0.0f);
    return Lerp01(riseSpeed, fastRise, t);
}

void RisingBuzzSaws::Update() {
    あげます();
}

void RisingBuzzSaws::あげます() {
    if (!player) player = Player::Instance.get();
    Vector3 p = transform().position();
    float h = player ? player->transform().position().y - p.y : 0;
    currentRiseSpeed = SpeedFor(h);
    transform().SetPosition({p.x, p.y + currentRiseSpeed * engine::Time::deltaTime, p.z});
}

void RisingBuzzSaws::LateUpdate() {
    カメラ();
    Shake();
    ShakeSaw();
    GameCamera* c = cam.get();
    if (CameraShake* s = c ? c->shake.get() : nullptr) s->UpdateCameraShake(c->transform().position(), false);
}

void RisingBuzzSaws::カメラ() {
    GameCamera* c = cam.get();
    if (!c) return;
    Vector3 p = transform().position();
    Vector3 cp = c->transform().position();
    // Only ever lifts: with the saws at y 10 and a minimum of 2, a camera at 11 goes to 12 and one
    // at 13 stays. The lift also sets its x to that of the saws.
    if (cp.y < p.y + camMinHeight) c->transform().SetPosition({p.x, p.y + camMinHeight, p.z + cp.z});
}

void RisingBuzzSaws::Shake() {
    GameCamera* c = cam.get();
    CameraShake* s = c ? c->shake.get() : nullptr;
    if (!s) return;
    const bool otherShake = s->shaking || s->shakeTimer > 0 || s->sinTotalTime != 0;
    // While another shake has the camera the rumble keeps out of it. Only when all three signs of
    // that shake are gone is the flag raised and the rumble started afresh.
    if (!normalShake) {
        if (otherShake) return;
        normalShake = true;
        if (nearShake) StartCameraShake();
    }
    if (!nearShake) return;
    float h = player ? player->transform().position().y - transform().position().y : 0;
    // Full strength at height 0, half at 1.625 and `minShake` from 3.25 upward.
    s->UpdateShakeVals(Lerp01(maxShake, minShake, h / 3.25f), 0.25f);
}

void RisingBuzzSaws::ShakeSaw() {
    const float t = engine::Time::time;
    if (engine::GameObject* a = sawVisualObject.get())
        a->transform().SetLocalPosition({amp.x * std::sin(freq.x * t), amp.y * std::sin(freq.y * t), 0});
    // The second sprite runs 0.03 s ahead, which at frequency 60 is 1.8 radians, so the two do not
    // move in unison.
    if (engine::GameObject* b = sawVisualObject2.get())
        b->transform().SetLocalPosition(
            {amp.x * std::sin(freq.x * (t + 0.03f)), amp.y * std::sin(freq.y * (t + 0.03f)), 0});
}

float RisingBuzzSaws::SinWave(float amplitude, float frequency, float timeAlt) const {
    return std::sin((engine::Time::time + timeAlt) * frequency) * amplitude;
}
