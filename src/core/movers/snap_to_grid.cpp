/*
 * Shifts the object so that its sprite's lower-left corner, rather than its pivot, lies on the
 * grid. Start must find the sprite renderer first, since its bounds give that corner.
 */
#include "core/movers/snap_to_grid.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"

void SnapToGrid::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
}

void SnapToGrid::Update() {
    // Without continuous snapping, the first Update removes the component and does not snap.
    if (continuousSnap)
        SnapPositionToGrid();
    else
        engine::Destroy(this);
}

void SnapToGrid::SnapPositionToGrid() {
    // A step of 0 or less has no grid; dividing by it would put the object at NaN.
    if (!sr || snapTo <= 0) return;
    const float s = 32.0f / static_cast<float>(snapTo);
    const engine::Vector3 min = sr->bounds().min();
    spriteMin = {min.x, min.y};
    const engine::Vector3 pos = transform().position();
    minToPos = engine::Vector2{pos.x, pos.y} - spriteMin;
    // floor moves the corner left and down, for negative values too. With snapTo 1 the step is
    // 1/32: a corner at 0.05 becomes 1.6, then 1, then 0.03125.
    pixelPerfectMin = {std::floor(spriteMin.x * s) / s, std::floor(spriteMin.y * s) / s};
    pixelPerfectOffset = pixelPerfectMin - spriteMin;
    transform().SetPosition({pos.x + pixelPerfectOffset.x, pos.y + pixelPerfectOffset.y, 0});
}
