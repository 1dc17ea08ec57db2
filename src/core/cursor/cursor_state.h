#pragma once
// The pointer state that the in-level cursor (GameCursor) and the older camera-relative one
// (GameCursorOld) keep alike: where the sprite sits and whether it shows. Each keeps its own
// fields; these helpers only do the one thing both do with them.
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"

namespace cursor_state {

// The cursor object's renderer, looked up once.
inline engine::SpriteRenderer* Sprite(const engine::Ref<engine::GameObject>& cursor,
                                      engine::Ref<engine::SpriteRenderer>& cached) {
    if (!cached && cursor) cached = cursor->GetComponent<engine::SpriteRenderer>();
    return cached.get();
}

// Moves the pointer to `pos`; `adjustedPos` is where its sprite landed (`pos` without one).
inline void Place(const engine::Ref<engine::GameObject>& cursor, engine::Vector2 pos,
                  engine::Vector2& cursorPos, engine::Vector2& adjustedPos) {
    cursorPos = pos;
    if (cursor) {
        cursor->transform().SetPosition({pos.x, pos.y, 0});
        adjustedPos = cursor->transform().position();
    } else {
        adjustedPos = pos;
    }
}

inline void Show(engine::SpriteRenderer* sr, bool show, bool& hidden) {
    if (sr) sr->SetEnabled(show);
    hidden = !show;
}

// A switched-off pointer sits far outside every level, so nothing under it reacts.
inline constexpr engine::Vector2 kParked{100000, 100000};

}  // namespace cursor_state
