#include "level/register_level_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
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
}
