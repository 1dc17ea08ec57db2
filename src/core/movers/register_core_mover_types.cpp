/*
 * Describes the mover components to the type registry, so that their fields and some methods can
 * be reached by name. The public function first registers the render types, then passes the one
 * shared registry to two local helpers, one for the self-driven movers and one for the followers.
 * A field or method added to a mover has no entry until it is listed here.
 */
#include "core/movers/register_core_mover_types.h"

#include "core/movers/go_to_object_xy.h"
#include "core/movers/orbit.h"
#include "core/movers/sin_x.h"
#include "core/movers/sin_y.h"
#include "core/movers/snap_to_grid.h"
#include "core/movers/stay_on_object_xy.h"
#include "engine/object/type_registry.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Only settings are listed. `initial` in both sine movers is public but left out, since Start
// overwrites it from the transform. The same goes for the last and current wave values in SinY.
void RegisterSines(engine::TypeRegistry& r) {
    using X = SinX;
    r.Register<X>("SinX")
        .FZ_FIELD(X, pause)
        .FZ_FIELD(X, amplitude)
        .FZ_FIELD(X, frequency)
        .FZ_FIELD(X, sinTime)
        .FZ_FIELD(X, useUnscaledTime)
        .FZ_FIELD(X, initalPauseBeforeStarting)
        .FZ_FIELD(X, shutoffAfter)
        .FZ_FIELD(X, moveByDifference)
        .FZ_FIELD(X, moveEnemyByDiff);

    using Y = SinY;
    r.Register<Y>("SinY")
        .FZ_FIELD(Y, pause)
        .FZ_FIELD(Y, amplitude)
        .FZ_FIELD(Y, frequency)
        .FZ_FIELD(Y, sinTime)
        .FZ_FIELD(Y, useUnscaledTime)
        .FZ_FIELD(Y, moveByDifference)
        .FZ_FIELD(Y, moveEnemyByDiff)
        .FZ_FIELD(Y, moveByDiffX)
        .FZ_FIELD(Y, actiaveAfterTime);

    // The orbit's centre is private and taken in Start, so speed and radius are its whole setup.
    r.Register<Orbit>("Orbit").FZ_FIELD(Orbit, speed).FZ_FIELD(Orbit, radius);

    using S = SnapToGrid;
    // The operation's name is a separate string, so renaming the method does not change the name
    // it is registered under.
    r.Register<S>("SnapToGrid")
        .FZ_FIELD(S, snapTo)
        .FZ_FIELD(S, continuousSnap)
        .Op("SnapPositionToGrid", &S::SnapPositionToGrid);
}

// Both followers share the target fields and flags, but each type needs its own entries. Their
// step method is registered as an operation under the same name, "Position".
void RegisterFollowers(engine::TypeRegistry& r) {
    using G = GoToObjectXY;
    r.Register<G>("GoToObjectXY")
        .FZ_FIELD(G, attachTo)
        .FZ_FIELD(G, gameCamera)
        .FZ_FIELD(G, player)
        .FZ_FIELD(G, cursor)
        .FZ_FIELD(G, offset)
        .FZ_FIELD(G, onlySetX)
        .FZ_FIELD(G, onlySetY)
        .FZ_FIELD(G, time)
        .FZ_FIELD(G, timeDecay)
        .FZ_FIELD(G, timeDecayRate)
        .FZ_FIELD(G, useSnesModeOffset)
        .FZ_FIELD(G, snesModeOffset)
        .FZ_FIELD(G, linear)
        .Op("Position", &G::Position);

    using S = StayOnObjectXY;
    r.Register<S>("StayOnObjectXY")
        .FZ_FIELD(S, attachTo)
        .FZ_FIELD(S, gameCamera)
        .FZ_FIELD(S, player)
        .FZ_FIELD(S, cursor)
        .FZ_FIELD(S, offset)
        .FZ_FIELD(S, zeroZ)
        .FZ_FIELD(S, spriteObject)
        .FZ_FIELD(S, attachToCursor)
        .FZ_FIELD(S, onlySetX)
        .FZ_FIELD(S, onlySetY)
        .Op("Position", &S::Position)
        .Op("CursorSpriteRendererBehavior", &S::CursorSpriteRendererBehavior);
}

}  // namespace

void RegisterCoreMoverTypes() {
    // The marker's sprite renderer is a field type of its own library.
    engine::RegisterRenderTypes();
    // Registering again replaces the same declarations, so repeated calls change nothing.
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // The two helpers register different types, so their order does not matter.
    RegisterSines(r);
    RegisterFollowers(r);
}
