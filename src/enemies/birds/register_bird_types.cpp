/*
 * Puts the crow and the parrot into the type registry under their string names, each with Enemy as
 * parent. Each block names one class as E and then chains that class's fields onto the entry, so
 * the text keys and the members stay paired. It makes no enemies itself.
 */
#include "core/movers/sin_y.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "enemies/birds/birds.h"

void RegisterBirdTypes(engine::TypeRegistry& r) {
    {
        using E = EnemyCrow;
        // E must be the class being registered, since each FZ_FIELD looks its member up through
        // it.
        r.Register<E, Enemy>("EnemyCrow")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, startPearched)
            .FZ_FIELD(E, still)
            .FZ_FIELD(E, fly)
            .FZ_FIELD(E, squishParticle)
            .FZ_FIELD(E, playerDir)
            .FZ_FIELD(E, timer)
            .FZ_FIELD(E, flyAtSpeed)
            .FZ_FIELD(E, flyAtSpeedIncrease);
    }
    {
        using E = EnemyParrot;
        // Besides its fields the parrot offers SetToStartingPosition, bound to a string as a
        // member function pointer.
        r.Register<E, Enemy>("EnemyParrot")
            .FZ_FIELD(E, initialOffset)
            .FZ_FIELD(E, animationSpeed)
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, vertical)
            .FZ_FIELD(E, amplitude)
            .FZ_FIELD(E, frequency)
            .FZ_FIELD(E, useUnscaledTime)
            .FZ_FIELD(E, sinTime)
            .FZ_FIELD(E, initial)
            .FZ_FIELD(E, lastVal)
            .FZ_FIELD(E, thisVal)
            .FZ_FIELD(E, sinY)
            .FZ_FIELD(E, unfreezeSound)
            .FZ_FIELD(E, turnOffWhenFar)
            .FZ_FIELD(E, startPt)
            .FZ_FIELD(E, startingPtSet)
            .FZ_FIELD(E, debug)
            .Op("SetToStartingPosition", &E::SetToStartingPosition);
    }
}
