#pragma once
// On-screen tests of the bodies of a level (enemies, level objects): the camera's view rectangle
// and a sprite's box.
#include <optional>

#include "engine/math/vector.h"

namespace engine {
class SpriteRenderer;
}

namespace level_view {

// The game camera's rectangle for on-screen tests (GameCamera.GetCamBounds2D(0)); without a
// game camera, what the main camera sees; nothing without either.
std::optional<engine::Bounds> CameraBox();

// The box of the renderer's sprite placed at `at` and grown by `grow` in total on each axis;
// a point there without a sprite.
engine::Bounds SpriteBoxAt(const engine::SpriteRenderer* sr, engine::Vector3 at, float grow);

}  // namespace level_view
