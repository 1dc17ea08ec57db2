#include "level/cutting/register_cutting_types.h"

#include "engine/object/type_registry.h"
#include "engine/render/sprite.h"
#include "level/cutting/cutable_log.h"
#include "level/cutting/log_cutting_shape.h"
#include "level/cutting/vine.h"

void RegisterCuttingCells(engine::TypeRegistry& r) {
    using L = CutableLog;
    r.Register<L>("CutableLog")
        .Field("updateVines", &L::updateVines)
        .Field("snipParticle", &L::snipParticle)
        .Field("surrounded", &L::surrounded)
        .Field("aboveAngledPeak", &L::aboveAngledPeak)
        .Field("aboveAngledMiddle", &L::aboveAngledMiddle)
        .Field("aboveAngledStart", &L::aboveAngledStart)
        .Field("belowAngledPeak", &L::belowAngledPeak)
        .Field("belowAngledMiddle", &L::belowAngledMiddle)
        .Field("belowAngledStart", &L::belowAngledStart)
        .Field("LeftSide", &L::LeftSide)
        .Field("RightSide", &L::RightSide)
        .Field("TopLeftCorner", &L::TopLeftCorner)
        .Field("TopMiddle", &L::TopMiddle)
        .Field("TopRightCorner", &L::TopRightCorner)
        .Field("BottomMiddle", &L::BottomMiddle)
        .Field("BottomLeftCorner", &L::BottomLeftCorner)
        .Field("BottomRightCorner", &L::BottomRightCorner)
        .Field("flagForUpdate", &L::flagForUpdate)
        .Op("FlagForUpdate", &L::FlagForUpdate);
    using V = Vine;
    r.Register<V>("Vine")
        .Field("snipParticle", &V::snipParticle)
        .Field("surrounded_A", &V::surrounded_A)
        .Field("surrounded_B", &V::surrounded_B)
        .Field("surrounded_C", &V::surrounded_C)
        .Field("surrounded_D", &V::surrounded_D)
        .Field("LeftOpen", &V::LeftOpen)
        .Field("TopOpen", &V::TopOpen)
        .Field("BottomOpen", &V::BottomOpen)
        .Field("RightOpen", &V::RightOpen)
        .Field("RightTopConnected", &V::RightTopConnected)
        .Field("RightBottomConnected", &V::RightBottomConnected)
        .Field("TopBottomConnected", &V::TopBottomConnected)
        .Field("LeftRightConnected", &V::LeftRightConnected)
        .Field("LeftTopConnected", &V::LeftTopConnected)
        .Field("LeftBottomConnected", &V::LeftBottomConnected)
        .Field("BottomConnected", &V::BottomConnected)
        .Field("TopConnected", &V::TopConnected)
        .Field("RightConnected", &V::RightConnected)
        .Field("LeftConnected", &V::LeftConnected)
        .Field("noConnected", &V::noConnected);
    r.Register<LogCuttingShape>("LogCuttingShape").Field("cut", &LogCuttingShape::cut);
}
