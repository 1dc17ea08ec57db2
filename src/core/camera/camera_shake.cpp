/*
 * Adds two independent offsets to a given base position: random jitter first, then a sine sway.
 * The starting calls only store parameters; UpdateCameraShake resets the object to the base and
 * applies whatever still has time left. Both effects share the shaking flag and frameShake, and
 * the sway writes frameShake last.
 */
#include "core/camera/camera_shake.h"

#include <cmath>

#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

using engine::Vector2;
using engine::Vector3;

float CameraShake::RandomSign(float value) {
    return engine::mathf::Round(value) * 2 - 1;
}

void CameraShake::Awake() {
    gm = GameManager::Instance.get();
}

float CameraShake::Strength() const {
    return gm ? gm->shakeStrength : 1.0f;
}

void CameraShake::Update() {
    if (!selfPositioning) return;
    if (relativeSelfPositioning)
        UpdateCameraShake(transform().localPosition(), true);
    else
        UpdateCameraShake(transform().position(), false);
}

void CameraShake::ShakeCamera(float _shakeAmmount, float _shakeTime, float _decreaseShakeByPercent,
                              bool _unscaledTime, float _xShakeMod, float _yShakeMod) {
    shakeUnscaledTime = _unscaledTime;
    shakeTimer = _shakeTime;
    shakeAmount = _shakeAmmount;
    // This is the share kept after each update, not the share lost: 0.9 turns an amount of 10 into
    // 9, then 8.1, and 1 keeps it. It acts per update, so the fade depends on the frame rate.
    shakeDecreasePercent = _decreaseShakeByPercent;
    xShakeMod = _xShakeMod;
    yShakeMod = _yShakeMod;
    shaking = true;
}

void CameraShake::SinShakeCamera(Vector2 _shakeAmmount, float _shakeTime, float freqMod,
                                 bool _shakeDecay, bool _unscaledTime, bool forceReset) {
    if (shaking && !forceReset) return;
    sinTotalTime = _shakeTime;
    freq = defaultFreq * freqMod;
    sinTime = 0;
    sinShakeDecay = _shakeDecay;
    sinUnscaledTime = _unscaledTime;
    // Negated: the first motion goes against the given direction.
    amp = maxAmp = -(_shakeAmmount * pxUnit * Strength());
    shaking = true;
}

void CameraShake::UpdateSinShakeVals(Vector2 _shakeAmmount, float _addTime) {
    amp = maxAmp = -(_shakeAmmount * pxUnit * Strength());
    // An endless sway is marked by exactly -1, so add 0 to one; any other value removes the mark.
    sinTotalTime += _addTime;
}

void CameraShake::UpdateShakeVals(float _shakeAmmount, float _addTime) {
    shakeAmount = _shakeAmmount;
    shakeTimer += _addTime;
}

void CameraShake::StopShaking() {
    shakeTimer = 0;
    sinTotalTime = 0;
    shaking = false;
}

void CameraShake::Offset(Vector3 offset, bool relative) {
    engine::Transform& t = transform();
    if (relative)
        t.SetLocalPosition(t.localPosition() + offset);
    else
        t.SetPosition(t.position() + offset);
}

void CameraShake::UpdateCameraShake(Vector3 realPos, bool relative) {
    if (relative)
        transform().SetLocalPosition(realPos);
    else
        transform().SetPosition(realPos);
    RandomShakeUpdate(relative);
    SwayUpdate(relative);
}

void CameraShake::RandomShakeUpdate(bool relative) {
    if (!(shakeTimer > 0)) return;
    const float s1 = RandomSign(engine::Random::value());
    const float r1 = engine::Random::value();
    const float s2 = RandomSign(engine::Random::value());
    const float r2 = engine::Random::value();
    const float strength = Strength();
    shake = {s1 * shakeAmount * r1 * strength * xShakeMod,
             s2 * shakeAmount * r2 * strength * yShakeMod, 0};
    const float dt = shakeUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    shakeTimer -= dt;
    // The amount acts as a speed: 30 with a random 0.5, full strength and a step of 1/60 s moves
    // the view 0.25 units. A stopped scaled clock gives no offset and holds the timer.
    shake *= dt;
    Offset(shake, relative);
    frameShake = {shake.x, shake.y};
    shakeAmount *= shakeDecreasePercent;
    if (shakeTimer <= 0) shaking = false;
}

void CameraShake::SwayUpdate(bool relative) {
    if (!(sinTotalTime > 0 || sinTotalTime == -1)) return;
    // The sine starts at 0, so a sway begins without a jump. Strength was already multiplied into
    // amp when the sway was set, so a changed setting does not reach a running sway, unlike the
    // random shake.
    const Vector2 offset{amp.x * std::sin(freq.x * sinTime), amp.y * std::sin(freq.y * sinTime)};
    Offset({offset.x, offset.y, 0}, relative);
    frameShake = offset;
    if (sinShakeDecay) {
        // An endless sway divides by -1 and keeps its amplitude.
        const float t = engine::mathf::Clamp01(sinTime / sinTotalTime);
        // Computed from maxAmp, not from the last amp, so the fade is linear: 0.125 becomes 0.0625
        // at half time. It takes effect in the next update.
        amp = maxAmp * (1 - t);
    }
    sinTime += sinUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    if (sinTotalTime != -1 && sinTime > sinTotalTime) {
        sinTotalTime = 0;
        shaking = false;
    }
}
