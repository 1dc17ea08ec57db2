/*
 * Binds the helper components to the type registry by name, with the fields and operations that
 * may be reached through it. RegisterCoreHelperTypes first has the engine register its own render,
 * animation and particle types, then passes one shared registry to the two groups. A component
 * added to the helpers needs an entry in one of them to be found by name.
 */
#include "core/helpers/register_core_helper_types.h"

#include "core/helpers/debug_log.h"
#include "core/helpers/effect_cleanup.h"
#include "core/helpers/scene_helpers.h"
#include "engine/anim/anim_types.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_types.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tilemap.h"

namespace {

void RegisterEffects(engine::TypeRegistry& r) {
    using C = ParticleCurve;
    // Setting the set field makes the next Update rebuild the curves, while the CreateCircle
    // operation does it at once.
    r.Register<C>("ParticleCurve")
        .FZ_FIELD(C, frequency)
        .FZ_FIELD(C, resolution)
        .FZ_FIELD(C, amplitude)
        .FZ_FIELD(C, xSin)
        .FZ_FIELD(C, ySin)
        .FZ_FIELD(C, zSin)
        .FZ_FIELD(C, Xvalue)
        .FZ_FIELD(C, Yvalue)
        .FZ_FIELD(C, Zvalue)
        .FZ_FIELD(C, set)
        .Op("CreateCircle", &C::CreateCircle);
    // Start assigns anim from the object's own Animator, so a value given before that is replaced.
    r.Register<DestroyFinishedAnimation>("DestroyFinishedAnimation")
        .FZ_FIELD(DestroyFinishedAnimation, anim)
        .FZ_FIELD(DestroyFinishedAnimation, spawnOnDestroy);
    using P = DestroyFinishedParticle;
    // References and counters that Awake and Start fill, such as particle, gm and destroyTime, are
    // left out. What is listed is mostly settings, and layer is best changed through SetLayer,
    // which also updates the renderer.
    r.Register<P>("DestroyFinishedParticle")
        .FZ_FIELD(P, realWorldSpace)
        .FZ_FIELD(P, layer)
        .FZ_FIELD(P, dontUseRandomSeed)
        .FZ_FIELD(P, autoSize)
        .FZ_FIELD(P, autoPlay)
        .FZ_FIELD(P, maintainScaleToRateRatio)
        .FZ_FIELD(P, loopSound)
        .FZ_FIELD(P, loopTimer)
        .FZ_FIELD(P, pixelsToMeter)
        .FZ_FIELD(P, destroyAfterTime)
        .FZ_FIELD(P, dontDestroyOnStop)
        .Op("Resize", &P::Resize)
        .Op("SetLayer", &P::SetLayer);
}

void RegisterHelpers(engine::TypeRegistry& r) {
    r.Register<DestroyOnProdBuild>("DestroyOnProdBuild")
        .FZ_FIELD(DestroyOnProdBuild, displayOnProdSwitch);
    // Types without fields are registered by name alone, which is enough for them to be looked up.
    r.Register<DisableOnAndroid>("DisableOnAndroid");
    r.Register<MimicParentRenderer>("MimicParentRenderer");
    r.Register<TileLayers>("TileLayers")
        .FZ_FIELD(TileLayers, finalColor)
        .FZ_FIELD(TileLayers, tileMap);
    r.Register<TileSprite>("TileSprite")
        .FZ_FIELD(TileSprite, spriteSize)
        .FZ_FIELD(TileSprite, spritsPerUnit)
        .FZ_FIELD(TileSprite, sr);
    r.Register<TimeReadout>("TimeReadout");
    r.Register<UnscaledShaderTime>("UnscaledShaderTime")
        .FZ_FIELD(UnscaledShaderTime, material);
    r.Register<UnscaledTimeMeaterial>("UnscaledTimeMeaterial")
        .FZ_FIELD(UnscaledTimeMeaterial, mat);
    using A = Analytics::AppsFlayerAnalytics;
    r.Register<A>("AppsFlayerAnalytics").FZ_FIELD(A, AppId).FZ_FIELD(A, DevKey);

    using S = DebugStuff::ShowDebugLog;
    // The filename member is not listed; Log picks a name at the first line if it is still empty.
    r.Register<S>("ShowDebugLog")
        .FZ_FIELD(S, myLog)
        .FZ_FIELD(S, doShow)
        .FZ_FIELD(S, kChars);
    r.Register<LogAnywhere>("LogAnywhere");
}

}  // namespace

void RegisterCoreHelperTypes() {
    // The engine's types go in ahead of the components that work on them, such as ParticleCurve on
    // a particle system.
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterParticleTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterEffects(r);
    RegisterHelpers(r);
}
