/*
 * Slides a ladder to a point 7 units lower with a bouncing ease. Start has to record startPos
 * before StartDrop derives the goal from it; Update then moves the ladder until the timer runs
 * out.
 */
#include "bosses/city/ladder_drop.h"

#include <algorithm>

#include "core/math/ease.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"

void LadderDrop::Start() {
    boxCollider = GetComponent<engine::BoxCollider2D>();
    engine::Vector3 p = transform().position();
    startPos = {p.x, p.y};
}

void LadderDrop::ChooseGoalPos() {
    goalPos = startPos + engine::Vector2(0, -7);
}

void LadderDrop::StartDrop() {
    // A ladder falls once.
    if (dropped) return;
    dropping = true;
    dropped = true;
    ChooseGoalPos();
    ladderDropTimer = ladderDropTime;
    if (engine::BoxCollider2D* b = boxCollider.get()) b->SetEnabled(true);
}

void LadderDrop::Update() {
    if (!dropping) return;
    ladderDropTimer -= engine::Time::deltaTime;
    // Progress from 0 to 1: with 0.75 of 1.5 seconds left it is 0.5. A zero duration counts as
    // finished, which avoids dividing by it.
    float t = ladderDropTime > 0 ? (ladderDropTime - ladderDropTimer) / ladderDropTime : 1;
    float p = std::clamp(Ease::OutBounce(std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f);
    engine::Vector2 at = startPos + (goalPos - startPos) * p;
    transform().SetPosition({at.x, at.y, 0});
    if (ladderDropTimer <= 0) {
        dropping = false;
        if (engine::BoxCollider2D* b = boxCollider.get()) b->SetEnabled(true);
    }
}
