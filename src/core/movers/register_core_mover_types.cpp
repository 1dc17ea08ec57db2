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

void RegisterSines(engine::TypeRegistry& r) {
    using X = SinX;
    r.Register<X>("SinX")
        .Field("pause", &X::pause)
        .Field("amplitude", &X::amplitude)
        .Field("frequency", &X::frequency)
        .Field("sinTime", &X::sinTime)
        .Field("useUnscaledTime", &X::useUnscaledTime)
        .Field("initalPauseBeforeStarting", &X::initalPauseBeforeStarting)
        .Field("shutoffAfter", &X::shutoffAfter)
        .Field("moveByDifference", &X::moveByDifference)
        .Field("moveEnemyByDiff", &X::moveEnemyByDiff);

    using Y = SinY;
    r.Register<Y>("SinY")
        .Field("pause", &Y::pause)
        .Field("amplitude", &Y::amplitude)
        .Field("frequency", &Y::frequency)
        .Field("sinTime", &Y::sinTime)
        .Field("useUnscaledTime", &Y::useUnscaledTime)
        .Field("moveByDifference", &Y::moveByDifference)
        .Field("moveEnemyByDiff", &Y::moveEnemyByDiff)
        .Field("moveByDiffX", &Y::moveByDiffX)
        .Field("actiaveAfterTime", &Y::actiaveAfterTime);

    r.Register<Orbit>("Orbit").Field("speed", &Orbit::speed).Field("radius", &Orbit::radius);

    using S = SnapToGrid;
    r.Register<S>("SnapToGrid")
        .Field("snapTo", &S::snapTo)
        .Field("continuousSnap", &S::continuousSnap)
        .Op("SnapPositionToGrid", &S::SnapPositionToGrid);
}

void RegisterFollowers(engine::TypeRegistry& r) {
    using G = GoToObjectXY;
    r.Register<G>("GoToObjectXY")
        .Field("attachTo", &G::attachTo)
        .Field("gameCamera", &G::gameCamera)
        .Field("player", &G::player)
        .Field("cursor", &G::cursor)
        .Field("offset", &G::offset)
        .Field("onlySetX", &G::onlySetX)
        .Field("onlySetY", &G::onlySetY)
        .Field("time", &G::time)
        .Field("timeDecay", &G::timeDecay)
        .Field("timeDecayRate", &G::timeDecayRate)
        .Field("useSnesModeOffset", &G::useSnesModeOffset)
        .Field("snesModeOffset", &G::snesModeOffset)
        .Field("linear", &G::linear)
        .Op("Position", &G::Position);

    using S = StayOnObjectXY;
    r.Register<S>("StayOnObjectXY")
        .Field("attachTo", &S::attachTo)
        .Field("gameCamera", &S::gameCamera)
        .Field("player", &S::player)
        .Field("cursor", &S::cursor)
        .Field("offset", &S::offset)
        .Field("zeroZ", &S::zeroZ)
        .Field("spriteObject", &S::spriteObject)
        .Field("attachToCursor", &S::attachToCursor)
        .Field("onlySetX", &S::onlySetX)
        .Field("onlySetY", &S::onlySetY)
        .Op("Position", &S::Position)
        .Op("CursorSpriteRendererBehavior", &S::CursorSpriteRendererBehavior);
}

}  // namespace

void RegisterCoreMoverTypes() {
    // The marker's sprite renderer is a field type of its own library.
    engine::RegisterRenderTypes();
    // Registering again replaces the same declarations, so repeated calls change nothing.
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterSines(r);
    RegisterFollowers(r);
}
