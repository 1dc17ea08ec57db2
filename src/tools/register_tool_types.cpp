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
    r.Register<CursorObject>("CursorObject")
        .Field("cursorOffset", &CursorObject::cursorOffset)
        .Field("placeBlockSound", &CursorObject::placeBlockSound)
        .Field("stillActiveWhenCantPlaceObj", &CursorObject::stillActiveWhenCantPlaceObj);
    r.Register<BlockCO, CursorObject>("BlockCO");
    r.Register<UmbrellaCO, CursorObject>("UmbrellaCO");
    r.Register<DropCO, CursorObject>("DropCO").Field("allowPlaceOnEnemeis",
                                                     &DropCO::allowPlaceOnEnemeis);
    r.Register<CaterpillarBerryCO, CursorObject>("CaterpillarBerryCO");
    r.Register<BalloonCO, CursorObject>("BalloonCO");
    r.Register<LadderCO, CursorObject>("LadderCO");
    r.Register<HornCO, CursorObject>("HornCO")
        .Field("hornBlast", &HornCO::hornBlast)
        .Field("normal", &HornCO::normal)
        .Field("blast", &HornCO::blast)
        .Field("blasting", &HornCO::blasting);
    r.Register<MirrorPlacer>("MirrorPlacer");
    r.Register<COLink>("COLink").Field("COScript", &COLink::COScript);
}

void RegisterRemovers(engine::TypeRegistry& r) {
    r.Register<EraserCO, CursorObject>("EraserCO");
    using H = HammerCO;
    r.Register<H, CursorObject>("HammerCO")
        .Field("targetDestroyColor", &H::targetDestroyColor)
        .Field("normal", &H::normal)
        .Field("hammer", &H::hammer)
        .Field("breakParticle", &H::breakParticle);
    using B = BreakableObject;
    r.Register<B>("BreakableObject")
        .Field("breakable", &B::breakable)
        .Field("breakMaterial", &B::breakMaterial)
        .Field("breakParticle", &B::breakParticle)
        .Op("Break", &B::Break);
}

void RegisterCannons(engine::TypeRegistry& r) {
    using C = Cannon;
    r.Register<C>("Cannon")
        .Field("cannon0", &C::cannon0)
        .Field("cannon15", &C::cannon15)
        .Field("cannon30", &C::cannon30)
        .Field("cannon45", &C::cannon45)
        .Field("cannon60", &C::cannon60)
        .Field("cannon75", &C::cannon75)
        .Field("cannon90", &C::cannon90)
        .Field("aimSound", &C::aimSound)
        .Field("aimSoundTime", &C::aimSoundTime)
        .Field("archDot", &C::archDot)
        .Field("dotNum", &C::dotNum)
        .Field("currentAngle", &C::currentAngle)
        .Field("loadCannonParticle", &C::loadCannonParticle)
        .Field("shootCannonParticle", &C::shootCannonParticle)
        .Field("shootForce", &C::shootForce)
        .Field("enterCannonSound", &C::enterCannonSound)
        .Field("shootCannonSound", &C::shootCannonSound)
        .Field("minLoadingCannonTime", &C::minLoadingCannonTime)
        .Op("LoadCannon", &C::LoadCannon)
        .Op("Shoot", &C::Shoot);
    r.Register<CannonAimCO, CursorObject>("CannonAimCO");
    r.Register<CannonCO, CursorObject>("CannonCO");
    r.Register<CannonSpaceCO, CursorObject>("CannonSpaceCO");
}

void RegisterCartTrack(engine::TypeRegistry& r) {
    using T = CartTrackCO;
    r.Register<T, CursorObject>("CartTrackCO")
        .Field("trackPt", &T::trackPt)
        .Field("start", &T::start)
        .Field("end", &T::end)
        .Field("flat", &T::flat)
        .Field("half", &T::half)
        .Field("one", &T::one)
        .Field("onehalf", &T::onehalf)
        .Field("two", &T::two)
        .Field("useTrackSound", &T::useTrackSound)
        .Field("trackTilesPerUse", &T::trackTilesPerUse)
        .Field("tilesUsed", &T::tilesUsed)
        .Field("collisionYOffset", &T::collisionYOffset)
        .Field("debug", &T::debug)
        .Field("maxYDist", &T::maxYDist)
        .Field("maxYChange", &T::maxYChange);
}

