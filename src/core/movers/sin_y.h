#pragma once
// A sine bob along y (or, in difference mode, along x): sets the local y directly, or moves the
// object (or its enemy, through the enemy's collision mover) by the frame's change of the wave.
// Bosses and level objects tune amplitude and frequency while it runs.
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class GameManager;

class SinY : public engine::Component {
  public:
    bool pause = false;
    engine::Vector3 initial;
    float amplitude = 0.07f;
    float frequency = 5;
    float sinTime = 0;
    bool useUnscaledTime = false;
    bool moveByDifference = false;
    bool moveEnemyByDiff = false;
    bool moveByDiffX = false;
    float actiaveAfterTime = 0;
    float lastY = 0;
    float thisY = 0;
    engine::Ref<GameManager> gm;
    engine::Ref<engine::Component> enemy;

    void Start() override;
    void Update() override;
    // Restarts the difference from the rest height; the point the caller moves to is not used,
    // the rest height stays `initial`.
    void setInitialPos(engine::Vector3 pos);
    float WaveYPos() const;
};
