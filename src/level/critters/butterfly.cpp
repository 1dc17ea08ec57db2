/*
 * Moves the butterfly in a straight line to its goal, then draws a new goal, speed and pause
 * together.
 */
#include "level/critters/butterfly.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"

using engine::Random;
using engine::Vector2;
using engine::Vector3;

void Butterfly::Start() {
    startPos = Vector2(transform().position());
    ChooseGoal();
}

void Butterfly::ChooseGoal() {
    goalPos = startPos + Random::insideUnitCircle() * range;
    speed = minSpeed + (maxSpeed - minSpeed) * Random::value();
    pause = minPause + (maxPause - minPause) * Random::value();
}

void Butterfly::Update() {
    const float dt = engine::Time::deltaTime;
    pause -= dt;
    if (pause > 0) return;
    const Vector3 p = transform().position();
    if (Vector2::Distance(Vector2(p), goalPos) < kArrived) ChooseGoal();
    const Vector2 to = goalPos - Vector2(p);
    const float dist = to.magnitude(), step = speed * dt;
    // Lands exactly on the goal when the step would reach it. This prevents overshoot and also
    // keeps a distance of 0 out of the division.
    const Vector2 next = dist <= step ? goalPos : Vector2(p) + to * (step / dist);
    transform().SetPosition({next.x, next.y, p.z});
}