void RegisterMirrors(engine::TypeRegistry& r) {
    r.Register<MirrorCO, CursorObject>("MirrorCO").Field("mirrorPrefab", &MirrorCO::mirrorPrefab);
    using M = Mirror;
    r.Register<M>("Mirror")
        .Field("travelTime", &M::travelTime)
        .Field("pauseTime", &M::pauseTime)
        .Field("mirrorShake", &M::mirrorShake)
        .Field("mirrorGlint", &M::mirrorGlint)
        .Field("mirrorCrack", &M::mirrorCrack)
        .Field("mirrorUseSound", &M::mirrorUseSound)
        .Field("mirrorBreakSound", &M::mirrorBreakSound)
        .Field("shatter", &M::shatter)
        .Op("Shatter", &M::Shatter);
}

void RegisterController(engine::TypeRegistry& r) {
    using C = BlockPlaceController;
    r.Register<C>("BlockPlaceController")
        .Field("previewColor", &C::previewColor)
        .Field("notPlaceableColor", &C::notPlaceableColor)
        .Field("normalColor", &C::normalColor)
        .Field("slowingColor", &C::slowingColor)
        .Field("timeBreakColor", &C::timeBreakColor)
        .Field("slowTimePercent", &C::slowTimePercent)
        .Field("timeRunningOut", &C::timeRunningOut)
        .Field("timeBreakSnd", &C::timeBreakSnd)
        .Op("ResetBlockContainer", &C::ResetBlockContainer)
        .Op("ResetBlocks", &C::ResetBlocks)
        .Op("ClearPreview", &C::ClearPreview)
        .Op("UnHijackCursor", &C::UnHijackCursor)
        .Op("HideShowPreview", &C::HideShowPreview);
}

void RegisterStock(engine::TypeRegistry& r) {
    using T = TileInventory;
    r.Register<T>("TileInventory")
        .Field("tileIcon", &T::tileIcon)
        .Field("selectedTileNumber", &T::selectedTileNumber)
        .Field("timeBar", &T::timeBar)
        .Field("tileVanishEffect", &T::tileVanishEffect)
        .Field("cycleSelected", &T::cycleSelected)
        .Field("debugSprite", &T::debugSprite)
        .Op("CycleRight", &T::CycleRight)
        .Op("CycleLeft", &T::CycleLeft)
        .Op("ClearInventory", &T::ClearInventory)
        .Op("HideInventory", &T::HideInventory);
    using TI = TouchInventory;
    r.Register<TI>("TouchInventory")
        .Field("tileIcon", &TI::tileIcon)
        .Field("selectedTileBack", &TI::selectedTileBack)
        .Field("selectedSprite", &TI::selectedSprite)
        .Field("iconSpacing", &TI::iconSpacing)
        .Op("ClearInentory", &TI::ClearInentory)
        .Op("HideSelected", &TI::HideSelected)
        .Op("CreateSelected", &TI::CreateSelected);
    r.Register<TileIcon>("TileIcon").Field("number", &TileIcon::number);
    r.Register<PickupNumbers>("PickupNumbers")
        .Field("numbers", &PickupNumbers::numbers)
        .Field("number", &PickupNumbers::number)
        .Field("hideBelow", &PickupNumbers::hideBelow)
        .Op("UpdateNumber", &PickupNumbers::UpdateNumber)
        .Op("Show", &PickupNumbers::Show)
        .Op("Hide", &PickupNumbers::Hide);
    r.Register<Pickup>("Pickup")
        .Field("tilePrefab", &Pickup::tilePrefab)
        .Field("pickupNumber", &Pickup::pickupNumber)
        .Field("numberRef", &Pickup::numberRef)
        .Field("bubbleAnimation", &Pickup::bubbleAnimation)
        .Field("pickupSound", &Pickup::pickupSound)
        .Op("Collect", &Pickup::Collect)
        .Op("SetInventory", &Pickup::SetInventory);
}

void RegisterEffects(engine::TypeRegistry& r) {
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
    if (r.Find("BlockPlaceController")) return;
    RegisterTools(r);
    RegisterRemovers(r);
    RegisterCannons(r);
    RegisterHeldTools(r);
    RegisterCartTrack(r);
    RegisterMirrors(r);
    RegisterController(r);
    RegisterStock(r);
    RegisterEffects(r);
    RegisterBridgeAndCuttingTools(r);
}
