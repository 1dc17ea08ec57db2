#pragma once
// A region of a texture with a pivot, drawn at `pixelsPerUnit` texture pixels per world unit.
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
  public:
    static constexpr float kDefaultPixelsPerUnit = 32;

    // `rect` is in texture pixels from the bottom-left corner; `pivot` is a fraction of the rect
    // (0.5, 0.5 is its centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit,
                                          std::string name = {});

    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
           std::string name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return ppu_; }
    // Size in world units.
    Vector2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
    // Local-space box around the pivot, in world units.
    Bounds bounds() const;
    // Texture coordinates of the rect (0..1, bottom-left origin).
    Rect uv() const;

    // Stands in for art that could not be found.
    bool placeholder() const { return placeholder_; }
    void MarkPlaceholder() { placeholder_ = true; }

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float ppu_;
    std::string name_;
    bool placeholder_ = false;
};

}  // namespace engine
