#pragma once
// The small pieces of rope and whip geometry, free of any scene.
#include <algorithm>
#include <vector>

#include "engine/math/vector.h"

namespace rope_geometry {

// A point of a rope: where it is and where it was a step ago (its velocity, Verlet style).
struct RopePoint {
    engine::Vector2 posNow;
    engine::Vector2 posOld;
    RopePoint() = default;
    explicit RopePoint(engine::Vector2 pos) : posNow(pos), posOld(pos) {}
};

// One position-Verlet step: each point keeps its last move, scaled by `carry`, and falls by `fall`.
void VerletStep(std::vector<RopePoint>& points, float carry, engine::Vector2 fall);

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

// One distance pass over the first `count` points, pair by pair: the pair is pulled back to
// `rest(i)` apart, shared between both points, except that the first point (pinned by the
// caller) stays. `afterPair()` runs after each pair.
template <class Rest, class AfterPair>
void DistancePass(std::vector<RopePoint>& points, int count, Rest rest, AfterPair afterPair) {
    const int n = std::min(count, static_cast<int>(points.size()));
    for (int i = 0; i + 1 < n; ++i) {
        RopePoint& a = points[static_cast<size_t>(i)];
        RopePoint& b = points[static_cast<size_t>(i + 1)];
        const engine::Vector2 change = PairCorrection(a.posNow, b.posNow, rest(i));
        if (i > 0) {
            a.posNow = a.posNow - change * 0.5f;
            b.posNow = b.posNow + change * 0.5f;
        } else {
            b.posNow = b.posNow + change;
        }
        afterPair();
    }
}

}  // namespace rope_geometry
