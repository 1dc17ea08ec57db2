/*
 * Enters the tool types in the engine's type registry, with the fields and operations that can be
 * reached by name. RegisterToolTypes is the entry point: it first registers the core movers and
 * helpers, then checks whether the controller is already known, and if not passes one registry
 * through the group functions. The groups share no state besides that registry. A new tool needs
 * its line in one of them, below that check.
 */
#include "tools/register_tool_types.h"

#include "core/helpers/register_core_helper_types.h"
#include "core/manager/game_manager.h"
#include "core/movers/register_core_mover_types.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"
#include "tools/cannon/cannon.h"
#include "tools/cannon/cannon_tools.h"
#include "tools/bridge/register_bridge_tools.h"
#include "tools/cart_track/cart_track_co.h"
#include "tools/effects/billboard_sprite.h"
#include "tools/effects/freeze_time_frame.h"
#include "tools/effects/place_block_effect.h"
#include "tools/held/register_held_tools.h"
#include "tools/horn/horn_co.h"
#include "tools/mirror/mirror.h"
#include "tools/mirror/mirror_co.h"
#include "tools/placing/block_place_controller.h"
#include "tools/placing/cursor_object.h"
#include "tools/removers/breakable_object.h"
#include "tools/removers/removers.h"
#include "tools/single_click/single_click_tools.h"
#include "tools/stock/pickup.h"
#include "tools/stock/pickup_numbers.h"
#include "tools/stock/tile_icon.h"
#include "tools/stock/tile_inventory.h"
#include "tools/stock/touch_inventory.h"

