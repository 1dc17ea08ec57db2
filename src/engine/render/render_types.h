#pragma once
// Registers the render components with the type registry and the loaders for textures,
// sprite sheets, sprites, shaders and materials with Resources. Safe to call more than once.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
