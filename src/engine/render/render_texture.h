#pragma once
// A texture cameras and blits draw into. It always carries a stencil buffer (sprite masks need
// one) whatever depth it was asked for; `depth()` keeps the asked value.
#include <memory>

#include "engine/render/texture.h"

namespace engine {

class RenderTexture : public Texture {
  public:
    RenderTexture(int width, int height, int depthBits = 0, FilterMode filter = FilterMode::Point);
    ~RenderTexture() override;

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0,
                                                 FilterMode filter = FilterMode::Point);

    // From the render system's pool: give it back with ReleaseTemporary in the same frame or a
    // later one. Unused pool entries are freed after a few frames.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       FilterMode filter = FilterMode::Point);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    // Render textures alive right now (for leak checks).
    static int LiveCount();

    int depth() const { return depth_; }
    // The contents are no longer needed; backends may skip preserving them.
    void DiscardContents() {}

  private:
    int depth_;
};

}  // namespace engine
