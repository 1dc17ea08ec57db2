#pragma once
// Resource loaders for the render asset kinds. None returns null: a file that is missing or
// damaged is reported once (the file and the fault) and a placeholder stands in.
//
//   Texture      "sprites/engine/checker.png"      (".png" may be left off)
//   SpriteSheet  "sprites/hero"                     -> sprites/hero.json
//   Sprite       "sprites/hero#idle 0"              sprite "idle 0" of that sheet (split at the
//                                                   first '#'; the name may hold any text)
//                "sprites/engine/checker"           the whole picture, pivot in the centre
//   Shader       "shaders/transition"               -> .frag (+ .vert, else sprite.vert)
//   Material     "materials/fade"                   -> materials/fade.json
//   Font         "fonts/mesh/basic12"               -> fonts/mesh/basic12.json (a text-mesh font)
#include <memory>
#include <string>

namespace engine {

class Font;
class Material;
class Shader;
class Sprite;
class SpriteSheet;
class Texture;

std::shared_ptr<Texture> LoadTexture(const std::string& path);
std::shared_ptr<SpriteSheet> LoadSpriteSheet(const std::string& path);
std::shared_ptr<Sprite> LoadSprite(const std::string& path);
std::shared_ptr<Shader> LoadShader(const std::string& path);
std::shared_ptr<Material> LoadMaterial(const std::string& path);
// Null when the font can't be read (reported once); text meshes without a font draw nothing.
std::shared_ptr<Font> LoadFont(const std::string& path);

}  // namespace engine
