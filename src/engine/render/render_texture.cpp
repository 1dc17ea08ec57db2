/*
 * Builds render textures and counts the living ones; temporaries are passed on to the current
 * render system's pool.
 */
#include "engine/render/render_texture.h"

#include "engine/render/render_system.h"

namespace engine {

namespace {
// Changed by the constructor and destructor only, so it includes idle textures the pool still
// holds. It is a plain int, not meant for use from several threads.
int gLive = 0;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, FilterMode filter)
    : Texture(width, height, RenderTarget{}), depth_(depthBits) {
    SetFilterMode(filter);
    ++gLive;
}

RenderTexture::~RenderTexture() {
    --gLive;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits,
                                                     FilterMode filter) {
    return std::make_shared<RenderTexture>(width, height, depthBits, filter);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                                           FilterMode filter) {
    return RenderSystem::Get().pool().Get(width, height, depthBits, filter);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // Uses Find, not Get, so a release during shutdown neither needs a runtime nor creates a
    // render system.
    if (RenderSystem* rs = RenderSystem::Find()) rs->pool().Release(texture);
}

int RenderTexture::LiveCount() {
    return gLive;
}

}  // namespace engine
