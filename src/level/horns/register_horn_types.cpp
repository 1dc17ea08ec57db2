/*
 * Registers the three blast kinds and the loudspeaker with the type registry. The base class has
 * no entry of its own here, so the members it shares, such as `blasingPlayer`, are listed again
 * under each kind.
 */
#include "level/horns/register_horn_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/horns/horn_blast.h"
#include "level/horns/speeker.h"

void RegisterHornTypes(engine::TypeRegistry& r) {
    using H = Horn;
    r.Register<H>("Horn")
        .FZ_FIELD(H, workWhenGrounded)
        .FZ_FIELD(H, stunEnemyParticle)
        .FZ_FIELD(H, blasingPlayer);
    using H2 = HornV2;
    r.Register<H2>("HornV2")
        .FZ_FIELD(H2, stunEnemyParticle)
        .FZ_FIELD(H2, dontAllowDirectionChange)
        .FZ_FIELD(H2, stunEnemySound)
        .FZ_FIELD(H2, blasingPlayer);
    using H3 = HornV3;
    r.Register<H3>("HornV3")
        .FZ_FIELD(H3, stunEnemyParticle)
        .FZ_FIELD(H3, dontAllowDirectionChange)
        .FZ_FIELD(H3, blasingPlayer);

    using S = Speeker;
    // `gm`, `sr` and `anim` are not listed; `Speeker::Start` looks them up.
    r.Register<S>("Speeker")
        .FZ_FIELD(S, hornBlast)
        .FZ_FIELD(S, speekerSoundAnimation)
        .FZ_FIELD(S, hornSound)
        .FZ_FIELD(S, time)
        .FZ_FIELD(S, timer)
        .FZ_FIELD(S, hornSlot)
        .FZ_FIELD(S, active)
        .FZ_FIELD(S, alwaysActive);
}
