/*
 * Registers the ladder's settings with the type registry. The scanned floors, the goal and the
 * running cooldown are left out, being worked out as the ladder runs.
 */
#include "level/ladders/register_ladder_types.h"

#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "level/ladders/ladder.h"

void RegisterLadderTypes(engine::TypeRegistry& r) {
    using L = Ladder;
    r.Register<L>("Ladder")
        .FZ_FIELD(L, floorLayers)
        .FZ_FIELD(L, ladderHeight)
        .FZ_FIELD(L, addedSpeed)
        .FZ_FIELD(L, ladderExtend)
        .FZ_FIELD(L, recalcFloors)
        .FZ_FIELD(L, topFloorCollider)
        .FZ_FIELD(L, cooldown);
}
