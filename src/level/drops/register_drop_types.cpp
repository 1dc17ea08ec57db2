/*
 * Adds three component types to the registry by name, each with the members it exposes as fields.
 * References to the manager and the collider, and motion state such as startPos and jumping, are
 * not listed.
 */
#include "level/drops/register_drop_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/drops/droplet.h"

void RegisterDropTypes(engine::TypeRegistry& r) {
    using S = DripSpawner;
    r.Register<S>("DripSpawner")
        .FZ_FIELD(S, drip)
        .FZ_FIELD(S, rate)
        .FZ_FIELD(S, extendBounds)
        .FZ_FIELD(S, spawnSound)
        .FZ_FIELD(S, creditsMode)
        .FZ_FIELD(S, timer);
    using D = Droplet;
    // The starting velocity is exposed here, but gravity is not, so it keeps its default of 1 as
    // far as registered data goes.
    r.Register<D>("Droplet")
        .FZ_FIELD(D, collisionMask)
        .FZ_FIELD(D, dropletSplash)
        .FZ_FIELD(D, dropChild)
        .FZ_FIELD(D, visualOnlySplash)
        .FZ_FIELD(D, spawnSound)
        .FZ_FIELD(D, ice)
        .FZ_FIELD(D, water)
        .FZ_FIELD(D, life)
        .FZ_FIELD(D, skinWidth)
        .FZ_FIELD(D, velocity);
    using C = DropletChild;
    r.Register<C>("DropletChild")
        .FZ_FIELD(C, bounceHeight)
        .FZ_FIELD(C, jumpDir);
}
