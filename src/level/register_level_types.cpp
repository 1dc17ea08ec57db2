/*
 * Describes the level objects to the engine's type registry: the name a type is known by, the
 * fields it exposes and the methods bound to a name. RegisterLevelTypes is the entry point; it has
 * the player types registered first, then passes one registry to the local helpers and to the
 * functions of the other level groups. Buttons, the umbrella, the mine cart and one small type are
 * described right here. A type that builds on another names it as the second template argument and
 * lists its additions.
 */
#include "level/register_level_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "level/buttons/controller_button.h"
#include "level/buttons/easy_bubble_button.h"
#include "level/buttons/sunfish_button.h"
#include "level/buttons/turn_around_button.h"
#include "level/buttons/turn_around_icon.h"
#include "level/buttons/umbrella.h"
#include "level/buttons/umbrella_button.h"
#include "level/ropes/register_rope_types.h"
#include "level/cutting/register_cutting_types.h"
#include "level/horns/register_horn_types.h"
#include "level/springs/register_spring_types.h"
#include "level/cart/mine_cart.h"
#include "level/cart/mine_cart_player_hitbox.h"
#include "level/small/die_if_off_screen.h"
#include "level/balloons/register_balloon_types.h"
#include "level/ladders/register_ladder_types.h"
#include "level/heavy/register_heavy_types.h"
#include "player/hero/player.h"
#include "level/lanterns/register_lantern_types.h"
#include "level/planks/register_plank_types.h"
#include "level/fans/register_fan_types.h"
#include "level/rotating/register_rotating_types.h"
#include "level/walls/register_wall_types.h"
#include "level/cannons/register_cannon_types.h"
#include "level/critters/register_critter_types.h"
#include "level/small/register_small_types.h"
#include "level/ghost_blocks/register_ghost_block_types.h"
#include "level/switch_blocks/register_switch_block_types.h"
#include "level/hazards/register_hazard_types.h"
#include "level/drops/register_drop_types.h"
#include "level/covers/register_cover_types.h"
#include "level/liquids/register_liquid_types.h"
#include "level/buttons/squirt_fish_button.h"
#include "level/walls/wreckingball_anchor.h"

