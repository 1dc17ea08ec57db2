/*
 * Start records the rest position and looks for an enemy; Update then advances a private clock and
 * turns it into a wave value. That value is either written as the local x or compared with the
 * last one and handed to MoveByDiff. The two free functions also serve SinY.
 */
#include "core/movers/sin_x.h"

#include <cmath>

#include "core/links/scene_objects.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace sine_movers {

void MoveByDiff(engine::Component& self, engine::Component* enemy, bool moveEnemyByDiff,
                engine::Vector2 amount) {
    // Without an enemy the sway still moves the object rather than doing nothing.
    if (auto* body = moveEnemyByDiff ? dynamic_cast<SwayedBody*>(enemy) : nullptr) {
        // The body gets the step as an amount, not a position, so it can resolve the move itself.
        body->SwayMove(amount);
        return;
    }
    engine::Transform& t = self.transform();
    t.SetLocalPosition(t.localPosition() + engine::Vector3(amount));
}

engine::Component* FindEnemy(engine::GameObject& go) {
    // Looked up by the interface, then cast to a component so that a component reference can hold
    // it.
    return dynamic_cast<engine::Component*>(go.GetComponent<SwayedBody>());
}

}  // namespace sine_movers

void SinX::Start() {
    gm = GameManager::Instance;
    initial = transform().localPosition();
    lastX = thisX = initial.x;
    enemy = sine_movers::FindEnemy(gameObject());
}

void SinX::Update() {
    if ((gm && gm->pause) || pause) return;
    const float dt = engine::Time::deltaTime;
    // 0 means no shutoff. This countdown runs before the starting pause and includes it: 2 with a
    // pause of 0.5 leaves about 1.5 seconds of sway.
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
    // A wave going from 0.02 to 0.05 moves the object by 0.03, keeping what other code added.
    sine_movers::MoveByDiff(*this, enemy.get(), moveEnemyByDiff, {thisX - lastX, 0});
    lastX = thisX;
}

float SinX::WaveYPos() const {
    return initial.x + amplitude * std::sin(frequency * sinTime);
}
