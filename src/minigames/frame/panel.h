#pragma once
// The minigame panels (start menu, instructions, score table) live in the world: shown at the
// origin, hidden by moving 15 units left of where they are. Showing a shown panel and hiding a
// hidden one change nothing; each returns whether it did something.
namespace engine {
class Transform;
}  // namespace engine

namespace minigame_panel {

inline constexpr float kHideOffset = 15;

bool Show(engine::Transform& panel, bool& hidden);
bool Hide(engine::Transform& panel, bool& hidden);

}  // namespace minigame_panel
