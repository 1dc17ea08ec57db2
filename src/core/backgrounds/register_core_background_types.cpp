/*
 * Enters the background components in the type registry under string names, with the fields and
 * operations that can be reached by name. The public function first registers the render and
 * helper types these classes lean on, then runs the two group functions on the one shared
 * registry. Fields that the components work out or look up at run time are mostly left off the
 * lists.
 */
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

// The listed fields are settings plus the hidden flag. Grid state such as tiles, tileCols and
// setup stays out, because the first UpdateTiles call builds it from these settings.
void RegisterTiled(engine::TypeRegistry& r) {
    using B = RepeatingBackground;
    r.Register<B>("RepeatingBackground")
        .FZ_FIELD(B, layer)
        .FZ_FIELD(B, backgroundSprite)
        .FZ_FIELD(B, scrollSpeed)
        .FZ_FIELD(B, useShaderOffsetForScroll)
        .FZ_FIELD(B, snapToWorldGrid)
        .FZ_FIELD(B, gridOpacity)
        .FZ_FIELD(B, material)
        .FZ_FIELD(B, repeatX)
        .FZ_FIELD(B, repeatY)
        .FZ_FIELD(B, repeatOffset)
        .FZ_FIELD(B, placementGrid)
        .FZ_FIELD(B, hidden)
        .FZ_FIELD(B, maskInteraction)
        .Op("UpdateTiles", &B::UpdateTiles);
    // Has no fields to list: its background list fills as each RepeatingBackground registers
    // itself in Start.
    r.Register<UpdateTiledBackgrounds>("UpdateTiledBackgrounds");

    using S = StageBackground;
    // totalCamScroll is a running sum, yet it is listed, so a registered value acts as the
    // starting offset. The references gm, sr and anim are left out because SetBackground fills
    // them.
    r.Register<S>("StageBackground")
        .FZ_FIELD(S, xScroll)
        .FZ_FIELD(S, yScroll)
        .FZ_FIELD(S, scrollWithCamera)
        .FZ_FIELD(S, autoScroll)
        .FZ_FIELD(S, totalCamScroll);
}

void RegisterAmbience(engine::TypeRegistry& r) {
    using W = WaterScrolling;
    // unitRate, lastCamPos and cam are absent because Start derives them; front must be set for
    // that, since its sprite width gives the scroll rate.
    r.Register<W>("WaterScrolling")
        .FZ_FIELD(W, scrollXSpeed)
        .FZ_FIELD(W, xOffset)
        .FZ_FIELD(W, front)
        .FZ_FIELD(W, back);
    r.Register<WaterSplash>("WaterSplash")
        .FZ_FIELD(WaterSplash, splash)
        .FZ_FIELD(WaterSplash, splashSound);

    using T = Thunder;
    // Running state (flash, timer, repeatNo) is listed beside the settings, so the first wait can
    // be set through timer. The renderer and audio references are found in Start.
    r.Register<T>("Thunder")
        .FZ_FIELD(T, minTime)
        .FZ_FIELD(T, maxTime)
        .FZ_FIELD(T, thunderSound)
        .FZ_FIELD(T, volume)
        .FZ_FIELD(T, pitch)
        .FZ_FIELD(T, maxRepeat)
        .FZ_FIELD(T, repeatNo)
        .FZ_FIELD(T, flashOn)
        .FZ_FIELD(T, flashOff)
        .FZ_FIELD(T, flash)
        .FZ_FIELD(T, timer)
        .FZ_FIELD(T, flashOffTime)
        .FZ_FIELD(T, flashOnCommand)
        .Op("Flash", &T::Flash);

    using F = FuzzleSpaceTunnel;
    r.Register<F>("FuzzleSpaceTunnel")
        .FZ_FIELD(F, xRate)
        .FZ_FIELD(F, yRate)
        .FZ_FIELD(F, xVal)
        .FZ_FIELD(F, yVal)
        .FZ_FIELD(F, sinwave)
        .FZ_FIELD(F, frequency)
        .FZ_FIELD(F, phase)
        .FZ_FIELD(F, amp);
    // The second template argument names the base class, registered just above; the wave adds no
    // fields of its own.
    r.Register<SpaceTunnelWave, F>("SpaceTunnelWave");

    using P = PlayerWaterBubbles;
    // timer and facing are left out because Start and Update overwrite them; the first wait is set
    // through initialPause instead.
    r.Register<P>("PlayerWaterBubbles")
        .FZ_FIELD(P, particle)
        .FZ_FIELD(P, spawnRate)
        .FZ_FIELD(P, scuessRate)
        .FZ_FIELD(P, initialPause)
        .FZ_FIELD(P, facingOffset)
        .FZ_FIELD(P, quickFollowupRate)
        .FZ_FIELD(P, quickFRMax)
        .FZ_FIELD(P, addedOffset)
        .FZ_FIELD(P, enemyMode);

    using D = DarkLevelController;
    r.Register<D>("DarkLevelController")
        .FZ_FIELD(D, darkSR)
        .FZ_FIELD(D, darkessLevel);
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