namespace {

// ControllerButton goes first because the four types after it name it as their base. What it lists
// is not repeated for them, apart from camSlowVal on EasyBubbleButton.
void RegisterButtons(engine::TypeRegistry& r) {
    using B = ControllerButton;
    // An Op entry takes its text and its method pointer separately, so renaming the method does
    // not change the text. Keep the text as it is for whatever looks the method up by name.
    r.Register<B>("ControllerButton")
        .FZ_FIELD(B, on)
        .FZ_FIELD(B, toggleSwitch)
        .FZ_FIELD(B, isSwitch)
        .FZ_FIELD(B, buttonUp)
        .FZ_FIELD(B, buttonDown)
        .FZ_FIELD(B, canHoldDownOutsidebutton)
        .FZ_FIELD(B, clickHitParticle)
        .FZ_FIELD(B, buttonUpAnim)
        .FZ_FIELD(B, buttonDownAnim)
        .FZ_FIELD(B, isHeld)
        .FZ_FIELD(B, dontWorkTime)
        .FZ_FIELD(B, pressableDelay)
        .FZ_FIELD(B, startedPressed)
        .FZ_FIELD(B, buttonOnSound)
        .FZ_FIELD(B, buttonOffSound)
        .FZ_FIELD(B, lastState)
        .FZ_FIELD(B, doesNotAffectCamMove)
        .FZ_FIELD(B, doesNotlockCursor)
        .FZ_FIELD(B, touchEndsFinger)
        .FZ_FIELD(B, camSlowVal)
        .FZ_FIELD(B, dontplaysndTime)
        .Op("Press", &B::Press)
        .Op("Release", &B::Release)
        .Op("HoverExit", &B::HoverExit)
        .Op("Disable", &B::Disable);

    using E = EasyBubbleButton;
    r.Register<E, B>("EasyBubbleButton")
        .FZ_FIELD(E, bubble)
        .FZ_FIELD(E, bubblePop)
        .FZ_FIELD(E, releasing)
        .FZ_FIELD(E, initalDelay)
        .FZ_FIELD(E, readyToRelease)
        .FZ_FIELD(E, camSlowVal)
        .FZ_FIELD(E, playAfter)
        .FZ_FIELD(E, totalLife)
        .FZ_FIELD(E, everyOther);

    using U = UmbrellaButton;
    // The fields releasing, initalDelay and readyToRelease are listed here and for
    // EasyBubbleButton because the two types are siblings: neither is the other's base, and
    // ControllerButton does not list them.
    r.Register<U, B>("UmbrellaButton")
        .FZ_FIELD(U, releasing)
        .FZ_FIELD(U, initalDelay)
        .FZ_FIELD(U, readyToRelease)
        .FZ_FIELD(U, releaseUmbrellaSound);

    // With no fields or ops chained on, this type adds just its name to what ControllerButton
    // lists.
    r.Register<TurnAroundButton, B>("TurnAroundButton");

    using S = SunfishButton;
    r.Register<S, B>("SunfishButton")
        .FZ_FIELD(S, idle)
        .FZ_FIELD(S, jump)
        .FZ_FIELD(S, hang)
        .FZ_FIELD(S, fall)
        .FZ_FIELD(S, waterLevel)
        .FZ_FIELD(S, clickable)
        .FZ_FIELD(S, prestart)
        .FZ_FIELD(S, jumping)
        .FZ_FIELD(S, pausing)
        .FZ_FIELD(S, falling)
        .FZ_FIELD(S, jumpHeight)
        .FZ_FIELD(S, hoverTime)
        .FZ_FIELD(S, jumpTime)
        .FZ_FIELD(S, fallTime)
        .FZ_FIELD(S, timer)
        .FZ_FIELD(S, jumpFromLoc)
        .FZ_FIELD(S, jumpToLoc)
        .FZ_FIELD(S, splashUp)
        .FZ_FIELD(S, splashDown);
}

// Umbrella and UmbrellaButton both list releaseUmbrellaSound. They are registered on different
// bases, Controller2D and ControllerButton, so these are two separate fields to fill in.
void RegisterUmbrella(engine::TypeRegistry& r) {
    using U = Umbrella;
    r.Register<U, Controller2D>("Umbrella")
        .FZ_FIELD(U, velocity)
        .FZ_FIELD(U, gravity)
        .FZ_FIELD(U, maxFallSpeed)
        .FZ_FIELD(U, grabUmbrellaSound)
        .FZ_FIELD(U, releaseUmbrellaSound)
        .FZ_FIELD(U, expandColliderVertically)
        .FZ_FIELD(U, active);

    using I = TurnAroundIcon;
    // TurnAroundIcon names no base, unlike TurnAroundButton, which is registered as a
    // ControllerButton.
    r.Register<I>("TurnAroundIcon")
        .FZ_FIELD(I, dieParticle)
        .FZ_FIELD(I, startSize)
        .FZ_FIELD(I, endSize)
        .FZ_FIELD(I, time);
}

void RegisterMineCart(engine::TypeRegistry& r) {
    using M = MineCart;
    // The angle names do not follow one pattern: the riding set says rideDownAngleA while the
    // empty set says emptyAngleDownA. The spellings acceloration, deacceloration and hitParticke
    // are likewise the members' names and must match the class.
    r.Register<M>("MineCart")
        .FZ_FIELD(M, rideLayers)
        .FZ_FIELD(M, collisionLayer)
        .FZ_FIELD(M, enemyLayer)
        .FZ_FIELD(M, emptyFlat)
        .FZ_FIELD(M, invisiblePlayerRiding)
        .FZ_FIELD(M, rideFlat)
        .FZ_FIELD(M, rideJump)
        .FZ_FIELD(M, rideAngleA)
        .FZ_FIELD(M, rideAngleB)
        .FZ_FIELD(M, rideAngleC)
        .FZ_FIELD(M, rideAngleD)
        .FZ_FIELD(M, rideDownAngleA)
        .FZ_FIELD(M, rideDownAngleB)
        .FZ_FIELD(M, rideDownAngleC)
        .FZ_FIELD(M, rideDownAngleD)
        .FZ_FIELD(M, emptyAngleA)
        .FZ_FIELD(M, emptyAngleB)
        .FZ_FIELD(M, emptyAngleC)
        .FZ_FIELD(M, emptyAngleD)
        .FZ_FIELD(M, emptyAngleDownA)
        .FZ_FIELD(M, emptyAngleDownB)
        .FZ_FIELD(M, emptyAngleDownC)
        .FZ_FIELD(M, emptyAngleDownD)
        .FZ_FIELD(M, preferHighTrack)
        .FZ_FIELD(M, jumpSound)
        .FZ_FIELD(M, landSound)
        .FZ_FIELD(M, trackSound)
        .FZ_FIELD(M, trackSlot)
        .FZ_FIELD(M, sparksParticles)
        .FZ_FIELD(M, hitParticke)
        .FZ_FIELD(M, rideOffset)
        .FZ_FIELD(M, maxSpeed)
        .FZ_FIELD(M, minSpeed)
        .FZ_FIELD(M, acceloration)
        .FZ_FIELD(M, deacceloration)
        .FZ_FIELD(M, lookAhead)
        .FZ_FIELD(M, startRollingImmediatly)
        .FZ_FIELD(M, slowRollSpeed)
        .FZ_FIELD(M, activateRange)
        .FZ_FIELD(M, cartPlayerHitbox)
        .FZ_FIELD(M, hitOffCart);
    // Registered by name alone; the cart's entry above has cartPlayerHitbox among its fields.
    r.Register<MineCartPlayerHitbox>("MineCartPlayerHitbox");
}

// Not the same as RegisterSmallTypes, which RegisterLevelTypes calls later: this local helper
// covers DieIfOffScreen alone.
void RegisterSmall(engine::TypeRegistry& r) {
    r.Register<DieIfOffScreen>("DieIfOffScreen")
        .FZ_FIELD(DieIfOffScreen, dieIfOffscreenLeft);
}

}  // namespace

