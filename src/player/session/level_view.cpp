/*
 * Works out flat boxes, centre and half sizes with no depth, for the camera's view and for a
 * sprite placed at a given point.
 */
#include "player/session/level_view.h"

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace level_view {

std::optional<engine::Bounds> CameraBox() {
    GameManager* gm = GameManager::Instance.get();
    // The game manager's camera comes first, then the main camera; with neither, the result is
    // nullopt.
    if (GameCamera* cam = gm ? gm->cam.get() : nullptr) return cam->GetCamBounds2D(0);
    engine::Camera* main = engine::Camera::main();
    if (!main) return std::nullopt;
    engine::Rect r = main->worldView();
    engine::Vector2 c = r.center();
    return engine::Bounds{{c.x, c.y, 0}, {r.width / 2, r.height / 2, 0}};
}

engine::Bounds SpriteBoxAt(const engine::SpriteRenderer* sr, engine::Vector3 at, float grow) {
    engine::Bounds b;
    if (sr && sr->sprite) b = sr->sprite->bounds();
    b.center = {at.x, at.y, 0};
    // Extents are half sizes, so a grow of 1 adds 0.5 on each side.
    b.extents = {b.extents.x + grow / 2, b.extents.y + grow / 2, 0};
    return b;
}

}  // namespace level_view
