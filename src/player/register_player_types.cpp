#include "engine/anim/animation_clip.h"

#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "player/hero/player.h"
#include "player/hero/underwater_gravity.h"

namespace {

void RegisterMovers(engine::TypeRegistry& r) {
    using R = RaycastController;
    r.Register<R>("RaycastController")
        .Field("collisionMask", &R::collisionMask)
        .Field("distBetweenRays", &R::distBetweenRays);
    using C = Controller2D;
    r.Register<C, R>("Controller2D")
        .Field("maxSlopeAngle", &C::maxSlopeAngle)
        .Field("controllerDebug", &C::controllerDebug)
        .Field("heavyBlockDebug", &C::heavyBlockDebug)
        .Field("noCollisions", &C::noCollisions)
        .Field("noSelfCollisions", &C::noSelfCollisions);
}

void RegisterPlayer(engine::TypeRegistry& r) {
    using P = Player;
    r.Register<P, Controller2D>("Player")
        .Field("walkSpeed", &P::walkSpeed)
        .Field("jumpHeight", &P::jumpHeight)
        .Field("valPerTile", &P::valPerTile)
        .Field("timeToJumpApex", &P::timeToJumpApex)
        .Field("addedJumpXSpeed", &P::addedJumpXSpeed)
        .Field("jumpVelocity", &P::jumpVelocity)
        .Field("gravity", &P::gravity)
        .Field("walkAnimationSpeed", &P::walkAnimationSpeed)
        .Field("pitDeathJumpTime", &P::pitDeathJumpTime)
        .Field("deathTime", &P::deathTime)
        .Field("deathShake", &P::deathShake)
        .Field("speedDustTime", &P::speedDustTime)
        .Field("climbSpeed", &P::climbSpeed)
        .Field("ladderPauseTime", &P::ladderPauseTime)
        .Field("umbrellaXdrag", &P::umbrellaXdrag)
        .Field("chiliSpeed", &P::chiliSpeed)
        .Field("postBubbleInvincibility", &P::postBubbleInvincibility)
        .Field("raceMode", &P::raceMode)
        .Field("mazeMode", &P::mazeMode)
        .Field("state", &P::state)
        .Field("facing", &P::facing)
        .Field("levelStartPosition", &P::levelStartPosition)
        .Field("levelStart", &P::levelStart)
        .Field("walk", &P::walk)
        .Field("stop", &P::stop)
        .Field("still", &P::still)
        .Field("crouch", &P::crouch)
        .Field("jump", &P::jump)
        .Field("land", &P::land)
        .Field("balance", &P::balance)
        .Field("freakout", &P::freakout)
        .Field("climb", &P::climb)
        .Field("deathHit", &P::deathHit)
        .Field("deathFall", &P::deathFall)
        .Field("ganbare", &P::ganbare)
        .Field("levelStartGanbare", &P::levelStartGanbare)
        .Field("ganbareSingle", &P::ganbareSingle)
        .Field("determined", &P::determined)
        .Field("walkDetermined", &P::walkDetermined)
        .Field("jumpDetermined", &P::jumpDetermined)
        .Field("turnDetermined", &P::turnDetermined)
        .Field("umbrellaFall", &P::umbrellaFall)
        .Field("eatChili", &P::eatChili)
        .Field("eatChiliOnFire", &P::eatChiliOnFire)
        .Field("chiliRun", &P::chiliRun)
        .Field("chiliJump", &P::chiliJump)
        .Field("postFireRest", &P::postFireRest)
        .Field("easyBubble", &P::easyBubble)
        .Field("stepSoundL", &P::stepSoundL)
        .Field("stepSoundR", &P::stepSoundR)
        .Field("jumpSound", &P::jumpSound)
        .Field("landSound", &P::landSound)
        .Field("turnSound", &P::turnSound)
        .Field("deathSound", &P::deathSound)
        .Field("placeBlock", &P::placeBlock)
        .Field("levelEndCheer", &P::levelEndCheer)
        .Field("freakOutSound", &P::freakOutSound)
        .Field("swallowSound", &P::swallowSound)
        .Field("enterSecondChanceBubbleSound", &P::enterSecondChanceBubbleSound)
        .Field("secondChanceBubblePopSound", &P::secondChanceBubblePopSound)
        .Field("releaseUmbrella", &P::releaseUmbrella)
        .Field("hopOnEnemyParticle", &P::hopOnEnemyParticle)
        .Field("playerHitParticle", &P::playerHitParticle)
        .Field("dust", &P::dust)
        .Field("chiliFireParticle", &P::chiliFireParticle)
        .Field("chiliExtinguishParticle", &P::chiliExtinguishParticle)
        .Field("secondChanceBubblePop", &P::secondChanceBubblePop)
        .Field("turnAroundArrow", &P::turnAroundArrow)
        // Named operations: the clips' frame events and scene buttons.
        .Op("Footstep", &P::Footstep)
        .Op("LandSound", &P::LandSound)
        .Op("SwallowSound", &P::SwallowSound)
        .Op("ConsumeChili", &P::ConsumeChili)
        .Op("StartChiliFlames", &P::StartChiliFlames)
        .Op("ChiliTimer", &P::ChiliTimer)
        .Op("CrouchCheck", &P::CrouchCheck)
        .Op("ForceSpeedDust", &P::ForceSpeedDust)
        .Op("FlipFacing", &P::FlipFacing)
        .Op("SetFacing", &P::SetFacing)
        .Op("SetAnimationSpeed", &P::SetAnimationSpeed)
        .Op("Win", &P::Win)
        .Op("Balance", &P::Balance)
        .Op("BalanceLooseFooting", &P::BalanceLooseFooting)
        .Op("Balloon", &P::Balloon)
        .Op("StopChili", &P::StopChili)
        .Op("Umbrella", &P::Umbrella)
        .Op("LeaveUmbrella", &P::LeaveUmbrella)
        .Op("EnterSlide", &P::EnterSlide)
        .Op("SpringIncramentSprung", &P::SpringIncramentSprung)
        .Op("LeaveSeccondChangeBubble", &P::LeaveSeccondChangeBubble)
        .Op("StartLevel", &P::StartLevel)
        .Op("LevelReset", &P::LevelReset)
        .Op("TriesCounter", &P::TriesCounter)
        .Op("ReduceTries", &P::ReduceTries);
}

void RegisterUnderwaterGravity(engine::TypeRegistry& r) {
    using U = UnderwaterGravity;
    r.Register<U>("UnderwaterGravity")
        .Field("timeToJumpApexIncrease", &U::timeToJumpApexIncrease)
        .Field("increaseMaxHumpHeight", &U::increaseMaxHumpHeight)
        .Field("reduceMovementSpeedTo", &U::reduceMovementSpeedTo)
        .Field("reduceAddedJumpXVelocity", &U::reduceAddedJumpXVelocity)
        .Field("walkAnimationSpeed", &U::walkAnimationSpeed)
        .Field("jumpHeightIncreaseForSprings", &U::jumpHeightIncreaseForSprings)
        .Op("Reset", &U::Reset);
}

}  // namespace

void RegisterPlayerTypes() {
    // Registering again replaces the same declarations, so repeated calls change nothing.
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterMovers(r);
    RegisterPlayer(r);
    RegisterUnderwaterGravity(r);
}
