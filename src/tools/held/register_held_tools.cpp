#include "tools/held/register_held_tools.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "tools/held/stopwatch_co.h"
#include "tools/held/walkable_rope_co.h"
#include "tools/held/whip_co.h"

void RegisterHeldTools(engine::TypeRegistry& r) {
    r.Register<WhipCO, CursorObject>("WhipCO").Field("WhipObj", &WhipCO::WhipObj);
    r.Register<WalkableRopeCO, CursorObject>("WalkableRopeCO")
        .Field("WalkableRope", &WalkableRopeCO::WalkableRope);
    using S = StopwatchCO;
    r.Register<S, CursorObject>("StopwatchCO")
        .Field("normal", &S::normal)
        .Field("pressed", &S::pressed)
        .Field("press", &S::press)
        .Field("release", &S::release)
        .Field("stopParticleRef", &S::stopParticleRef)
        .Op("MakeStopParticle", &S::MakeStopParticle)
        .Op("KillStopParticle", &S::KillStopParticle);
}
