#pragma once
// Temporary render textures, reused by size, depth and filter. An entry nobody took for
// kIdleFrames frames is freed, so a size that changes every frame doesn't pile up textures.
#include <memory>
#include <vector>

#include "engine/render/render_texture.h"

namespace engine {

class RenderTexturePool {
  public:
    static constexpr int kIdleFrames = 4;

    std::shared_ptr<RenderTexture> Get(int width, int height, int depthBits, FilterMode filter);
    // Releasing a texture that didn't come from the pool (or twice) is ignored.
    void Release(const std::shared_ptr<RenderTexture>& texture);
    void EndFrame();
    void Clear() { entries_.clear(); }

    int size() const { return static_cast<int>(entries_.size()); }
    int inUse() const;

  private:
    struct Entry {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = false;
        int idleFrames = 0;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
