/*
 * Enters the log, the vine and the log cutting shape in the type registry under string names.
 * Mostly this exposes their sprites and effect objects, along with a few state fields and one
 * callable method. References that the classes look up for themselves while running are not
 * listed.
 */
#include "level/cutting/register_cutting_types.h"

#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "level/cutting/cutable_log.h"
#include "level/cutting/log_cutting_shape.h"
#include "level/cutting/vine.h"

void RegisterCuttingCells(engine::TypeRegistry& r) {
    using L = CutableLog;
    // The eight neighbours come from GetNeighbors, and col and sr from Awake, so none of them
    // appears here. A new sprite field in CutableLog needs its own line to be reachable by name.
    r.Register<L>("CutableLog")
        .FZ_FIELD(L, updateVines)
        .FZ_FIELD(L, snipParticle)
        .FZ_FIELD(L, surrounded)
        .FZ_FIELD(L, aboveAngledPeak)
        .FZ_FIELD(L, aboveAngledMiddle)
        .FZ_FIELD(L, aboveAngledStart)
        .FZ_FIELD(L, belowAngledPeak)
        .FZ_FIELD(L, belowAngledMiddle)
        .FZ_FIELD(L, belowAngledStart)
        .FZ_FIELD(L, LeftSide)
        .FZ_FIELD(L, RightSide)
        .FZ_FIELD(L, TopLeftCorner)
        .FZ_FIELD(L, TopMiddle)
        .FZ_FIELD(L, TopRightCorner)
        .FZ_FIELD(L, BottomMiddle)
        .FZ_FIELD(L, BottomLeftCorner)
        .FZ_FIELD(L, BottomRightCorner)
        .FZ_FIELD(L, flagForUpdate)
        .Op("FlagForUpdate", &L::FlagForUpdate);
    using V = Vine;
    // The four surrounded variants are separate fields, and SpriteFor puts them in the order A to
    // D. As with the log, neighbours, renderer and collider are found at run time.
    r.Register<V>("Vine")
        .FZ_FIELD(V, snipParticle)
        .FZ_FIELD(V, surrounded_A)
        .FZ_FIELD(V, surrounded_B)
        .FZ_FIELD(V, surrounded_C)
        .FZ_FIELD(V, surrounded_D)
        .FZ_FIELD(V, LeftOpen)
        .FZ_FIELD(V, TopOpen)
        .FZ_FIELD(V, BottomOpen)
        .FZ_FIELD(V, RightOpen)
        .FZ_FIELD(V, RightTopConnected)
        .FZ_FIELD(V, RightBottomConnected)
        .FZ_FIELD(V, TopBottomConnected)
        .FZ_FIELD(V, LeftRightConnected)
        .FZ_FIELD(V, LeftTopConnected)
        .FZ_FIELD(V, LeftBottomConnected)
        .FZ_FIELD(V, BottomConnected)
        .FZ_FIELD(V, TopConnected)
        .FZ_FIELD(V, RightConnected)
        .FZ_FIELD(V, LeftConnected)
        .FZ_FIELD(V, noConnected);
    // The corner objects are handed over through UpdateCutPoint, so cut is the one field listed.
    r.Register<LogCuttingShape>("LogCuttingShape").FZ_FIELD(LogCuttingShape, cut);
}
