/*
 * Registers the ghost block and its group activator by name, with their settings and part of their
 * running state as fields.
 */
#include "level/ghost_blocks/register_ghost_block_types.h"

#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/ghost_blocks/ghost_block.h"

void RegisterGhostBlockTypes(engine::TypeRegistry& r) {
    using G = GhostBlock;
    // The collider, renderer, animator and manager references are left out because Start looks
    // them up. The timer and transitioning are listed, but Start resets both.
    r.Register<G>("GhostBlock")
        .FZ_FIELD(G, actiavateimmedaitly)
        .FZ_FIELD(G, vanished)
        .FZ_FIELD(G, solidTime)
        .FZ_FIELD(G, vanishedTime)
        .FZ_FIELD(G, normalClip)
        .FZ_FIELD(G, vanishClip)
        .FZ_FIELD(G, appearSound)
        .FZ_FIELD(G, vanishSound)
        .FZ_FIELD(G, appearSlot)
        .FZ_FIELD(G, vanishSlot)
        .FZ_FIELD(G, xAmpMax)
        .FZ_FIELD(G, transitionTime)
        .FZ_FIELD(G, timer)
        .FZ_FIELD(G, transitioning)
        .FZ_FIELD(G, activated);

    using A = GhostBlockActivator;
    // A registered active of true makes the trigger ignore the hero's entry.
    r.Register<A>("GhostBlockActivator")
        .FZ_FIELD(A, activationGroup)
        .FZ_FIELD(A, active);
}
