/*
 * Makes the two rotating-level components known to the type registry under their class names,
 * listing for each the members that can be reached by field name. State that is missing from these
 * lists is built up by the components themselves while the level runs.
 */
#include "level/rotating/register_rotating_types.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/tilemap_collider_2d.h"
#include "level/rotating/rotating_level_manager.h"
#include "level/rotating/rotating_level_point.h"
#include "player/hero/player.h"

void RegisterRotatingTypes(engine::TypeRegistry& r) {
    using M = RotatingLevelManager;
    // The static Instance is not a field here; Awake claims it and OnDestroy gives it up.
    r.Register<M>("RotatingLevelManager")
        .FZ_FIELD(M, rotationContainer)
        .FZ_FIELD(M, containerSet);

    using P = RotatingLevelPoint;
    // rotTime is a PositiveFloat, so its FieldTraits refuse a value of 0 or less on reading, which
    // TurnStep relies on when it divides by it. phase_ and wait_ are left out, so a point starts
    // in Idle.
    r.Register<P>("RotatingLevelPoint")
        .FZ_FIELD(P, tileParent)
        .FZ_FIELD(P, rotDir)
        .FZ_FIELD(P, rotTime)
        .FZ_FIELD(P, rotating)
        .FZ_FIELD(P, rotBasedOnPlayerFacing)
        .FZ_FIELD(P, reverseRot)
        .FZ_FIELD(P, preRotateDelay)
        .FZ_FIELD(P, addToPlayerYVelocity)
        .FZ_FIELD(P, tilemapCollider)
        .FZ_FIELD(P, rotGoal)
        .FZ_FIELD(P, rotStart)
        .FZ_FIELD(P, timer)
        .FZ_FIELD(P, interractClip)
        .FZ_FIELD(P, finishClip)
        .FZ_FIELD(P, idleClip)
        .FZ_FIELD(P, playerClip)
        .FZ_FIELD(P, soundSlot)
        .FZ_FIELD(P, rotationSound)
        .FZ_FIELD(P, rotationCompleteSound)
        .FZ_FIELD(P, playerGravitateVelocity)
        .FZ_FIELD(P, playerGravitateTime)
        .FZ_FIELD(P, originalPos)
        .FZ_FIELD(P, player)
        .FZ_FIELD(P, am)
        .FZ_FIELD(P, gm)
        .FZ_FIELD(P, anim);
}
