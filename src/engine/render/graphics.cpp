/*
 * Turns both kinds of copy into a single call on the render system's renderer, keeping no state of
 * its own.
 */
#include "engine/render/graphics.h"

#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace engine {

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material* material) {
    // Scale 1 and offset 0 leave uv unchanged; a null destination here means the screen, as below.
    RenderSystem::Get().renderer().Blit(source, destination, material, {1, 1}, {0, 0});
}

void Graphics::BlitToScreen(const Texture& source, Vector2 uvScale, Vector2 uvOffset,
                            const Material* material) {
    // With uvScale 0.5 and offset 0.25, uv 0 to 1 samples the source from 0.25 to 0.75.
    RenderSystem::Get().renderer().Blit(source, nullptr, material, uvScale, uvOffset);
}

}  // namespace engine
