/*
 * Registers the four cover types under their class names with the fields listed here, leaving out
 * references and flags that the code fills in itself, such as gm, sr and playerOnSurface.
 */
#include "level/covers/register_cover_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/covers/ground_cover.h"

void RegisterCoverTypes(engine::TypeRegistry& r) {
    using C = DropletGroundCover;
    r.Register<C>("DropletGroundCover")
        .FZ_FIELD(C, collisionMask)
        .FZ_FIELD(C, parent)
        .FZ_FIELD(C, playerCollisionMask)
        .FZ_FIELD(C, flat)
        .FZ_FIELD(C, angle18)
        .FZ_FIELD(C, angle27)
        .FZ_FIELD(C, angle45)
        .FZ_FIELD(C, anglePlusOrMinus)
        .FZ_FIELD(C, slopeAngle)
        .FZ_FIELD(C, slopeDir)
        .FZ_FIELD(C, pixelsOffset)
        .FZ_FIELD(C, appearDelay);
    // The second template argument names the base; ice and tar declare no fields of their own, so
    // nothing is chained.
    r.Register<IceGroundCover, C>("IceGroundCover");
    r.Register<TarGroundCover, C>("TarGroundCover");
    using H = HoneyGroundCover;
    r.Register<H, C>("HoneyGroundCover")
        .FZ_FIELD(H, honeyDroplet)
        .FZ_FIELD(H, rate)
        .FZ_FIELD(H, chance)
        .FZ_FIELD(H, timer)
        .FZ_FIELD(H, honeyWalkA)
        .FZ_FIELD(H, honeyWalkB);
}
