/*
 * Start picks the target, remembers the full travel time and takes a first step; LateUpdate then
 * takes one step a frame through Position. `time` is live state in both modes: the linear one
 * counts it down as time left, the damped one uses it as the smoothing time and shrinks it.
 */
#include "core/movers/go_to_object_xy.h"

#include <algorithm>

#include "core/camera/game_camera.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_transitions.h"
#include "core/links/links.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace follow_target {

void Pick(engine::Ref<engine::GameObject>& attachTo, engine::Vector3& offset, bool gameCamera,
          bool player, bool cursor) {
    // A flag whose object is missing clears `attachTo`, and Position then leaves the object where
    // it is. The z offset of 5 stays even if a later flag takes over the target.
    if (gameCamera) {
        GameManager* gm = GameManager::Instance.get();
        GameCamera* cam = gm ? gm->cam.get() : nullptr;
        attachTo = cam ? &cam->gameObject() : nullptr;
        offset.z = 5;
    }
    if (player) attachTo = Links::Hero().View().object;
    if (cursor) {
        GameCursor* c = GameCursor::Instance.get();
        engine::Transform* t = c ? c->GetCursorObject() : nullptr;
        attachTo = t ? &t->gameObject() : nullptr;
    }
}

}  // namespace follow_target

void GoToObjectXY::Start() {
    gm = GameManager::Instance;
    follow_target::Pick(attachTo, offset, gameCamera, player, cursor);
    // Saved before the first step, because Position reduces `time` and needs the original as
    // divisor.
    totalTime = time;
    Position();
}

void GoToObjectXY::LateUpdate() {
    Position();
}

void GoToObjectXY::Position() {
    if (!attachTo) return;
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 target = attachTo->transform().position();
    pos = target + offset;
    // This offset replaces the normal one; the two are not added.
    if (gm && gm->snesMode && useSnesModeOffset) pos = target + snesModeOffset;
    // The axis that is not followed keeps its present value, while z still follows the target.
    if (onlySetX) pos.y = here.y;
    if (onlySetY) pos.x = here.x;
    if (linear) {
        time -= dt;
        // No travel time means arriving at once (and no division by zero).
        percent = totalTime > 0 ? 1 - time / totalTime : 1;
        // Once there it sits exactly on the point, free of rounding in the blend.
        const float t = engine::mathf::Clamp(percent, 0.0f, 1.0f);
        // The blend starts from the present position, not the first one. With a travel time of 1,
        // steps of 0.25 and a still target, the remaining gap goes 0.75, 0.375, 0.09, 0.
        transform().SetPosition(t >= 1 ? pos : here + (pos - here) * t);
        return;
    }
    transform().SetPosition(
        engine::mathf::SmoothDamp(here, pos, velocity, time, engine::mathf::Infinity, dt));
    const LevelTransitions* lt = gm ? gm->transitions.get() : nullptr;
    // The decay waits while time is stopped or a level transition runs. At the default rate, a
    // smoothing time of 1 reaches 0 after five seconds.
    if (timeDecay && engine::Time::timeScale != 0 && !(lt && lt->transitioning) && time != 0)
        time = std::max(0.0f, time - dt * timeDecayRate);
}
