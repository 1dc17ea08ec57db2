/*
 * Sets the picture on the icon's own renderer, if it has one.
 */
#include "tools/stock/tile_icon.h"

#include "engine/render/sprite_renderer.h"

void TileIcon::SetIcon(std::shared_ptr<engine::Sprite> sprite) {
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->sprite = std::move(sprite);
}
