#pragma once
// What enemies need of their surroundings beyond the hero: the camera's view rectangle and the
// breakable part of a frozen block. Both are looked up where they live, so an enemy also works
// in a scene without the game camera or the tools.
#include <optional>

#include "engine/math/vector.h"

namespace engine {
class GameObject;
}

namespace enemy_links {

// The game camera's rectangle for on-screen tests (GameCamera.GetCamBounds2D(0)); without a
// game camera, what the main camera sees; nothing without either.
std::optional<engine::Bounds> CameraBox();

// Sets `breakable` on the object's BreakableObject, when it has one.
void SetBreakable(engine::GameObject& go, bool breakable);

}  // namespace enemy_links
