/*
 * Maps a hand name to one of the stored images and puts it on the renderer. The name is stored
 * first, so GetHandType also returns names that have no image here.
 */
#include "core/cursor/cursor_hands.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

void CursorHands::Awake() {
    sr = GetComponent<engine::SpriteRenderer>();
}

void CursorHands::SetCursor(const std::string& _type) {
    type = _type;
    std::shared_ptr<engine::Sprite> image;
    if (_type == "normal")
        image = normal;
    else if (_type == "button")
        image = button;
    else if (_type == "openHand")
        image = openHand;
    else if (_type == "grabHand")
        image = grabHand;
    else if (_type == "swap")
        image = swap;
    else
        return;
    // Covers a call that arrives before Awake has found the renderer.
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (sr) sr->sprite = image;
}
