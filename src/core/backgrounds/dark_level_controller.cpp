#include "core/backgrounds/dark_level_controller.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

void DarkLevelController::Update() {
    // The overlay's own material, looked up each frame: the overlay may go before this.
    if (engine::SpriteRenderer* r = darkSR.get()) r->material().SetFloat("_Effect", darkessLevel);
}
