/*
 * Ties the heavy level objects to the engine's type registry by string name, and lists for
 * `HeavyBlock` and `Checkpoint` the members the registry is told about. Each `FZ_FIELD` chains
 * onto the `Register` call before it, so a block is one expression ending at its semicolon.
 * `Chili` is registered without fields.
 */
#include "level/heavy/register_heavy_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/heavy/checkpoint.h"
#include "level/heavy/chili.h"
#include "level/heavy/heavy_block.h"

void RegisterHeavyTypes(engine::TypeRegistry& r) {
    using H = HeavyBlock;
    r.Register<H, Controller2D>("HeavyBlock")
        .FZ_FIELD(H, crushMask)
        .FZ_FIELD(H, pushMask)
        .FZ_FIELD(H, velocity)
        .FZ_FIELD(H, shake)
        .FZ_FIELD(H, landSound)
        .FZ_FIELD(H, pitch)
        .FZ_FIELD(H, soundSlot)
        .FZ_FIELD(H, belowCameraDeactivate)
        .FZ_FIELD(H, noSoundCountdown)
        .FZ_FIELD(H, minFallDist);

    using C = Checkpoint;
    r.Register<C>("Checkpoint")
        .FZ_FIELD(C, spawnPoint)
        .FZ_FIELD(C, worldShift)
        .FZ_FIELD(C, checkpointSpin)
        .FZ_FIELD(C, signFlipSound)
        .FZ_FIELD(C, spinSpeed)
        .FZ_FIELD(C, spinDecay)
        .FZ_FIELD(C, minSpinSpeed);

    r.Register<Chili>("Chili");
}
