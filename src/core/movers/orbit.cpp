/*
 * The angle, in radians, comes straight from the clock, so orbits with equal speed stay in phase.
 */
#include "core/movers/orbit.h"

#include <cmath>

#include "engine/object/transform.h"
#include "engine/time/time.h"

void Orbit::Start() {
    startPosition = transform().position();
}

void Orbit::Update() {
    const float a = engine::Time::time * speed;
    transform().SetPosition(startPosition + engine::Vector3{std::cos(a), std::sin(a), 0} * radius);
}
