#pragma once
// A picture the renderers can sample. The CPU copy is kept (rows bottom-up, as the GPU reads
// them) so pixels can be changed and re-uploaded with Apply().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/render_enums.h"

namespace engine {

struct Image;

class Texture {
  public:
    // A texture of `width` x `height` clear pixels.
    Texture(int width, int height);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromImage(const Image& image, std::string name = {});
    // The shared 1x1 white texture (for untextured lines and particles).
    static const std::shared_ptr<Texture>& White();

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const {
        return {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)};
    }

    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode f) { filter_ = f; }
    WrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(WrapMode w) { wrap_ = w; }

    // x from the left, y from the bottom row. Changes reach the GPU on Apply().
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Apply() { ++version_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    bool isRenderTexture() const { return renderTexture_; }
    // Stands in for a picture that could not be read.
    bool placeholder() const { return placeholder_; }
    void MarkPlaceholder() { placeholder_ = true; }
    uint64_t id() const { return id_; }
    // Changes on every Apply(); backends re-upload when it differs from what they hold.
    uint32_t version() const { return version_; }

  protected:
    // Render textures keep no CPU copy.
    struct RenderTarget {};
    Texture(int width, int height, RenderTarget);

  private:
    int width_;
    int height_;
    FilterMode filter_ = FilterMode::Point;
    WrapMode wrap_ = WrapMode::Clamp;
    std::vector<uint8_t> pixels_;
    uint64_t id_;
    uint32_t version_ = 1;
    bool placeholder_ = false;
    bool renderTexture_ = false;
};

}  // namespace engine
