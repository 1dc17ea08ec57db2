/*
 * Keeps the tracked object between two wall pieces by moving `other` to whichever side of
 * `current` it is on. `Update` works with the tracker chosen at the end of the previous one, and
 * `Start` picks the first.
 */
#include "bosses/shaft/infinite_vertical_scroll_walls.h"

#include <cmath>
#include <utility>

#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "player/hero/player.h"

void InfiniteVerticalScrollWalls::Start() {
    player = Player::Instance.get();
    if (GameManager* g = GameManager::Instance.get()) cam = g->cam.get();
    ChooseTracker();
    current = wallsA;
    other = wallsB;
}

void InfiniteVerticalScrollWalls::ChooseTracker() {
    Player* hero = player.get();
    GameCamera* c = cam.get();
    // The hero is tracked until he is 5 units or more below the camera.
    if (hero && (!c || hero->transform().position().y > c->transform().position().y - 5))
        tracker = &hero->gameObject();
    else if (c)
        tracker = &c->gameObject();
}

void InfiniteVerticalScrollWalls::Update() {
    engine::GameObject* t = tracker.get();
    engine::GameObject* cur = current.get();
    engine::GameObject* oth = other.get();
    if (t && cur && oth) {
        const float cy = cur->transform().position().y;
        const float d = t->transform().position().y - cy;
        engine::Vector3 op = oth->transform().position();
        // With a height of 16, `current` at 0 and `other` at -16, a tracker at 3 sends `other` up
        // to 16.
        if (d > 0 && op.y < cy) oth->transform().SetPosition({op.x, op.y + 2 * wallHeight, op.z});
        if (d < 0 && op.y > cy) oth->transform().SetPosition({op.x, op.y - 2 * wallHeight, op.z});
        // Beyond half a height `other` is the nearer piece, so the two swap roles.
        if (std::fabs(d) > wallHeight * 0.5f) std::swap(current, other);
    }
    ChooseTracker();
}
