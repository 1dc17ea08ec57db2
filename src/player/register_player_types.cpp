#include "engine/anim/animation_clip.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particle_types.h"
#include "player/hero/player.h"
#include "player/hero/player_tester.h"
#include "player/hero/underwater_gravity.h"
#include "player/movement/legacy/controller_2d_simple.h"
#include "player/movement/legacy/controller_2d_v1.h"
#include "player/movement/legacy/controller_2d_v2.h"
#include "player/movement/legacy/raycast_controller_v1.h"
#include "player/platforms/platform_controller.h"
#include "player/platforms/platfrom_path.h"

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

void RegisterLegacyMovers(engine::TypeRegistry& r) {
    r.Register<Controller2DSimple, RaycastController>("Controller2DSimple")
        .Field("noCollisions", &Controller2DSimple::noCollisions);
    r.Register<Controller2Dv1, RaycastController>("Controller2Dv1")
        .Field("maxSlopeAngle", &Controller2Dv1::maxSlopeAngle)
        .Field("noCollisions", &Controller2Dv1::noCollisions);
    r.Register<Controller2Dv2, RaycastController>("Controller2Dv2")
        .Field("maxSlopeAngle", &Controller2Dv2::maxSlopeAngle)
        .Field("noCollisions", &Controller2Dv2::noCollisions);
    r.Register<RaycastControllerv1>("RaycastControllerv1")
        .Field("collisionMask", &RaycastControllerv1::collisionMask);
    using T = PlayerTester;
    r.Register<T, Controller2D>("PlayerTester")
        .Field("jumpVelocity", &T::jumpVelocity)
        .Field("gravity", &T::gravity)
        .Field("velocity", &T::velocity)
        .Field("state", &T::state);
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

void RegisterPlatforms(engine::TypeRegistry& r) {
    using P = PlatformController;
    r.Register<P, RaycastController>("PlatformController")
        .Field("passengerMask", &P::passengerMask)
        .Field("speed", &P::speed)
        .Field("cloud", &P::cloud)
        .Field("localWaypoints", &P::localWaypoints)
        .Field("cyclic", &P::cyclic)
        .Field("dontLoopBack", &P::dontLoopBack)
        .Field("startingWayPointPercent", &P::startingWayPointPercent)
        .Field("startingWaypoint", &P::startingWaypoint)
        .Field("circle", &P::circle)
        .Field("radius", &P::radius)
        .Field("startindDegrees", &P::startindDegrees)
        .Field("randomStartingDegrees", &P::randomStartingDegrees)
        .Field("waitTime", &P::waitTime)
        .Field("active", &P::active)
        .Field("ingoreActiveDistance", &P::ingoreActiveDistance)
        .Field("activateDistance", &P::activateDistance)
        .Field("activeDistFromPlayer", &P::activeDistFromPlayer)
        .Field("activateWhenRidden", &P::activateWhenRidden)
        .Field("deactiveWhenNotRidden", &P::deactiveWhenNotRidden)
        .Field("deactivateAfterCycle", &P::deactivateAfterCycle)
        .Field("crushEnemyParticle", &P::crushEnemyParticle)
        .Field("crushEnemySound", &P::crushEnemySound)
        .Field("useUnscaledTime", &P::useUnscaledTime)
        .Field("manualMove", &P::manualMove)
        .Field("addedMoveAmount", &P::addedMoveAmount)
        .Field("newPassengerDip", &P::newPassengerDip)
        .Field("dipDistance", &P::dipDistance)
        .Field("dipTime", &P::dipTime)
        .Field("dipParticle", &P::dipParticle)
        .Field("dipSound", &P::dipSound)
        .Field("dipDelay", &P::dipDelay)
        .Field("collideWithWalls", &P::collideWithWalls)
        .Field("cantHurtPlayer", &P::cantHurtPlayer)
        .Field("sortPassengersInXMoveDir", &P::sortPassengersInXMoveDir)
        .Field("nextMoveTime", &P::nextMoveTime)
        .Field("centerPt", &P::centerPt)
        .Field("controller2D", &P::controller2D);
    using T = PlatfromPath;
    r.Register<T>("PlatfromPath")
        .Field("drawPath", &T::drawPath)
        .Field("useLineRenderer", &T::useLineRenderer)
        .Field("lineRendererMat", &T::lineRendererMat)
        .Field("pathSprite", &T::pathSprite)
        .Field("dotSpacing", &T::dotSpacing)
        .Field("pathSportLayer", &T::pathSportLayer)
        .Field("pathSortIndex", &T::pathSortIndex)
        .Field("drawChain", &T::drawChain)
        .Field("linkSprite", &T::linkSprite)
        .Field("chainSpacing", &T::chainSpacing)
        .Field("chainSportLayer", &T::chainSportLayer)
        .Field("chainSortIndex", &T::chainSortIndex)
        .Field("attachSprite", &T::attachSprite);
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
    // The hero's template carries its dust, hit and bubble effects.
    engine::RegisterParticleTypes();
    RegisterMovers(r);
    RegisterPlayer(r);
    RegisterUnderwaterGravity(r);
    RegisterPlatforms(r);
    RegisterLegacyMovers(r);
}
