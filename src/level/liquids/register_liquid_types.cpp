/*
 * Describes the waterfall, water and cool-lava components to the type registry, naming for each
 * the members exposed as fields. State that the components build while running, such as the fall's
 * pool or the water area's list of bodies, is left out. The source also gets a check on its speed,
 * because its Start both multiplies and divides by that value.
 */
#include "level/liquids/register_liquid_types.h"

#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/sprite_renderer.h"
#include "level/liquids/waterfall.h"
#include "level/liquids/water_zones.h"
#include "level/small/field_checks.h"

void RegisterLiquidTypes(engine::TypeRegistry& r) {
    using S = WaterfallSourse;
    r.Register<S>("WaterfallSourse")
        .FZ_FIELD(S, waterfallObj)
        .FZ_FIELD(S, speed)
        .FZ_FIELD(S, rate)
        .FZ_FIELD(S, timer);
    // A fall that does not move would emit forever from one spot (and divide by zero).
    field_checks::Refuse<S>(r, "WaterfallSourse", "speed", [](const S& s) {
        // Written as a test for above 0, so a NaN speed is refused along with zero and negative
        // ones.
        if (s.speed > 0) return std::string();
        return "the fall's speed must be above 0, not " + std::to_string(s.speed);
    });
    using G = WaterfallSegment;
    // The sprite renderer is a field here because the segment's Start looks one up itself when
    // none was set.
    r.Register<G>("WaterfallSegment")
        .FZ_FIELD(G, fallRate)
        .FZ_FIELD(G, splashParticle)
        .FZ_FIELD(G, normalRate)
        .FZ_FIELD(G, collisionMask)
        .FZ_FIELD(G, resetDist)
        .FZ_FIELD(G, useEveryOther)
        .FZ_FIELD(G, triRaycast)
        .FZ_FIELD(G, sr);
    using W = WaterArea;
    r.Register<W>("WaterArea")
        .FZ_FIELD(W, splash)
        .FZ_FIELD(W, splashSound)
        .FZ_FIELD(W, steamSound);
    using I = WaterInteraction;
    r.Register<I>("WaterInteraction").FZ_FIELD(I, washOffParticle).FZ_FIELD(I, life);
    using Z = CoolLavaZone;
    r.Register<Z>("CoolLavaZone")
        .FZ_FIELD(Z, lavaBlock)
        .FZ_FIELD(Z, makeLeftAndRight)
        .FZ_FIELD(Z, collisionLayer);
    using L = CooledLava;
    // The timer's starting value is the delay before the block appears; life and shakeTime are
    // loaded into it afterwards.
    r.Register<L>("CooledLava")
        .FZ_FIELD(L, life)
        .FZ_FIELD(L, shakeTime)
        .FZ_FIELD(L, shake)
        .FZ_FIELD(L, breakParticle)
        .FZ_FIELD(L, breakParticle2)
        .FZ_FIELD(L, steamAppear)
        .FZ_FIELD(L, steamAppearSound)
        .FZ_FIELD(L, breakSound)
        .FZ_FIELD(L, timer)
        .FZ_FIELD(L, anim)
        .FZ_FIELD(L, spriteRenderer);
}
