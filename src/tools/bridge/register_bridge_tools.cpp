#include "tools/bridge/register_bridge_tools.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "tools/bridge/bridge_co.h"
#include "tools/bridge/bridge_log.h"
#include "tools/bridge/place_bridge.h"
#include "tools/cutting/saw_co.h"
#include "tools/cutting/scissors_co.h"

void RegisterBridgeAndCuttingTools(engine::TypeRegistry& r) {
    using B = BridgeCO;
    r.Register<B, CursorObject>("BridgeCO")
        .Field("groundLayers", &B::groundLayers)
        .Field("firstStake", &B::firstStake)
        .Field("bridgeLog", &B::bridgeLog)
        .Field("logSpacing", &B::logSpacing)
        .Op("DismantleLogs", &B::DismantleLogs);
    using L = BridgeLog;
    r.Register<L>("BridgeLog")
        .Field("bridgeFall", &L::bridgeFall)
        .Field("poofParticle", &L::poofParticle)
        .Field("logNum", &L::logNum)
        .Field("buildSound", &L::buildSound)
        .Field("usedUnscaledTime", &L::usedUnscaledTime)
        .Field("appearSpacing", &L::appearSpacing)
        .Field("maxDown", &L::maxDown)
        .Field("pixWidthRange", &L::pixWidthRange)
        .Op("BridgeCut", &L::BridgeCut);
    using P = PlaceBridge;
    r.Register<P>("PlaceBridge")
        .Field("steakOne", &P::steakOne)
        .Field("steakTwo", &P::steakTwo)
        .Field("bridgePrefab", &P::bridgePrefab);

    using S = SawCO;
    r.Register<S, CursorObject>("SawCO")
        .Field("woodLayer", &S::woodLayer)
        .Field("cutEndPoint", &S::cutEndPoint);
    using C = ScissorsCO;
    r.Register<C, CursorObject>("ScissorsCO")
        .Field("targetDestroyColor", &C::targetDestroyColor)
        .Field("normal", &C::normal)
        .Field("cut", &C::cut)
        .Field("wide", &C::wide)
        .Field("cutBridgeSound", &C::cutBridgeSound)
        .Field("snipSound", &C::snipSound);
}
