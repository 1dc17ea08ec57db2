#pragma once
// The camera's pure geometry: camera walls that stop the view's edges, and the camera track
// (a polyline the view slides along), as free functions the camera and tests call.
#include <vector>

#include "engine/math/vector.h"

namespace camera_track {

// The proposed move of a view with bounds `view`, corrected by the walls. A wall is
// (x, y, length): a vertical wall is the segment at x from y to y + length, a horizontal one the
// segment at y from x to x + length. A wall that the moved view straddles (strictly) and whose
// span overlaps the view puts the view's nearer edge on it; a later wall wins on its axis.
engine::Vector2 WallMove(const engine::Bounds& view, engine::Vector2 proposed,
                         const std::vector<engine::Vector3>& verticalWalls,
                         const std::vector<engine::Vector3>& horizontalWalls);

// `target` projected on the infinite line through start and end (x and y only, z 0).
engine::Vector3 GetPointOnTrack(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                engine::Vector3 targetPoint);

// -1, 0 or +1.
int Sign3(float v);

// The segment step for a camera at `cam` on segment [from, to] of a track with `count` points:
// -1 back, +1 forward, 0 stay (also when the step would leave the track).
int SegmentStep(engine::Vector3 cam, engine::Vector3 start, engine::Vector3 end, int from, int to,
                int count);

}  // namespace camera_track
