/*
 * Enters the ground enemies in the type registry, one block per class, each under its class name
 * with Enemy as its base. Each block lists the fields that its class declares in walkers.h, and Op
 * adds methods that can then be reached by name. A field added to a class stays unknown to the
 * registry until it gets an entry here.
 */
#include "core/math/game_math.h"
#include "enemies/walkers/walkers.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"

void RegisterWalkerTypes(engine::TypeRegistry& r) {
    {
        using E = EnemyWalking;
        r.Register<E, Enemy>("EnemyWalking").FZ_FIELD(E, speed).FZ_FIELD(E, stopAtEdges);
    }
    {
        using E = EnemyToySoldier;
        r.Register<E, Enemy>("EnemyToySoldier").FZ_FIELD(E, speed).FZ_FIELD(E, animationSpeed);
    }
    {
        using E = EnemyTribe;
        r.Register<E, Enemy>("EnemyTribe")
            .FZ_FIELD(E, idle)
            .FZ_FIELD(E, idleTimeMax)
            .FZ_FIELD(E, walkTime)
            .FZ_FIELD(E, timer)
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, animationSpeed);
    }
    {
        using E = EnemyChick;
        r.Register<E, Enemy>("EnemyChick").FZ_FIELD(E, speed).FZ_FIELD(E, dontFallOffEdge);
    }
    {
        using E = EnemyUnderwaterCat;
        // canMove defaults to false and the class changes it only in these two methods, so with
        // that default the cat stands still until a clip event finds Step by name.
        r.Register<E, Enemy>("EnemyUnderwaterCat")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, animationSpeed)
            .FZ_FIELD(E, canMove)
            .Op("Step", &E::Step)
            .Op("StepStop", &E::StepStop);
    }
    {
        using E = EnemyConstructionGuy;
        r.Register<E, Enemy>("EnemyConstructionGuy")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, speedMod)
            .FZ_FIELD(E, extendedEdgeCheck)
            .FZ_FIELD(E, recover)
            .FZ_FIELD(E, useCheckEdgeTimeout)
            .FZ_FIELD(E, edgeCheckTimeout)
            .FZ_FIELD(E, edgeCheckTimeoutTime);
    }
    {
        using E = EnemySkello;
        // States does not call Unsquish, so the reanimate sound has to be asked for from outside,
        // which this entry allows by name.
        r.Register<E, Enemy>("EnemySkello")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, speedMod)
            .FZ_FIELD(E, rotatedVelocity)
            .FZ_FIELD(E, previousVel)
            .FZ_FIELD(E, rotating)
            .FZ_FIELD(E, collisionsBelow)
            .FZ_FIELD(E, collisionsSide)
            .FZ_FIELD(E, reanimate)
            .Op("Unsquish", &E::Unsquish);
    }
}
