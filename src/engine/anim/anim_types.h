#pragma once
// Registers Animator with the type registry and the clip loader with Resources
// ("anim/hero/walk" -> assets/anim/hero/walk.json). Safe to call more than once.
namespace engine {

void RegisterAnimTypes();

}  // namespace engine
