/*
 * Each call to CalculatePlatformMovement reads the buttons, picks the two ends of the trip,
 * advances `percentBetweenWaypoints` along it and returns the offset from where the wall is to
 * where it should be. That share always counts toward the current goal, so a change of direction
 * has to mirror it. Start must have stored the resting position first, since both ends are built
 * from it.
 */
#include "level/walls/raisable_wall.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "level/buttons/controller_button.h"
#include "player/hero/player.h"

using engine::Vector2;

namespace {

constexpr float kRisingDecorationSpeed = 1;
constexpr float kSinkingDecorationSpeed = 0.4f;
// A target farther than this (a wall pushed off its track) is closed in on, not jumped to.
constexpr float kLongestStep = 0.3f;
constexpr float kCatchUpShare = 0.15f;

}  // namespace

void RaisableWall::Start() {
    PlatformController::Start();
    statingPos = transform().position();
    MoveDecorations();
    percentBetweenWaypoints = startingPercentBetweenWaypoints;
}

// Puts the wall and its decorations side by side under a new holder, so the wall can move without
// dragging them along.
void RaisableWall::MoveDecorations() {
    if (animatedDecorations.empty()) return;
    engine::GameObject* holder = engine::GameObject::Create(gameObject().name + " Container");
    holder->transform().SetPosition(transform().position());
    // The old parent has to be read before the wall moves under the holder; afterwards parent()
    // would be the holder itself.
    if (engine::Transform* up = transform().parent()) holder->transform().SetParent(up, true);
    transform().SetParent(&holder->transform(), true);
    for (const auto& d : animatedDecorations)
        if (d) d->transform().SetParent(&holder->transform(), true);
    container = holder;
}

Vector2 RaisableWall::CalculatePlatformMovement() {
    on = false;
    for (const auto& b : buttons)
        if (b && b->on) on = true;

    Player* hero = player.get();
    // Set to 3 while nothing is below the hero and lowered once a step, so it reaches 0 on the
    // third step after he lands. Dip is told whether that has happened.
    --playerWasAirborne;
    if (hero && !hero->collisions.below) playerWasAirborne = 3;

    Vector2 raised = statingPos + Vector2(moveToMax);
    Vector2 from, to;
    float decorationSpeed;
    if (on) {
        speed = onSpeed;
        if (!wasOn) {
            arrived = false;
            // Mirroring keeps the wall in place: 0.3 of the way up becomes 0.7 of the way down,
            // which is the same point.
            percentBetweenWaypoints = 1 - percentBetweenWaypoints;
        }
        wasOn = true;
        from = statingPos;
        to = raised;
        decorationSpeed = kRisingDecorationSpeed;
    } else {
        speed = offSpeed;
        if (wasOn) {
            arrived = false;
            percentBetweenWaypoints = 1 - percentBetweenWaypoints;
        }
        wasOn = false;
        from = raised;
        to = statingPos;
        decorationSpeed = kSinkingDecorationSpeed;
    }

    Vector2 at = transform().position();
    float dist = Vector2::Distance(from, to);  // never 0: moveToMax has a length
    float real = 1 - Vector2::Distance(at, to) / dist;
    if (percentBetweenWaypoints - real > 0.25f) percentBetweenWaypoints += 0.25f;
    // Dividing by the distance turns units per second into a share: at speed 1 over 2 units, 0.1 s
    // adds 0.05.
    percentBetweenWaypoints += engine::Time::deltaTime * speed / dist;
    bool pause = false;
    if (percentBetweenWaypoints >= 1) {
        percentBetweenWaypoints = 1;
        pause = true;
        // `arrived` limits the arrival call to one per trip, although this branch runs on every
        // step spent at the end.
        if (!arrived) {
            PlatfromArrive();
            arrived = true;
        }
    }
    Vector2 target = from + (to - from) * std::clamp(percentBetweenWaypoints, 0.0f, 1.0f);

    for (const auto& d : animatedDecorations) {
        engine::Animator* a = d.get();
        if (!a) continue;
        a->speed = decorationSpeed;
        if (pause)
            a->Pause();
        else
            a->Resume();
    }

    engine::GameObject* standing = hero ? hero->collisions.standingOn.get() : nullptr;
    // Compares with the previous step's `playerStandingOn`, so that field may be updated only
    // after this line.
    bool newArrival = newPassenger || (standing == &gameObject() && playerStandingOn.get() != standing);
    if (newPassengerDip) Dip(target, newArrival, playerWasAirborne <= 0);
    TrackNewPassengers();
    playerStandingOn = standing;

    Vector2 move = target - at;
    if (move.magnitude() > kLongestStep) move = move * kCatchUpShare;
    return move;
}
