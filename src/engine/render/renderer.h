#pragma once
// The drawing backend behind the render system: GL (a window or offscreen) or Null (no GPU;
// records what would be drawn). The render system decides what to draw and in which order;
// a backend only carries out passes and blits.
#include <string>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/render/render_enums.h"

namespace engine {

class Camera;
class DrawList;
class Material;
class RenderTexture;
class Texture;
struct Image;

// One camera's pass over one target.
struct PassDesc {
    const Camera* camera = nullptr;
    RenderTexture* target = nullptr;  // null: the screen
    Rect viewport;                    // pixels of the target, bottom-left origin
    CameraClearFlags clear = CameraClearFlags::SolidColor;
    Color clearColor = Color::black();
    Matrix4x4 viewProjection;
};

struct RenderStats {
    int passes = 0;
    int drawCalls = 0;
    int itemsDrawn = 0;
    int blits = 0;
    int textureUploads = 0;
    int liveTextures = 0;       // GPU textures the backend holds
    int liveRenderTargets = 0;  // GPU render targets the backend holds
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual const char* name() const = 0;
    // False for a backend that puts nothing on a screen: the render system then collects no
    // draw lists for it (unless asked to keep records).
    virtual bool showsPictures() const { return true; }
    // Size of the screen (window drawable or offscreen surface) in pixels.
    virtual Vector2Int screenSize() const = 0;

    // Clears the screen to black; per-frame stats start again.
    virtual void BeginFrame() = 0;
    virtual void RenderPass(const PassDesc& pass, const DrawList& list) = 0;
    // Copies `source` over all of `destination` (null: the screen) through `material` (null: a
    // plain copy), sampling at uv * uvScale + uvOffset; outside 0..1 the plain copy gives black.
    virtual void Blit(const Texture& source, RenderTexture* destination, const Material* material,
                      Vector2 uvScale, Vector2 uvOffset) = 0;
    // The screen (null) or a render texture as it is now, top row first.
    virtual bool ReadPixels(const RenderTexture* source, Image& out, std::string& error) = 0;
    virtual void Present() = 0;
    // Waits until the GPU is done (benchmarks).
    virtual void Finish() {}

    const RenderStats& stats() const { return stats_; }

  protected:
    RenderStats stats_;
};

}  // namespace engine
