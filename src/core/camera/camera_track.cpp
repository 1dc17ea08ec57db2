/*
 * Computes wall stops and track positions from its arguments alone; the caller keeps the segment
 * indices and applies the results.
 */
#include "core/camera/camera_track.h"

#include <algorithm>
#include <cmath>

namespace camera_track {

using engine::Bounds;
using engine::Vector2;
using engine::Vector3;

Vector2 WallMove(const Bounds& view, Vector2 proposed, const std::vector<Vector3>& verticalWalls,
                 const std::vector<Vector3>& horizontalWalls) {
    Vector2 move = proposed;
    Bounds next = view;
    next.center += Vector3{proposed.x, proposed.y, 0};
    const Vector3 nmin = next.min(), nmax = next.max();
    const Vector3 vmin = view.min(), vmax = view.max();
    for (const Vector3& w : verticalWalls) {
        float lo = std::min(w.y, w.y + w.z), hi = std::max(w.y, w.y + w.z);
        if (nmin.y < hi && nmax.y > lo && w.x > nmin.x && w.x < nmax.x) {
            // The nearer edge is measured on the view before the move. A view from x 0 to 10,
            // moving by 2 against a wall at 11, has its right edge nearer, so the move becomes 1.
            float edge = std::fabs(w.x - vmax.x) < std::fabs(w.x - vmin.x) ? vmax.x : vmin.x;
            move.x = w.x - edge;
        }
    }
    for (const Vector3& w : horizontalWalls) {
        float lo = std::min(w.x, w.x + w.z), hi = std::max(w.x, w.x + w.z);
        if (nmin.x < hi && nmax.x > lo && w.y > nmin.y && w.y < nmax.y) {
            float edge = std::fabs(w.y - vmax.y) < std::fabs(w.y - vmin.y) ? vmax.y : vmin.y;
            move.y = w.y - edge;
        }
    }
    return move;
}

Vector3 GetPointOnTrack(Vector3 startPoint, Vector3 endPoint, Vector3 targetPoint) {
    Vector2 d{endPoint.x - startPoint.x, endPoint.y - startPoint.y};
    Vector2 p{targetPoint.x - startPoint.x, targetPoint.y - startPoint.y};
    const float len2 = Vector2::Dot(d, d);
    if (len2 == 0) return {startPoint.x, startPoint.y, 0};  // two points in one place
    // Not clamped: on a track from x 0 to 10, a target at x 12 gives t 1.2 and the point 12.
    // SegmentStep relies on such overshoot to notice a passed end.
    float t = Vector2::Dot(p, d) / len2;
    return {startPoint.x + d.x * t, startPoint.y + d.y * t, 0};
}

int Sign3(float v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int SegmentStep(Vector3 cam, Vector3 start, Vector3 end, int from, int to, int count) {
    int sx1 = Sign3(cam.x - start.x), sx2 = Sign3(cam.x - end.x);
    int sy1 = Sign3(cam.y - start.y), sy2 = Sign3(cam.y - end.y);
    // Equal signs on both axes mean the camera is outside the segment. For x 0 to 10, a camera at
    // 12 gives 1 and 1 and steps forward; at 5 the signs differ and it stays. Points must
    // therefore be ordered by growing x, or growing y on vertical segments.
    if (sx1 != sx2 || sy1 != sy2) return 0;
    int decide = start.x == end.x ? sy1 : sx1;
    const int last = count - 1;
    if (decide < 0 && from - 1 >= 0 && to - 1 >= 0) return -1;
    if (decide > 0 && from < last && to < last) return 1;
    return 0;
}

}  // namespace camera_track