namespace {

void RegisterTools(engine::TypeRegistry& r) {
    // CursorObject comes first because the tools here and in the later groups name it as their
    // base. The list leaves out its runtime state, such as the preview, collider and manager
    // references, which Setup binds afresh.
    r.Register<CursorObject>("CursorObject")
        .FZ_FIELD(CursorObject, cursorOffset)
        .FZ_FIELD(CursorObject, placeBlockSound)
        .FZ_FIELD(CursorObject, stillActiveWhenCantPlaceObj);
    r.Register<BlockCO, CursorObject>("BlockCO");
    r.Register<UmbrellaCO, CursorObject>("UmbrellaCO");
    // The field is spelled this way in the class as well, so a correction must change the member
    // and its registration together.
    r.Register<DropCO, CursorObject>("DropCO").FZ_FIELD(DropCO, allowPlaceOnEnemeis);
    r.Register<CaterpillarBerryCO, CursorObject>("CaterpillarBerryCO");
    r.Register<BalloonCO, CursorObject>("BalloonCO");
    r.Register<LadderCO, CursorObject>("LadderCO");
    r.Register<HornCO, CursorObject>("HornCO")
        .FZ_FIELD(HornCO, hornBlast)
        .FZ_FIELD(HornCO, normal)
        .FZ_FIELD(HornCO, blast)
        .FZ_FIELD(HornCO, blasting);
    // MirrorPlacer and COLink are registered without a base, unlike the tools above, so a lookup
    // by way of CursorObject must not expect them.
    r.Register<MirrorPlacer>("MirrorPlacer");
    r.Register<COLink>("COLink").FZ_FIELD(COLink, COScript);
}

void RegisterRemovers(engine::TypeRegistry& r) {
    // EraserCO adds no fields of its own, so its registration carries just the name and the base.
    r.Register<EraserCO, CursorObject>("EraserCO");
    using H = HammerCO;
    r.Register<H, CursorObject>("HammerCO")
        .FZ_FIELD(H, targetDestroyColor)
        .FZ_FIELD(H, normal)
        .FZ_FIELD(H, hammer)
        .FZ_FIELD(H, breakParticle);
    using B = BreakableObject;
    // BreakableObject is no tool and names no base. Besides its fields it offers Break as a named
    // operation, which ties that string to the method's signature.
    r.Register<B>("BreakableObject")
        .FZ_FIELD(B, breakable)
        .FZ_FIELD(B, breakMaterial)
        .FZ_FIELD(B, breakParticle)
        .Op("Break", &B::Break);
}

void RegisterCannons(engine::TypeRegistry& r) {
    using C = Cannon;
    // The object that is aimed and fired, registered without the tool base. Its cannon0 to
    // cannon90 entries go in steps of 15 and are bound one by one, so a further step needs both a
    // member and a line here.
    r.Register<C>("Cannon")
        .FZ_FIELD(C, cannon0)
        .FZ_FIELD(C, cannon15)
        .FZ_FIELD(C, cannon30)
        .FZ_FIELD(C, cannon45)
        .FZ_FIELD(C, cannon60)
        .FZ_FIELD(C, cannon75)
        .FZ_FIELD(C, cannon90)
        .FZ_FIELD(C, aimSound)
        .FZ_FIELD(C, aimSoundTime)
        .FZ_FIELD(C, archDot)
        .FZ_FIELD(C, dotNum)
        .FZ_FIELD(C, currentAngle)
        .FZ_FIELD(C, loadCannonParticle)
        .FZ_FIELD(C, shootCannonParticle)
        .FZ_FIELD(C, shootForce)
        .FZ_FIELD(C, enterCannonSound)
        .FZ_FIELD(C, shootCannonSound)
        .FZ_FIELD(C, minLoadingCannonTime)
        .Op("LoadCannon", &C::LoadCannon)
        .Op("Shoot", &C::Shoot);
    // These three do derive from CursorObject and register no fields beyond it.
    r.Register<CannonAimCO, CursorObject>("CannonAimCO");
    r.Register<CannonCO, CursorObject>("CannonCO");
    r.Register<CannonSpaceCO, CursorObject>("CannonSpaceCO");
}

void RegisterCartTrack(engine::TypeRegistry& r) {
    using T = CartTrackCO;
    // The single type of this group. Its list mixes the track pieces with limits such as maxYDist
    // and with the tilesUsed counter, so a change to the counter's type or name touches this
    // registration too.
    r.Register<T, CursorObject>("CartTrackCO")
        .FZ_FIELD(T, trackPt)
        .FZ_FIELD(T, start)
        .FZ_FIELD(T, end)
        .FZ_FIELD(T, flat)
        .FZ_FIELD(T, half)
        .FZ_FIELD(T, one)
        .FZ_FIELD(T, onehalf)
        .FZ_FIELD(T, two)
        .FZ_FIELD(T, useTrackSound)
        .FZ_FIELD(T, trackTilesPerUse)
        .FZ_FIELD(T, tilesUsed)
        .FZ_FIELD(T, collisionYOffset)
        .FZ_FIELD(T, debug)
        .FZ_FIELD(T, maxYDist)
        .FZ_FIELD(T, maxYChange);
}

void RegisterMirrors(engine::TypeRegistry& r) {
    // The tool registers one field of its own, mirrorPrefab. The Mirror type that follows is
    // separate, has no tool base and holds the timing, sound and shatter entries.
    r.Register<MirrorCO, CursorObject>("MirrorCO").FZ_FIELD(MirrorCO, mirrorPrefab);
    using M = Mirror;
    r.Register<M>("Mirror")
        .FZ_FIELD(M, travelTime)
        .FZ_FIELD(M, pauseTime)
        .FZ_FIELD(M, mirrorShake)
        .FZ_FIELD(M, mirrorGlint)
        .FZ_FIELD(M, mirrorCrack)
        .FZ_FIELD(M, mirrorUseSound)
        .FZ_FIELD(M, mirrorBreakSound)
        .FZ_FIELD(M, shatter)
        .Op("Shatter", &M::Shatter);
}

void RegisterController(engine::TypeRegistry& r) {
    using C = BlockPlaceController;
    // This name is also the key that RegisterToolTypes checks for an earlier run; renaming it here
    // alone would defeat that check. The three bar colours and two sounds are the ones TimeSlow
    // and RegainTime use. Rates such as timeDecayRate, timeReturn and timeRegainRate are not in
    // the list, so this registration gives no access to them by name.
    r.Register<C>("BlockPlaceController")
        .FZ_FIELD(C, previewColor)
        .FZ_FIELD(C, notPlaceableColor)
        .FZ_FIELD(C, normalColor)
        .FZ_FIELD(C, slowingColor)
        .FZ_FIELD(C, timeBreakColor)
        .FZ_FIELD(C, slowTimePercent)
        .FZ_FIELD(C, timeRunningOut)
        .FZ_FIELD(C, timeBreakSnd)
        .Op("ResetBlockContainer", &C::ResetBlockContainer)
        .Op("ResetBlocks", &C::ResetBlocks)
        .Op("ClearPreview", &C::ClearPreview)
        .Op("UnHijackCursor", &C::UnHijackCursor)
        .Op("HideShowPreview", &C::HideShowPreview);
}

void RegisterStock(engine::TypeRegistry& r) {
    using T = TileInventory;
    // timeBar is the object that the controller's SetBar stretches and ColorBar tints; while it is
    // unset, both return without effect.
    r.Register<T>("TileInventory")
        .FZ_FIELD(T, tileIcon)
        .FZ_FIELD(T, selectedTileNumber)
        .FZ_FIELD(T, timeBar)
        .FZ_FIELD(T, tileVanishEffect)
        .FZ_FIELD(T, cycleSelected)
        .FZ_FIELD(T, debugSprite)
        .Op("CycleRight", &T::CycleRight)
        .Op("CycleLeft", &T::CycleLeft)
        .Op("ClearInventory", &T::ClearInventory)
        .Op("HideInventory", &T::HideInventory);
    using TI = TouchInventory;
    // The operation string repeats the method's spelling, ClearInentory. Callers that go by name
    // depend on it, so the two should change together with them.
    r.Register<TI>("TouchInventory")
        .FZ_FIELD(TI, tileIcon)
        .FZ_FIELD(TI, selectedTileBack)
        .FZ_FIELD(TI, selectedSprite)
        .FZ_FIELD(TI, iconSpacing)
        .Op("ClearInentory", &TI::ClearInentory)
        .Op("HideSelected", &TI::HideSelected)
        .Op("CreateSelected", &TI::CreateSelected);
    r.Register<TileIcon>("TileIcon").FZ_FIELD(TileIcon, number);
    // Show, Hide and UpdateNumber are offered as operations, so they can be triggered by name as
    // well as from code.
    r.Register<PickupNumbers>("PickupNumbers")
        .FZ_FIELD(PickupNumbers, numbers)
        .FZ_FIELD(PickupNumbers, number)
        .FZ_FIELD(PickupNumbers, hideBelow)
        .Op("UpdateNumber", &PickupNumbers::UpdateNumber)
        .Op("Show", &PickupNumbers::Show)
        .Op("Hide", &PickupNumbers::Hide);
    r.Register<Pickup>("Pickup")
        .FZ_FIELD(Pickup, tilePrefab)
        .FZ_FIELD(Pickup, pickupNumber)
        .FZ_FIELD(Pickup, numberRef)
        .FZ_FIELD(Pickup, bubbleAnimation)
        .FZ_FIELD(Pickup, pickupSound)
        .Op("Collect", &Pickup::Collect)
        .Op("SetInventory", &Pickup::SetInventory);
}

void RegisterEffects(engine::TypeRegistry& r) {
    // Registered with neither fields nor operations, like BillboardSprite below: the entry makes
    // the type known by name and nothing more.
    r.Register<PlaceBlockEffect>("PlaceBlockEffect");
    r.Register<FreezeTimeFrame>("FreezeTimeFrame")
        .Op("ShowFrame", &FreezeTimeFrame::ShowFrame)
        .Op("HideFrame", &FreezeTimeFrame::HideFrame);
    r.Register<BillboardSprite>("BillboardSprite");
}

}  // namespace

void RegisterToolTypes() {
    // The tool bar's template keeps it on the camera with a follow helper.
    RegisterCoreMoverTypes();
    // The break and cannon effects end themselves.
    RegisterCoreHelperTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // Makes repeated calls harmless for the groups below, which would otherwise register their
    // types twice. The two core calls stand above this test and run on every call.
    if (r.Find("BlockPlaceController")) return;
    // This group stays first, since it brings in the CursorObject base that later groups refer to.
    RegisterTools(r);
    RegisterRemovers(r);
    RegisterCannons(r);
    RegisterHeldTools(r);
    RegisterCartTrack(r);
    RegisterMirrors(r);
    // Registers the type that the check above looks for. Groups placed after this one still run in
    // the same pass, because the check is made just once per call.
    RegisterController(r);
    RegisterStock(r);
    RegisterEffects(r);
    RegisterBridgeAndCuttingTools(r);
}
