/*
 * Publishes the jumping enemies to the type registry. Each block aliases one class to E, names
 * Enemy as its base and lists only fields the class adds, since the inherited ones are listed in
 * Enemy's own registration. RegisterEnemyTypes calls it after Enemy, so the base is already
 * registered by then.
 */
#include "enemies/hoppers/hoppers.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"

void RegisterHopperTypes(engine::TypeRegistry& r) {
    {
        using E = EnemySpringJack;
        r.Register<E, Enemy>("EnemySpringJack")
            .FZ_FIELD(E, gravMod)
            .FZ_FIELD(E, forceMod)
            .FZ_FIELD(E, noSpringJumpforce)
            .FZ_FIELD(E, up)
            .FZ_FIELD(E, squishVerticalJumpHeightMultiplier)
            .FZ_FIELD(E, originalX)
            .FZ_FIELD(E, onGrond);
    }
    {
        using E = EnemyBeachball;
        r.Register<E, Enemy>("EnemyBeachball")
            .FZ_FIELD(E, speed)
            .FZ_FIELD(E, jumpHeight)
            .FZ_FIELD(E, timeToJumpApex)
            .FZ_FIELD(E, valPerTile)
            .FZ_FIELD(E, jumpVelocity)
            .FZ_FIELD(E, bounce);
    }
    {
        using E = EnemyJumpingStar;
        // jumpHeight and _jumpHeight are separate fields with different defaults (3 and 2), and so
        // are timeToJumpApex and _timeToJumpApex (1 and 0.33), so each needs its own entry.
        r.Register<E, Enemy>("EnemyJumpingStar")
            .FZ_FIELD(E, jumpSideAmount)
            .FZ_FIELD(E, pauseTime)
            .FZ_FIELD(E, side)
            .FZ_FIELD(E, initialPause)
            .FZ_FIELD(E, crouch)
            .FZ_FIELD(E, jump)
            .FZ_FIELD(E, land)
            .FZ_FIELD(E, idle)
            .FZ_FIELD(E, crouchBlue)
            .FZ_FIELD(E, jumpBlue)
            .FZ_FIELD(E, landBlue)
            .FZ_FIELD(E, idleBlue)
            .FZ_FIELD(E, jumpSound)
            .FZ_FIELD(E, blueStar)
            .FZ_FIELD(E, jumpHeight)
            .FZ_FIELD(E, timeToJumpApex)
            .FZ_FIELD(E, jumpVelocity)
            .FZ_FIELD(E, timer)
            .FZ_FIELD(E, _jumpHeight)
            .FZ_FIELD(E, _timeToJumpApex)
            .FZ_FIELD(E, valPerTile)
            .Op("MakeBlue", &E::MakeBlue);
    }
}
