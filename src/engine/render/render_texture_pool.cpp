/*
 * Lends out textures and keeps them for reuse: Get marks an entry as taken, Release frees it for
 * the next caller, and EndFrame ages and drops the idle ones.
 */
#include "engine/render/render_texture_pool.h"

#include <algorithm>

namespace engine {

std::shared_ptr<RenderTexture> RenderTexturePool::Get(int width, int height, int depthBits,
                                                      FilterMode filter) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (Entry& e : entries_) {
        const RenderTexture& t = *e.texture;
        // The filter isn't compared, because it can be changed on an existing texture; size and
        // depth can't.
        if (!e.inUse && t.width() == width && t.height() == height && t.depth() == depthBits) {
            e.inUse = true;
            e.idleFrames = 0;
            e.texture->SetFilterMode(filter);
            return e.texture;
        }
    }
    entries_.push_back({RenderTexture::Create(width, height, depthBits, filter), true, 0});
    return entries_.back().texture;
}

void RenderTexturePool::Release(const std::shared_ptr<RenderTexture>& texture) {
    for (Entry& e : entries_)
        if (e.texture == texture) e.inUse = false;
}

void RenderTexturePool::EndFrame() {
    for (Entry& e : entries_)
        if (!e.inUse) ++e.idleFrames;
    // With a limit of 4, an entry released during frame 10 counts 1 at that frame's end and is
    // dropped at the end of frame 14, when it reaches 5.
    std::erase_if(entries_, [](const Entry& e) { return !e.inUse && e.idleFrames > kIdleFrames; });
}

int RenderTexturePool::inUse() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.inUse; }));
}

}  // namespace engine
