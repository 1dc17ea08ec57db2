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
#include "player/hero/player.h"

namespace {

void RegisterButtons(engine::TypeRegistry& r) {
    using B = ControllerButton;
    r.Register<B>("ControllerButton")
        .Field("on", &B::on)
        .Field("toggleSwitch", &B::toggleSwitch)
        .Field("isSwitch", &B::isSwitch)
        .Field("buttonUp", &B::buttonUp)
        .Field("buttonDown", &B::buttonDown)
        .Field("canHoldDownOutsidebutton", &B::canHoldDownOutsidebutton)
        .Field("clickHitParticle", &B::clickHitParticle)
        .Field("buttonUpAnim", &B::buttonUpAnim)
        .Field("buttonDownAnim", &B::buttonDownAnim)
        .Field("isHeld", &B::isHeld)
        .Field("dontWorkTime", &B::dontWorkTime)
        .Field("pressableDelay", &B::pressableDelay)
        .Field("startedPressed", &B::startedPressed)
        .Field("buttonOnSound", &B::buttonOnSound)
        .Field("buttonOffSound", &B::buttonOffSound)
        .Field("lastState", &B::lastState)
        .Field("doesNotAffectCamMove", &B::doesNotAffectCamMove)
        .Field("doesNotlockCursor", &B::doesNotlockCursor)
        .Field("touchEndsFinger", &B::touchEndsFinger)
        .Field("camSlowVal", &B::camSlowVal)
        .Field("dontplaysndTime", &B::dontplaysndTime)
        .Op("Press", &B::Press)
        .Op("Release", &B::Release)
        .Op("HoverExit", &B::HoverExit)
        .Op("Disable", &B::Disable);

    using E = EasyBubbleButton;
    r.Register<E, B>("EasyBubbleButton")
        .Field("bubble", &E::bubble)
        .Field("bubblePop", &E::bubblePop)
        .Field("releasing", &E::releasing)
        .Field("initalDelay", &E::initalDelay)
        .Field("readyToRelease", &E::readyToRelease)
        .Field("camSlowVal", &E::camSlowVal)
        .Field("playAfter", &E::playAfter)
        .Field("totalLife", &E::totalLife)
        .Field("everyOther", &E::everyOther);

    using U = UmbrellaButton;
    r.Register<U, B>("UmbrellaButton")
        .Field("releasing", &U::releasing)
        .Field("initalDelay", &U::initalDelay)
        .Field("readyToRelease", &U::readyToRelease)
        .Field("releaseUmbrellaSound", &U::releaseUmbrellaSound);

    r.Register<TurnAroundButton, B>("TurnAroundButton");

    using S = SunfishButton;
    r.Register<S, B>("SunfishButton")
        .Field("idle", &S::idle)
        .Field("jump", &S::jump)
        .Field("hang", &S::hang)
        .Field("fall", &S::fall)
        .Field("waterLevel", &S::waterLevel)
        .Field("clickable", &S::clickable)
        .Field("prestart", &S::prestart)
        .Field("jumping", &S::jumping)
        .Field("pausing", &S::pausing)
        .Field("falling", &S::falling)
        .Field("jumpHeight", &S::jumpHeight)
        .Field("hoverTime", &S::hoverTime)
        .Field("jumpTime", &S::jumpTime)
        .Field("fallTime", &S::fallTime)
        .Field("timer", &S::timer)
        .Field("jumpFromLoc", &S::jumpFromLoc)
        .Field("jumpToLoc", &S::jumpToLoc)
        .Field("splashUp", &S::splashUp)
        .Field("splashDown", &S::splashDown);
}

void RegisterUmbrella(engine::TypeRegistry& r) {
    using U = Umbrella;
    r.Register<U, Controller2D>("Umbrella")
        .Field("velocity", &U::velocity)
        .Field("gravity", &U::gravity)
        .Field("maxFallSpeed", &U::maxFallSpeed)
        .Field("grabUmbrellaSound", &U::grabUmbrellaSound)
        .Field("releaseUmbrellaSound", &U::releaseUmbrellaSound)
        .Field("expandColliderVertically", &U::expandColliderVertically)
        .Field("active", &U::active);

    using I = TurnAroundIcon;
    r.Register<I>("TurnAroundIcon")
        .Field("dieParticle", &I::dieParticle)
        .Field("startSize", &I::startSize)
        .Field("endSize", &I::endSize)
        .Field("time", &I::time);
}

void RegisterMineCart(engine::TypeRegistry& r) {
    using M = MineCart;
    r.Register<M>("MineCart")
        .Field("rideLayers", &M::rideLayers)
        .Field("collisionLayer", &M::collisionLayer)
        .Field("enemyLayer", &M::enemyLayer)
        .Field("emptyFlat", &M::emptyFlat)
        .Field("invisiblePlayerRiding", &M::invisiblePlayerRiding)
        .Field("rideFlat", &M::rideFlat)
        .Field("rideJump", &M::rideJump)
        .Field("rideAngleA", &M::rideAngleA)
        .Field("rideAngleB", &M::rideAngleB)
        .Field("rideAngleC", &M::rideAngleC)
        .Field("rideAngleD", &M::rideAngleD)
        .Field("rideDownAngleA", &M::rideDownAngleA)
        .Field("rideDownAngleB", &M::rideDownAngleB)
        .Field("rideDownAngleC", &M::rideDownAngleC)
        .Field("rideDownAngleD", &M::rideDownAngleD)
        .Field("emptyAngleA", &M::emptyAngleA)
        .Field("emptyAngleB", &M::emptyAngleB)
        .Field("emptyAngleC", &M::emptyAngleC)
        .Field("emptyAngleD", &M::emptyAngleD)
        .Field("emptyAngleDownA", &M::emptyAngleDownA)
        .Field("emptyAngleDownB", &M::emptyAngleDownB)
        .Field("emptyAngleDownC", &M::emptyAngleDownC)
        .Field("emptyAngleDownD", &M::emptyAngleDownD)
        .Field("preferHighTrack", &M::preferHighTrack)
        .Field("jumpSound", &M::jumpSound)
        .Field("landSound", &M::landSound)
        .Field("trackSound", &M::trackSound)
        .Field("trackSlot", &M::trackSlot)
        .Field("sparksParticles", &M::sparksParticles)
        .Field("hitParticke", &M::hitParticke)
        .Field("rideOffset", &M::rideOffset)
        .Field("maxSpeed", &M::maxSpeed)
        .Field("minSpeed", &M::minSpeed)
        .Field("acceloration", &M::acceloration)
        .Field("deacceloration", &M::deacceloration)
        .Field("lookAhead", &M::lookAhead)
        .Field("startRollingImmediatly", &M::startRollingImmediatly)
        .Field("slowRollSpeed", &M::slowRollSpeed)
        .Field("activateRange", &M::activateRange)
        .Field("cartPlayerHitbox", &M::cartPlayerHitbox)
        .Field("hitOffCart", &M::hitOffCart);
    r.Register<MineCartPlayerHitbox>("MineCartPlayerHitbox");
}

void RegisterSmall(engine::TypeRegistry& r) {
    r.Register<DieIfOffScreen>("DieIfOffScreen")
        .Field("dieIfOffscreenLeft", &DieIfOffScreen::dieIfOffscreenLeft);
}

}  // namespace

void RegisterLevelTypes() {
    RegisterPlayerTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterButtons(r);
    RegisterUmbrella(r);
    RegisterRopeTypes(r);
    RegisterCuttingCells(r);
    RegisterSpringTypes(r);
    RegisterHornTypes(r);
    RegisterMineCart(r);
    RegisterSmall(r);
}
