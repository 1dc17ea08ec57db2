/*
 * Describes the turning planks and their tick sound to the type registry. The plain plank is
 * registered on top of the raycast controller and the hinged one on top of the plain plank.
 */
#include "level/planks/register_plank_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/planks/moving_block_tick_sound.h"
#include "level/planks/rotating_block.h"
#include "level/planks/rotating_hinge_block.h"

void RegisterPlankTypes(engine::TypeRegistry& r) {
    using B = RotatingBlock;
    // Length and width set here are replaced at start by the size of the plank's box collider, if
    // it has one.
    r.Register<B, RaycastController>("RotatingBlock")
        .FZ_FIELD(B, passengerMask)
        .FZ_FIELD(B, rotateSpeed)
        .FZ_FIELD(B, turnableFromBottom)
        .FZ_FIELD(B, length)
        .FZ_FIELD(B, width)
        .FZ_FIELD(B, activeImmediatly)
        .FZ_FIELD(B, activated)
        .FZ_FIELD(B, playerOn);
    using H = RotatingHingeBlock;
    r.Register<H, B>("RotatingHingeBlock")
        .FZ_FIELD(H, rotChange)
        .FZ_FIELD(H, angle)
        .FZ_FIELD(H, angleSmoothVelocity);
    using T = MovingBlockTickSound;
    // The audio manager is no field; the component fetches it from the game manager.
    r.Register<T>("MovingBlockTickSound")
        .FZ_FIELD(T, sound)
        .FZ_FIELD(T, slot)
        .FZ_FIELD(T, sizeBuffer)
        .FZ_FIELD(T, soundOn)
        .FZ_FIELD(T, foundOne);
}
