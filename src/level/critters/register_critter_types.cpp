/*
 * Enters the two caterpillar classes, the butterfly and the hit box in the type registry, each
 * under a string name with the fields that can be reached through it. Each chain of FZ_FIELD calls
 * adds to the entry that Register has just opened. The segment goes in before the head, whose
 * entry refers to it.
 */
#include "level/critters/register_critter_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/object/type_registry.h"
#include "level/critters/butterfly.h"
#include "level/critters/caterpillar_head.h"
#include "level/critters/caterpillar_segment.h"
#include "level/critters/timed_hitbox.h"

void RegisterCritterTypes(engine::TypeRegistry& r) {
    using S = CaterpillarSegement;
    r.Register<S>("CaterpillarSegement")
        .FZ_FIELD(S, debug)
        .FZ_FIELD(S, follow)
        .FZ_FIELD(S, head)
        .FZ_FIELD(S, facing)
        .FZ_FIELD(S, lastFacing)
        .FZ_FIELD(S, stopAnimatingWhenStill)
        .FZ_FIELD(S, lastPos)
        .FZ_FIELD(S, limitBySpeed)
        .FZ_FIELD(S, caterpillarSpeed)
        .FZ_FIELD(S, animationOffset)
        .FZ_FIELD(S, bodyUp)
        .FZ_FIELD(S, bodySide)
        .FZ_FIELD(S, bodyDown)
        .FZ_FIELD(S, bodyHandsUp)
        .FZ_FIELD(S, bodyHandsSide)
        .FZ_FIELD(S, bodyHandsDown)
        .FZ_FIELD(S, animationTime)
        .FZ_FIELD(S, sortOrder)
        .FZ_FIELD(S, stopped)
        .FZ_FIELD(S, legs)
        .FZ_FIELD(S, followDist)
        .FZ_FIELD(S, horizontal)
        .FZ_FIELD(S, distToTravel);

    using H = CaterpillarHead;
    // S is given as the second type, so this list holds only what the head adds to the segment's
    // fields.
    r.Register<H, S>("CaterpillarHead")
        .FZ_FIELD(H, totalSegments)
        .FZ_FIELD(H, segmentPrefab)
        .FZ_FIELD(H, allLegs)
        .FZ_FIELD(H, segments)
        .FZ_FIELD(H, food)
        .FZ_FIELD(H, currentFood);

    using F = Butterfly;
    r.Register<F>("Butterfly")
        .FZ_FIELD(F, startPos)
        .FZ_FIELD(F, goalPos)
        .FZ_FIELD(F, range)
        .FZ_FIELD(F, maxSpeed)
        .FZ_FIELD(F, minSpeed)
        .FZ_FIELD(F, maxPause)
        .FZ_FIELD(F, minPause)
        .FZ_FIELD(F, speed)
        .FZ_FIELD(F, pause);

    // The collider reference is left out because TimedHitbox::Start looks it up itself.
    r.Register<TimedHitbox>("TimedHitbox").FZ_FIELD(TimedHitbox, time);
}
