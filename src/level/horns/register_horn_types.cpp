#include "level/horns/register_horn_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "level/horns/horn_blast.h"
#include "level/horns/speeker.h"

void RegisterHornTypes(engine::TypeRegistry& r) {
    using H = Horn;
    r.Register<H>("Horn")
        .Field("workWhenGrounded", &H::workWhenGrounded)
        .Field("stunEnemyParticle", &H::stunEnemyParticle)
        .Field("blasingPlayer", &H::blasingPlayer);
    using H2 = HornV2;
    r.Register<H2>("HornV2")
        .Field("stunEnemyParticle", &H2::stunEnemyParticle)
        .Field("dontAllowDirectionChange", &H2::dontAllowDirectionChange)
        .Field("stunEnemySound", &H2::stunEnemySound)
        .Field("blasingPlayer", &H2::blasingPlayer);
    using H3 = HornV3;
    r.Register<H3>("HornV3")
        .Field("stunEnemyParticle", &H3::stunEnemyParticle)
        .Field("dontAllowDirectionChange", &H3::dontAllowDirectionChange)
        .Field("blasingPlayer", &H3::blasingPlayer);

    using S = Speeker;
    r.Register<S>("Speeker")
        .Field("hornBlast", &S::hornBlast)
        .Field("speekerSoundAnimation", &S::speekerSoundAnimation)
        .Field("hornSound", &S::hornSound)
        .Field("time", &S::time)
        .Field("timer", &S::timer)
        .Field("hornSlot", &S::hornSlot)
        .Field("active", &S::active)
        .Field("alwaysActive", &S::alwaysActive);
}
