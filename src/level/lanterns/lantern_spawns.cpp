/*
 * Makes lanterns from a source object, on the hero's change of state or on a click. The spawner
 * gathers its points in Start, watches the hero in Update and lets ChoosePoint pick where
 * MakeLanturn puts the copy. The flying lantern builds on its Button base, flickering in Update
 * and replacing itself in MouseDown.
 */
#include "level/lanterns/lantern_spawns.h"

#include "core/cursor/game_cursor.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/placing/block_place_controller.h"

using engine::Vector2;
using engine::Vector3;

namespace lantern_spawn {

int ChoosePoint(const std::vector<Vector2>& points, float heroX, float minDist) {
    size_t best = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Until best lies ahead it moves along with i, which leaves the last point when none does.
        // With heroX 3, minDist 1 and points at 0, 9, 6 and 2, best goes to the 9, then to the 6,
        // and index 2 is returned.
        if (points[best].x <= heroX + minDist) best = i;
        if (points[i].x > heroX + minDist && points[i].x < points[best].x) best = i;
    }
    return static_cast<int>(best);
}

}  // namespace lantern_spawn

namespace {

void AddActiveDescendants(const engine::Transform& t, std::vector<Vector2>& out) {
    for (const engine::Transform* child : t.children()) {
        // An inactive child takes its whole subtree out of the list.
        if (!child->gameObject().activeSelf()) continue;
        out.emplace_back(child->position());
        AddActiveDescendants(*child, out);
    }
}

}  // namespace

void GiveLanturnOnSecondChance::Start() {
    player = Player::Instance.get();
    gm = GameManager::Instance.get();
    ReadSpawnPoints();
}

void GiveLanturnOnSecondChance::ReadSpawnPoints() {
    spawnPoints.clear();
    // The points are positions copied at this moment; if they move later, set recalcSpawnPoints to
    // read them again.
    spawnPoints.emplace_back(transform().position());
    AddActiveDescendants(transform(), spawnPoints);
}

void GiveLanturnOnSecondChance::Update() {
    if (recalcSpawnPoints) {
        ReadSpawnPoints();
        recalcSpawnPoints = false;
    }
    if (!player) player = Player::Instance.get();
    Player* hero = player.get();
    if (!hero) return;
    if (hero->state == "easyBubble") {
        if (!alreadyMadeLanturn) {
            MakeLanturn();
            // Set even when MakeLanturn had nothing to copy, so there is no second try until the
            // hero has left the state.
            alreadyMadeLanturn = true;
        }
    } else {
        alreadyMadeLanturn = false;
    }
}

void GiveLanturnOnSecondChance::MakeLanturn() {
    engine::GameObject* source = secondChanceLanturn.get();
    Player* hero = player.get();
    if (!source || !hero || spawnPoints.empty()) return;
    const int i =
        lantern_spawn::ChoosePoint(spawnPoints, hero->transform().position().x, minLanternPlayerDist);
    const Vector2 at = spawnPoints[static_cast<size_t>(i)];
    engine::Instantiate(*source, Vector3{at.x, at.y, 0});
}

void GrabFlyingLanturn::Start() {
    Button::Start();
    if (LevelData* level = LevelData::Instance.get())
        bpc = level->GetComponent<BlockPlaceController>();
}

void GrabFlyingLanturn::Update() {
    Button::Update();
    flickerTime -= engine::Time::deltaTime;
    engine::SpriteRenderer* renderer = sr.get();
    if (!renderer) return;
    // The toggling can end on a hidden frame, so the renderer is switched on again once the time
    // is up.
    if (flickerTime > 0)
        renderer->SetEnabled(!renderer->enabled());
    else if (!renderer->enabled())
        renderer->SetEnabled(true);
}

void GrabFlyingLanturn::MouseOver() {
    Button::MouseOver();
    if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(true);
    if (changeCursor)
        if (GameCursor* c = GameCursor::Instance.get()) c->SetCursorHand("openHand");
}

void GrabFlyingLanturn::MouseOut() {
    Button::MouseOut();
    if (BlockPlaceController* placer = bpc.get()) placer->HideShowPreview(false);
}

void GrabFlyingLanturn::MouseDown() {
    GameCursor* c = GameCursor::Instance.get();
    // Without a cursor object the new lantern appears where the flying one is.
    const Vector2 at = c ? c->adjustedPos : Vector2(transform().position());
    if (engine::GameObject* source = lanturn.get())
        engine::Instantiate(*source, Vector3{at.x, at.y, 0});
    if (engine::GameObject* puff = feathers.get())
        engine::Instantiate(*puff, Vector3{at.x, at.y + 0.4f, 0});
    engine::Destroy(&gameObject());
}
