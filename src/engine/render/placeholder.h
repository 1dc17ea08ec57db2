#pragma once
// Stand-ins for missing art: a box in a colour taken from the asset's name, so the game stays
// playable and each missing piece is easy to tell apart on screen.
#include <memory>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

class Sprite;
class Texture;

Color PlaceholderColor(std::string_view name);
// One world unit square, pivot in the centre, with a darker one-pixel border.
std::shared_ptr<Sprite> MakePlaceholderSprite(std::string_view name);
std::shared_ptr<Texture> MakePlaceholderTexture(std::string_view name);

}  // namespace engine
