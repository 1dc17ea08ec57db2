/*
 * Chooses which point a stepping pointer goes to next and tests whether a point is on screen. Step
 * works on bare positions and returns an index into the caller's span, so the index holds only
 * while that list keeps its order.
 */
#include "core/input/pointer_steps.h"

#include <cmath>

#include "engine/render/camera.h"

namespace pointer_steps {

namespace {
// Points this close in height are one row.
constexpr float kRowTolerance = 0.25f;
}  // namespace

int Step(std::span<const engine::Vector2> points, int on, engine::Vector2 dir) {
    const int n = static_cast<int>(points.size());
    // An index past the end counts as no point too, so a list that shrank restarts from the first
    // point; an empty list gives -1.
    if (on < 0 || on >= n) {
        int first = -1;
        for (int i = 0; i < n; ++i) {
            const engine::Vector2 p = points[static_cast<size_t>(i)];
            if (first < 0) {
                first = i;
                continue;
            }
            const engine::Vector2 f = points[static_cast<size_t>(first)];
            // With the current first at (2, 1.0), a point at (0, 0.8) replaces it: 0.2 apart is
            // one row, and it is further left.
            if (p.y > f.y + kRowTolerance || (std::fabs(p.y - f.y) <= kRowTolerance && p.x < f.x))
                first = i;
        }
        return first;
    }
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // A zero direction has no heading, and dividing by its length would give NaN.
    if (length == 0) return -1;
    const engine::Vector2 d{dir.x / length, dir.y / length};
    const engine::Vector2 from = points[static_cast<size_t>(on)];
    int best = -1;
    float bestScore = 0;
    for (int i = 0; i < n; ++i) {
        if (i == on) continue;
        const engine::Vector2 off = points[static_cast<size_t>(i)] - from;
        const float along = off.x * d.x + off.y * d.y;
        const float side = std::fabs(off.x * d.y - off.y * d.x);
        // Drops points behind, level with or on top of the start; 1.75 is roughly the tangent of
        // 60 degrees.
        if (along <= 0.01f || side > 1.75f * along) continue;
        // Lower is better: 2 along and 1 aside scores 4, so a point 3 straight ahead wins with 3.
        // Equal scores keep the earlier index.
        const float score = along + 2 * side;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

bool InView(engine::Vector2 point) {
    engine::Camera* main = engine::Camera::main();
    if (!main) return false;
    const engine::Vector3 v = main->WorldToViewportPoint({point.x, point.y, 0});
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

}  // namespace pointer_steps
