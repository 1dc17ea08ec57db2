/*
 * Registers four platform types under their level names, each with PlatformController as its base.
 * The field lists cover running state, such as timers and flags, as well as the settings.
 */
#include "level/walls/register_wall_types.h"

#include "core/camera/game_camera.h"
#include "engine/anim/animator.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "level/buttons/controller_button.h"
#include "level/walls/raisable_wall.h"
#include "level/walls/star_crusher.h"
#include "level/walls/swinging_block.h"

// A field added to one of these classes needs a line of its own here to be registered. Members
// they use but do not declare, such as `centerPt`, are left out of the lists.
void RegisterWallTypes(engine::TypeRegistry& r) {
    using W = RaisableWall;
    r.Register<W, PlatformController>("RaisableWall")
        .FZ_FIELD(W, buttons)
        .FZ_FIELD(W, moveToMax)
        .FZ_FIELD(W, onSpeed)
        .FZ_FIELD(W, offSpeed)
        .FZ_FIELD(W, animatedDecorations)
        .FZ_FIELD(W, statingPos)
        .FZ_FIELD(W, on)
        .FZ_FIELD(W, startingPercentBetweenWaypoints)
        .FZ_FIELD(W, container)
        .FZ_FIELD(W, wasOn)
        .FZ_FIELD(W, arrived)
        .FZ_FIELD(W, playerWasAirborne)
        .FZ_FIELD(W, playerStandingOn);

    using S = SwingingBlock;
    // `kMaxLinks` is a constant shared by the whole class, not a field of a block, so it is not
    // listed.
    r.Register<S, PlatformController>("SwingingBlock")
        .FZ_FIELD(S, angle)
        .FZ_FIELD(S, swingRadius)
        .FZ_FIELD(S, swingTime)
        .FZ_FIELD(S, swingTimer)
        .FZ_FIELD(S, swingPercent)
        .FZ_FIELD(S, backswing)
        .FZ_FIELD(S, swingAngle)
        .FZ_FIELD(S, connectionPt)
        .FZ_FIELD(S, linkOffset)
        .FZ_FIELD(S, chainLink)
        .FZ_FIELD(S, distToLink)
        .FZ_FIELD(S, linkLayer)
        .FZ_FIELD(S, links)
        .FZ_FIELD(S, button)
        .FZ_FIELD(S, toggledOn)
        .FZ_FIELD(S, turnedOff);

    using C = StarCrusher;
    r.Register<C, PlatformController>("StarCrusher")
        .FZ_FIELD(C, debug)
        .FZ_FIELD(C, blastDoorMode)
        .FZ_FIELD(C, playerStartingXSign)
        .FZ_FIELD(C, downPt)
        .FZ_FIELD(C, cam);

    // No fields follow because this type adds none to its base.
    r.Register<BeetlePlatform, PlatformController>("BeetlePlatform");
}
