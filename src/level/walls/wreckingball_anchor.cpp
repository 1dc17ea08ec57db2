/*
 * Start detaches the anchor and puts it at the pivot worked out from the block's position; Update
 * then watches the enemy and raises the block's `turnedOff` flag, which is not lowered again here.
 */
#include "level/walls/wreckingball_anchor.h"

#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "level/walls/swinging_block.h"

void EnemyWreckingballAnchor::Start() {
    SwingingBlock* block = swingingBlock.get();
    transform().SetParent(nullptr, true);
    if (!block) return;
    // Holds only while the block is still where it was authored, because the offset is measured
    // from that position.
    engine::Vector2 pivot = engine::Vector2(block->transform().position()) +
                            block->OffsetCenterBasedOnStartingPos();
    transform().SetPosition({pivot.x, pivot.y, 0});
}

void EnemyWreckingballAnchor::Update() {
    SwingingBlock* block = swingingBlock.get();
    Enemy* e = enemy.get();
    // An enemy already removed (a chili smash takes it without a death) leaves the ball swinging.
    if (!block || !e || e->destroyRequested() || e->gameObject().destroyRequested()) return;
    if (e->dead) block->turnedOff = true;
}

void RegisterWreckingballTypes(engine::TypeRegistry& r) {
    using A = EnemyWreckingballAnchor;
    r.Register<A>("EnemyWreckingballAnchor").FZ_FIELD(A, swingingBlock).FZ_FIELD(A, enemy);
}
