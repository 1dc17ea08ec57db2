/*
 * Builds sprites and derives their world-unit box and texture coordinates from the pixel rect,
 * pivot and scale.
 */
#include "engine/render/sprite.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, std::string name) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit,
                                    std::move(name));
}

// A null texture is replaced because uv() dereferences texture_ unchecked. A scale that is zero,
// negative or NaN fails the > 0 test and becomes the default, as size() divides by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               std::string name)
    : texture_(texture ? std::move(texture) : Texture::White()),
      rect_(rect),
      pivot_(pivot),
      ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      name_(std::move(name)) {}

Bounds Sprite::bounds() const {
    Vector2 s = size();
    // A 32x32 rect at 32 pixels per unit with pivot (0.5, 0) has its centre at (0, 0.5) and spans
    // y 0 to 1.
    Vector3 center{s.x * (0.5f - pivot_.x), s.y * (0.5f - pivot_.y), 0};
    return {center, Vector3{s.x / 2, s.y / 2, 0}};
}

Rect Sprite::uv() const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
