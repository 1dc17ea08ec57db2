/*
 * Turns the sprite by comparing x with the previous frame's: flipX goes on when moving right, off
 * when moving left, and is kept when x is unchanged.
 */
#include "level/small/face_moving_dir.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

void FaceMovingDir::Start() {
    pos = engine::Vector2(transform().position());
    sr = GetComponent<engine::SpriteRenderer>();
}

void FaceMovingDir::Update() {
    const engine::Vector2 now(transform().position());
    if (engine::SpriteRenderer* s = sr.get()) {
        if (now.x > pos.x) s->flipX = true;
        if (now.x < pos.x) s->flipX = false;
    }
    pos = now;
}
