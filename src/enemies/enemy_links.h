#pragma once
// What enemies need of their surroundings beyond the hero: the breakable part of a frozen block,
// looked up where it lives, so an enemy also works in a scene without the tools.
namespace engine {
class GameObject;
}

namespace enemy_links {

// Sets `breakable` on the object's BreakableObject, when it has one.
void SetBreakable(engine::GameObject& go, bool breakable);

}  // namespace enemy_links
