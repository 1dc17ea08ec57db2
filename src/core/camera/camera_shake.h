#pragma once
// The camera's shake service (GameManager.cam.shake): a random shake and a sine sway, both
// scaled by the player's shake-strength setting. The game camera applies it after its own move
// each frame on top of the unshaken position, so shakes never drift the view.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;

class CameraShake : public engine::Component {
  public:
    bool shaking = false;
    engine::Vector2 frameShake;
    bool selfPositioning = false;
    bool relativeSelfPositioning = false;
    float shakeTimer = 0;
    float shakeAmount = 0;
    float shakeDecreasePercent = 0;
    bool shakeUnscaledTime = false;
    float xShakeMod = 0;
    float yShakeMod = 0;
    engine::Vector3 shake;
    float sinTime = 0;
    float sinTotalTime = 0;  // -1: endless; 0: no sway
    bool sinUnscaledTime = false;
    engine::Vector2 amp;
    engine::Vector2 maxAmp;
    engine::Vector2 freq;
    engine::Vector2 defaultFreq{60, 60};
    bool sinShakeDecay = false;
    float pxUnit = 0.03125f;
    engine::Ref<GameManager> gm;

    void Awake() override;
    void Update() override;

    void ShakeCamera(float _shakeAmmount, float _shakeTime, float _decreaseShakeByPercent = 1,
                     bool _unscaledTime = false, float _xShakeMod = 1, float _yShakeMod = 1);
    // A sway of _shakeAmmount pixels for _shakeTime seconds (-1: endless); refused while a shake
    // runs unless forceReset.
    void SinShakeCamera(engine::Vector2 _shakeAmmount, float _shakeTime, float freqMod = 1,
                        bool _shakeDecay = true, bool _unscaledTime = true,
                        bool forceReset = false);
    void UpdateSinShakeVals(engine::Vector2 _shakeAmmount, float _addTime);
    void UpdateShakeVals(float _shakeAmmount, float _addTime);
    void StopShaking();
    // Puts the object at realPos (parent-relative when `relative`), then one random-shake update
    // and one sway update.
    void UpdateCameraShake(engine::Vector3 realPos, bool relative = false);

    // -1 or +1: a uniform value rounded half to even, times 2, minus 1 (0.5 gives -1).
    static float RandomSign(float value);

  private:
    float Strength() const;
    void Offset(engine::Vector3 offset, bool relative);
    void RandomShakeUpdate(bool relative);
    void SwayUpdate(bool relative);
};
