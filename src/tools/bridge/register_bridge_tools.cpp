/*
 * Tells the type registry about the bridge, saw and scissors classes, each under a string name
 * with chosen fields and, for two of them, a callable operation. Values that the classes work out
 * while running are left off these lists, so a new field that has to be reachable by name needs
 * its own entry here.
 */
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
        .FZ_FIELD(B, groundLayers)
        .FZ_FIELD(B, firstStake)
        .FZ_FIELD(B, bridgeLog)
        .FZ_FIELD(B, logSpacing)
        .Op("DismantleLogs", &B::DismantleLogs);
    using L = BridgeLog;
    r.Register<L>("BridgeLog")
        .FZ_FIELD(L, bridgeFall)
        .FZ_FIELD(L, poofParticle)
        .FZ_FIELD(L, logNum)
        .FZ_FIELD(L, buildSound)
        .FZ_FIELD(L, usedUnscaledTime)
        .FZ_FIELD(L, appearSpacing)
        .FZ_FIELD(L, maxDown)
        .FZ_FIELD(L, pixWidthRange)
        .Op("BridgeCut", &L::BridgeCut);
    using P = PlaceBridge;
    // The bridge reference is not listed because BuildBridge looks it up on the object at start
    // and overwrites it.
    r.Register<P>("PlaceBridge")
        .FZ_FIELD(P, steakOne)
        .FZ_FIELD(P, steakTwo)
        .FZ_FIELD(P, bridgePrefab);

    using S = SawCO;
    r.Register<S, CursorObject>("SawCO")
        .FZ_FIELD(S, woodLayer)
        .FZ_FIELD(S, cutEndPoint);
    using C = ScissorsCO;
    r.Register<C, CursorObject>("ScissorsCO")
        .FZ_FIELD(C, targetDestroyColor)
        .FZ_FIELD(C, normal)
        .FZ_FIELD(C, cut)
        .FZ_FIELD(C, wide)
        .FZ_FIELD(C, cutBridgeSound)
        .FZ_FIELD(C, snipSound);
}
