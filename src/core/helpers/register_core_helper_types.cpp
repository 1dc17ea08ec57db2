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
    r.Register<C>("ParticleCurve")
        .Field("frequency", &C::frequency)
        .Field("resolution", &C::resolution)
        .Field("amplitude", &C::amplitude)
        .Field("xSin", &C::xSin)
        .Field("ySin", &C::ySin)
        .Field("zSin", &C::zSin)
        .Field("Xvalue", &C::Xvalue)
        .Field("Yvalue", &C::Yvalue)
        .Field("Zvalue", &C::Zvalue)
        .Field("set", &C::set)
        .Op("CreateCircle", &C::CreateCircle);
    r.Register<DestroyFinishedAnimation>("DestroyFinishedAnimation")
        .Field("anim", &DestroyFinishedAnimation::anim)
        .Field("spawnOnDestroy", &DestroyFinishedAnimation::spawnOnDestroy);
    using P = DestroyFinishedParticle;
    r.Register<P>("DestroyFinishedParticle")
        .Field("realWorldSpace", &P::realWorldSpace)
        .Field("layer", &P::layer)
        .Field("dontUseRandomSeed", &P::dontUseRandomSeed)
        .Field("autoSize", &P::autoSize)
        .Field("autoPlay", &P::autoPlay)
        .Field("maintainScaleToRateRatio", &P::maintainScaleToRateRatio)
        .Field("loopSound", &P::loopSound)
        .Field("loopTimer", &P::loopTimer)
        .Field("pixelsToMeter", &P::pixelsToMeter)
        .Field("destroyAfterTime", &P::destroyAfterTime)
        .Field("dontDestroyOnStop", &P::dontDestroyOnStop)
        .Op("Resize", &P::Resize)
        .Op("SetLayer", &P::SetLayer);
}

void RegisterHelpers(engine::TypeRegistry& r) {
    r.Register<DestroyOnProdBuild>("DestroyOnProdBuild")
        .Field("displayOnProdSwitch", &DestroyOnProdBuild::displayOnProdSwitch);
    r.Register<DisableOnAndroid>("DisableOnAndroid");
    r.Register<MimicParentRenderer>("MimicParentRenderer");
    r.Register<TileLayers>("TileLayers")
        .Field("finalColor", &TileLayers::finalColor)
        .Field("tileMap", &TileLayers::tileMap);
    r.Register<TileSprite>("TileSprite")
        .Field("spriteSize", &TileSprite::spriteSize)
        .Field("spritsPerUnit", &TileSprite::spritsPerUnit)
        .Field("sr", &TileSprite::sr);
    r.Register<TimeReadout>("TimeReadout");
    r.Register<UnscaledShaderTime>("UnscaledShaderTime")
        .Field("material", &UnscaledShaderTime::material);
    r.Register<UnscaledTimeMeaterial>("UnscaledTimeMeaterial")
        .Field("mat", &UnscaledTimeMeaterial::mat);
    using A = Analytics::AppsFlayerAnalytics;
    r.Register<A>("AppsFlayerAnalytics").Field("AppId", &A::AppId).Field("DevKey", &A::DevKey);

    using S = DebugStuff::ShowDebugLog;
    r.Register<S>("ShowDebugLog")
        .Field("myLog", &S::myLog)
        .Field("doShow", &S::doShow)
        .Field("kChars", &S::kChars);
    r.Register<LogAnywhere>("LogAnywhere");
}

}  // namespace

void RegisterCoreHelperTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterParticleTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterEffects(r);
    RegisterHelpers(r);
}
