/*
 * Sways an object sideways along a sine of accumulated time, around the local x it had at Start.
 * Either the x is set outright, or only the change since the last update is applied, so that other
 * movement adds up with the sway or an enemy's own mover can take the step.
 */
#include "core/sin_x.h"

#include <cmath>

#include "core/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sine_movers {

void MoveByDiff(engine::Component& self, engine::Component* enemy, bool moveEnemyByDiff,
                engine::Vector2 amount) {
    // Without an enemy the sway still moves the object rather than doing nothing.
    if (moveEnemyByDiff && enemy && SineEnemySeams::move) {
        SineEnemySeams::move(*enemy, amount);
        return;
    }
    engine::Transform& t = self.transform();
    t.SetLocalPosition(t.localPosition() + engine::Vector3(amount));
}

}  // namespace sine_movers

void SinX::Start() {
    gm = GameManager::Instance;
    initial = transform().localPosition();
    lastX = thisX = initial.x;
    enemy = SineEnemySeams::Find(gameObject());
}

void SinX::Update() {
    if ((gm && gm->pause) || pause) return;
    const float dt = engine::Time::deltaTime;
    // Zero means no time limit. Otherwise running out ends the sway and puts the object back where
    // it started.
    if (shutoffAfter != 0) {
        shutoffAfter -= dt;
        if (shutoffAfter <= 0) {
            SetEnabled(false);
            transform().SetLocalPosition(initial);
            return;
        }
    }
    if (initalPauseBeforeStarting > 0) {
        initalPauseBeforeStarting -= dt;
        return;
    }
    sinTime += useUnscaledTime ? engine::Time::unscaledDeltaTime : dt;
    if (!moveByDifference) {
        transform().SetLocalPosition({WaveYPos(), transform().localPosition().y, 0});
        return;
    }
    thisX = WaveYPos();
    sine_movers::MoveByDiff(*this, enemy.get(), moveEnemyByDiff, {thisX - lastX, 0});
    lastX = thisX;
}

float SinX::WaveYPos() const {
    // The result is an x coordinate: initial.x 2, amplitude 3 and a sine of 0.5 give 3.5.
    return initial.x + amplitude * std::sin(frequency * sinTime);
}
