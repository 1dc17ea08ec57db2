/*
 * Works like SinX, sharing its enemy lookup and difference move, but with a start delay and no
 * shutoff. Update needs the rest height and last wave value that Start records.
 */
#include "core/movers/sin_y.h"

#include <cmath>

#include "core/manager/game_manager.h"
#include "core/movers/sin_x.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

void SinY::Start() {
    gm = GameManager::Instance;
    initial = transform().localPosition();
    lastY = thisY = initial.y;
    enemy = sine_movers::FindEnemy(gameObject());
}

void SinY::Update() {
    if (pause) return;
    const float dt = engine::Time::deltaTime;
    // Counted before the game's pause is checked, so a paused game alone does not hold this delay;
    // the component's own `pause` does.
    if (actiaveAfterTime > 0) {
        actiaveAfterTime -= dt;
        return;
    }
    if (gm && gm->pause) return;
    sinTime += useUnscaledTime ? engine::Time::unscaledDeltaTime : dt;
    if (!moveByDifference) {
        transform().SetLocalPosition({transform().localPosition().x, WaveYPos(), 0});
        return;
    }
    thisY = WaveYPos();
    const float d = thisY - lastY;
    // The change in height is reused as a sideways step; the wave itself is still measured from
    // `initial.y`.
    const engine::Vector2 amount = moveByDiffX ? engine::Vector2{d, 0} : engine::Vector2{0, d};
    sine_movers::MoveByDiff(*this, enemy.get(), moveEnemyByDiff, amount);
    lastY = thisY;
}

void SinY::setInitialPos(engine::Vector3 pos) {
    (void)pos;
    // `sinTime` runs on, so the next difference step carries the wave's whole offset from rest.
    lastY = thisY = initial.y;
}

float SinY::WaveYPos() const {
    return initial.y + amplitude * std::sin(frequency * sinTime);
}
