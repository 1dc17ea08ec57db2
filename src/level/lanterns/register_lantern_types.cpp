/*
 * Enters the lantern types in the type registry by name, each with its base where one is given and
 * the fields and operations to be reached from outside. RegisterLanternTypes is the way in and
 * runs the two halves. Values that a type's Start works out, such as gravity or startingX, are
 * left out.
 */
#include "level/lanterns/register_lantern_types.h"

#include <string>

#include "core/cursor/button.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "level/lanterns/ghost_lanturn.h"
#include "level/lanterns/ghost_lanturn_obj.h"
#include "level/lanterns/lantern_platforms.h"
#include "level/lanterns/lantern_rules.h"
#include "level/lanterns/lantern_spawns.h"
#include "level/lanterns/nimbus_platform.h"
#include "level/ropes/rope_attached.h"
#include "player/movement/controller_2d.h"
#include "tools/placing/cursor_object.h"

namespace {

void RegisterLanterns(engine::TypeRegistry& r) {
    using L = GhostLanturn;
    r.Register<L>("GhostLanturn")
        .FZ_FIELD(L, goalPos)
        .FZ_FIELD(L, drag)
        .FZ_FIELD(L, mouseGrabOffset)
        .FZ_FIELD(L, over)
        .FZ_FIELD(L, held)
        .FZ_FIELD(L, grabSound)
        .FZ_FIELD(L, dropSound)
        .FZ_FIELD(L, noRelativeScreenMoveCursorMode)
        .FZ_FIELD(L, rope)
        .Op("HoverExit", &L::HoverExit)
        .Op("Release", &L::Release);

    using O = GhostLanturnObj;
    // velocity can be set here but gravity can't: Start works it out from the hero's gravity and
    // gravMod.
    r.Register<O, Controller2D>("GhostLanturnObj")
        .FZ_FIELD(O, gravMod)
        .FZ_FIELD(O, velocity)
        .FZ_FIELD(O, doesntCollideWhenHeld)
        .FZ_FIELD(O, useJointSway)
        .FZ_FIELD(O, lanturnObj);

    r.Register<GhostLight>("GhostLight");
    r.Register<HoldOnlyOneLanturn>("HoldOnlyOneLanturn").FZ_FIELD(HoldOnlyOneLanturn, holding);

    using G = GiveLanturnOnSecondChance;
    // Setting recalcSpawnPoints makes the next Update read the points again and switch it back
    // off.
    r.Register<G>("GiveLanturnOnSecondChance")
        .FZ_FIELD(G, secondChanceLanturn)
        .FZ_FIELD(G, minLanternPlayerDist)
        .FZ_FIELD(G, recalcSpawnPoints);

    using F = GrabFlyingLanturn;
    r.Register<F, Button>("GrabFlyingLanturn")
        .FZ_FIELD(F, lanturn)
        .FZ_FIELD(F, feathers)
        .FZ_FIELD(F, flickerTime);
}

// Gives no message for a good value and the reason for refusal otherwise. 0 is refused, as
// TiltDegrees divides by maxDist; so is NaN, since it fails the comparison.
std::string PositiveReach(const float& maxDist) {
    if (maxDist > 0) return {};
    return "maxDist must be above 0 (the buoy leans by its share of it), not " +
           std::to_string(maxDist);
}

void RegisterPlatforms(engine::TypeRegistry& r) {
    using P = GhostLanturnPlatform;
    r.Register<P, PlatformController>("GhostLanturnPlatform")
        .FZ_FIELD(P, gravMod)
        .FZ_FIELD(P, grav);

    using C = ConstructionPlatform;
    // The base given is PlatformController, not RailDragPlatform, which has no entry here, so the
    // fields shared through it are listed for this type and again for the buoy.
    r.Register<C, PlatformController>("ConstructionPlatform")
        .FZ_FIELD(C, maxDist)
        .FZ_FIELD(C, moveTick)
        .FZ_FIELD(C, startingAnchorOffset)
        .FZ_FIELD(C, tickTime)
        .FZ_FIELD(C, line);

    using B = Buoy;
    r.Register<B, PlatformController>("Buoy")
        .Field("maxDist", &B::maxDist, PositiveReach)
        .FZ_FIELD(B, startingAnchorOffset)
        .FZ_FIELD(B, buoyArt);

    using Bell = BuoyBell;
    // Ding and Dong can be called by name; BuoyBell's own Update plays the clip but calls neither.
    r.Register<Bell>("BuoyBell")
        .FZ_FIELD(Bell, bellClip)
        .FZ_FIELD(Bell, ding)
        .FZ_FIELD(Bell, dong)
        .FZ_FIELD(Bell, platform)
        .Op("Ding", &Bell::Ding)
        .Op("Dong", &Bell::Dong);

    using N = NimbusPlatform;
    // evaporateTimer isn't listed because Start fills it. Die called by name takes the same path
    // as evaporating, so a living rider still gets the push.
    r.Register<N, PlatformController>("NimbusPlatform")
        .FZ_FIELD(N, ride)
        .FZ_FIELD(N, moveSound)
        .FZ_FIELD(N, soundRate)
        .FZ_FIELD(N, dieSound)
        .FZ_FIELD(N, rideOffset)
        .FZ_FIELD(N, enterParticle)
        .FZ_FIELD(N, exitParticle)
        .FZ_FIELD(N, dieParticle)
        .FZ_FIELD(N, drainParticle)
        .FZ_FIELD(N, minScale)
        .FZ_FIELD(N, evaporateTime)
        .Op("Die", &N::Die);
}

}  // namespace

void RegisterLanternTypes(engine::TypeRegistry& r) {
    RegisterLanterns(r);
    RegisterPlatforms(r);
}
