/*
 * Makes the three held tools known to the type registry by name, each with CursorObject as its
 * base.
 */
#include "tools/held/register_held_tools.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "tools/held/stopwatch_co.h"
#include "tools/held/walkable_rope_co.h"
#include "tools/held/whip_co.h"

void RegisterHeldTools(engine::TypeRegistry& r) {
    r.Register<WhipCO, CursorObject>("WhipCO").FZ_FIELD(WhipCO, WhipObj);
    r.Register<WalkableRopeCO, CursorObject>("WalkableRopeCO")
        .FZ_FIELD(WalkableRopeCO, WalkableRope);
    using S = StopwatchCO;
    // Only the clips, sounds and effect template are listed as fields; the running state, such as
    // `watchStopped`, is left out.
    r.Register<S, CursorObject>("StopwatchCO")
        .FZ_FIELD(S, normal)
        .FZ_FIELD(S, pressed)
        .FZ_FIELD(S, press)
        .FZ_FIELD(S, release)
        .FZ_FIELD(S, stopParticleRef)
        .Op("MakeStopParticle", &S::MakeStopParticle)
        .Op("KillStopParticle", &S::KillStopParticle);
}
