#include "core/backgrounds/register_core_background_types.h"

#include "core/backgrounds/dark_level_controller.h"
#include "core/backgrounds/player_water_bubbles.h"
#include "core/backgrounds/repeating_background.h"
#include "core/backgrounds/space_tunnel.h"
#include "core/backgrounds/stage_background.h"
#include "core/backgrounds/thunder.h"
#include "core/backgrounds/water.h"
#include "core/helpers/register_core_helper_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

void RegisterTiled(engine::TypeRegistry& r) {
    using B = RepeatingBackground;
    r.Register<B>("RepeatingBackground")
        .Field("layer", &B::layer)
        .Field("backgroundSprite", &B::backgroundSprite)
        .Field("scrollSpeed", &B::scrollSpeed)
        .Field("useShaderOffsetForScroll", &B::useShaderOffsetForScroll)
        .Field("snapToWorldGrid", &B::snapToWorldGrid)
        .Field("gridOpacity", &B::gridOpacity)
        .Field("material", &B::material)
        .Field("repeatX", &B::repeatX)
        .Field("repeatY", &B::repeatY)
        .Field("repeatOffset", &B::repeatOffset)
        .Field("placementGrid", &B::placementGrid)
        .Field("hidden", &B::hidden)
        .Field("maskInteraction", &B::maskInteraction)
        .Op("UpdateTiles", &B::UpdateTiles);
    r.Register<UpdateTiledBackgrounds>("UpdateTiledBackgrounds");

    using S = StageBackground;
    r.Register<S>("StageBackground")
        .Field("xScroll", &S::xScroll)
        .Field("yScroll", &S::yScroll)
        .Field("scrollWithCamera", &S::scrollWithCamera)
        .Field("autoScroll", &S::autoScroll)
        .Field("totalCamScroll", &S::totalCamScroll);
}

void RegisterAmbience(engine::TypeRegistry& r) {
    using W = WaterScrolling;
    r.Register<W>("WaterScrolling")
        .Field("scrollXSpeed", &W::scrollXSpeed)
        .Field("xOffset", &W::xOffset)
        .Field("front", &W::front)
        .Field("back", &W::back);
    r.Register<WaterSplash>("WaterSplash")
        .Field("splash", &WaterSplash::splash)
        .Field("splashSound", &WaterSplash::splashSound);

    using T = Thunder;
    r.Register<T>("Thunder")
        .Field("minTime", &T::minTime)
        .Field("maxTime", &T::maxTime)
        .Field("thunderSound", &T::thunderSound)
        .Field("volume", &T::volume)
        .Field("pitch", &T::pitch)
        .Field("maxRepeat", &T::maxRepeat)
        .Field("repeatNo", &T::repeatNo)
        .Field("flashOn", &T::flashOn)
        .Field("flashOff", &T::flashOff)
        .Field("flash", &T::flash)
        .Field("timer", &T::timer)
        .Field("flashOffTime", &T::flashOffTime)
        .Field("flashOnCommand", &T::flashOnCommand)
        .Op("Flash", &T::Flash);

    using F = FuzzleSpaceTunnel;
    r.Register<F>("FuzzleSpaceTunnel")
        .Field("xRate", &F::xRate)
        .Field("yRate", &F::yRate)
        .Field("xVal", &F::xVal)
        .Field("yVal", &F::yVal)
        .Field("sinwave", &F::sinwave)
        .Field("frequency", &F::frequency)
        .Field("phase", &F::phase)
        .Field("amp", &F::amp);
    r.Register<SpaceTunnelWave, F>("SpaceTunnelWave");

    using P = PlayerWaterBubbles;
    r.Register<P>("PlayerWaterBubbles")
        .Field("particle", &P::particle)
        .Field("spawnRate", &P::spawnRate)
        .Field("scuessRate", &P::scuessRate)
        .Field("initialPause", &P::initialPause)
        .Field("facingOffset", &P::facingOffset)
        .Field("quickFollowupRate", &P::quickFollowupRate)
        .Field("quickFRMax", &P::quickFRMax)
        .Field("addedOffset", &P::addedOffset)
        .Field("enemyMode", &P::enemyMode);

    using D = DarkLevelController;
    r.Register<D>("DarkLevelController")
        .Field("darkSR", &D::darkSR)
        .Field("darkessLevel", &D::darkessLevel);
}

}  // namespace

void RegisterCoreBackgroundTypes() {
    // Sprite renderers and materials are field types of the render library.
    engine::RegisterRenderTypes();
    // The water's splash template cleans itself up with a scene helper.
    RegisterCoreHelperTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterTiled(r);
    RegisterAmbience(r);
}
