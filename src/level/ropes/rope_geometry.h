#pragma once
// The small pieces of rope and whip geometry, free of any scene.
#include "engine/math/vector.h"

namespace rope_geometry {

// The angle of `d` from straight up in degrees, negative when `d` points right (0 for a
// direction too short to tell).
float UpAngle(engine::Vector2 d);

// How far the second point of a pair moves to bring the pair back to `rest` apart: the unit
// direction times the error, pointing from b to a when they are too far apart, from a to b when
// too close, zero at rest.
engine::Vector2 PairCorrection(engine::Vector2 a, engine::Vector2 b, float rest);

// A segment sprite's rotation for the angle from up: `step` times the nearest whole number
// (halves to even) of (angle + 90) / step.
float SteppedRotation(float angleFromUp, float step);

// The eased half swing: 1 at the start, 0 at the end of the fraction `p`.
float HalfSwingEase(float p);

}  // namespace rope_geometry
