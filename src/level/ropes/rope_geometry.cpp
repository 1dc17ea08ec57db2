/*
 * Holds the plain arithmetic behind the ropes and the whip: turning directions into sprite angles,
 * moving points and timing a swing.
 */
#include "level/ropes/rope_geometry.h"

#include <cmath>

#include "engine/math/mathf.h"

using engine::Vector2;

namespace rope_geometry {

float UpAngle(Vector2 d) {
    const float len = d.magnitude();
    if (len < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN, hence the clamp.
    float a = std::acos(engine::mathf::Clamp(d.y / len, -1.0f, 1.0f)) * engine::mathf::Rad2Deg;
    if (d.x > 0) a = -a;
    return a;
}

// For a at (0, 0), b at (0, -0.7) and rest 0.5 the result is (0, 0.2).
Vector2 PairCorrection(Vector2 a, Vector2 b, float rest) {
    const float dist = (a - b).magnitude();
    const float err = std::fabs(dist - rest);
    Vector2 dir;
    if (dist > rest)
        dir = (a - b).normalized();
    else if (dist < rest)
        dir = (b - a).normalized();
    return dir * err;
}

void VerletStep(std::vector<RopePoint>& points, float carry, Vector2 fall) {
    for (RopePoint& p : points) {
        const Vector2 velocity = (p.posNow - p.posOld) * carry;
        p.posOld = p.posNow;
        p.posNow = p.posNow + velocity + fall;
    }
}

float SteppedRotation(float angleFromUp, float step) {
    // Zero means no snapping and must not reach the division.
    if (step == 0) return angleFromUp + 90;
    return step * std::nearbyint((angleFromUp + 90) / step);
}

float HalfSwingEase(float p) {
    return 0.5f + 0.5f * std::sin(engine::mathf::PI * (p - 1.5f));
}

}  // namespace rope_geometry