void RegisterLevelTypes() {
    // Runs ahead of the rest because types below build on the player's movers, as Umbrella does on
    // Controller2D. It is given no registry, so it can come before the reference is fetched.
    RegisterPlayerTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // The calls from here on fill the same registry. A new group of level types joins by adding
    // its call to this list, placed after the call that registers its base types.
    RegisterButtons(r);
    RegisterUmbrella(r);
    RegisterRopeTypes(r);
    RegisterCuttingCells(r);
    RegisterSpringTypes(r);
    RegisterHornTypes(r);
    RegisterMineCart(r);
    RegisterSmall(r);
    RegisterBalloonTypes(r);
    RegisterLanternTypes(r);
    RegisterPlankTypes(r);
    RegisterFanTypes(r);
    RegisterRotatingTypes(r);
    RegisterWallTypes(r);
    RegisterLadderTypes(r);
    RegisterHeavyTypes(r);
    RegisterCannonTypes(r);
    RegisterCritterTypes(r);
    RegisterSmallTypes(r);
    RegisterGhostBlockTypes(r);
    RegisterSwitchBlockTypes(r);
    RegisterHazardTypes(r);
    RegisterDropTypes(r);
    RegisterCoverTypes(r);
    RegisterLiquidTypes(r);
    RegisterSquirtFishButtonTypes(r);
    RegisterWreckingballTypes(r);
}
