#pragma once
// Named sprites cut from one texture, described by a small JSON index next to the picture:
//
//   { "texture": "hero.png", "pixelsPerUnit": 32, "filter": "Point", "wrap": "Clamp",
//     "sprites": [ { "name": "idle 0", "rect": [0, 0, 32, 32], "pivot": [0.5, 0] } ],
//     "grid": { "cell": [16, 16], "prefix": "tile ", "pivot": [0.5, 0.5] } }
//
// Rects count pixels from the picture's top-left corner, as image editors show them; "grid"
// cuts the whole picture into cells named prefix + index in reading order. Names are any text.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Sprite;
class Texture;

class SpriteSheet {
  public:
    // `path` is the sheet's resource path without ".json"; the texture is looked up beside it.
    // On a fault returns false with `error` naming the place; `out` is then empty.
    static bool Parse(std::string_view json, const std::string& path, SpriteSheet& out,
                      std::string& error);

    const std::string& path() const { return path_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    std::shared_ptr<Sprite> Find(std::string_view name) const;
    int IndexOf(std::string_view name) const;  // -1 when absent

    // The file could not be read; every sprite asked of it is a placeholder.
    bool broken() const { return broken_; }
    void MarkBroken() { broken_ = true; }

  private:
    void Add(std::shared_ptr<Sprite> sprite);

    std::string path_;
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, int> byName_;
    bool broken_ = false;
};

}  // namespace engine
