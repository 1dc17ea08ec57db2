/*
 * Declares the player-side component classes to the engine's type registry, giving each a name,
 * its fields and, for some, callable operations. RegisterPlayerTypes is the entry point: it
 * registers the particle types, then runs one helper per group against the same registry. A second
 * template argument names the base class, so a derived entry lists just what it adds to the base's
 * entry. Code such as field_access finds fields through these entries, so a member left out here
 * can't be reached by name.
 */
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

// Registers the two classes that others here build on: RaycastController is the base given for
// PlatformController and several controllers, and Controller2D for Player and PlayerTester. The
// derived entries don't repeat these fields, so this is the one place that declares them for the
// whole family.
void RegisterMovers(engine::TypeRegistry& r) {
    using R = RaycastController;
    r.Register<R>("RaycastController")
        .FZ_FIELD(R, collisionMask)
        .FZ_FIELD(R, distBetweenRays);
    using C = Controller2D;
    r.Register<C, R>("Controller2D")
        .FZ_FIELD(C, maxSlopeAngle)
        .FZ_FIELD(C, controllerDebug)
        .FZ_FIELD(C, heavyBlockDebug)
        .FZ_FIELD(C, noCollisions)
        .FZ_FIELD(C, noSelfCollisions);
}

// Controller2DSimple, Controller2Dv1 and Controller2Dv2 stand beside Controller2D rather than
// under it. Their base is RaycastController, so each lists noCollisions for itself, and the latter
// two also list their own maxSlopeAngle.
void RegisterLegacyMovers(engine::TypeRegistry& r) {
    r.Register<Controller2DSimple, RaycastController>("Controller2DSimple")
        .FZ_FIELD(Controller2DSimple, noCollisions);
    r.Register<Controller2Dv1, RaycastController>("Controller2Dv1")
        .FZ_FIELD(Controller2Dv1, maxSlopeAngle)
        .FZ_FIELD(Controller2Dv1, noCollisions);
    r.Register<Controller2Dv2, RaycastController>("Controller2Dv2")
        .FZ_FIELD(Controller2Dv2, maxSlopeAngle)
        .FZ_FIELD(Controller2Dv2, noCollisions);
    // Despite its name this is not the base of Controller2Dv1: it is registered without a base and
    // so lists its own collisionMask.
    r.Register<RaycastControllerv1>("RaycastControllerv1")
        .FZ_FIELD(RaycastControllerv1, collisionMask);
    using T = PlayerTester;
    // PlayerTester builds on the current Controller2D, not on one of the legacy controllers above.
    r.Register<T, Controller2D>("PlayerTester")
        .FZ_FIELD(T, jumpVelocity)
        .FZ_FIELD(T, gravity)
        .FZ_FIELD(T, velocity)
        .FZ_FIELD(T, state);
}

// The hero's entry mixes tuning numbers, mode flags, references to assets and running state such
// as state, facing and levelStartPosition. LevelSession also uses dead and the checkpoint members,
// but these have no entry here, so it has to reach them through the Player class and not by name.
void RegisterPlayer(engine::TypeRegistry& r) {
    using P = Player;
    // The strings passed to Op are what frame events and scene buttons go by. They are separate
    // from the method pointers, so a renamed method must keep its old string or the data that
    // names it stops matching. Odd spellings such as LeaveSeccondChangeBubble are part of that
    // contract.
    r.Register<P, Controller2D>("Player")
        .FZ_FIELD(P, walkSpeed)
        .FZ_FIELD(P, jumpHeight)
        .FZ_FIELD(P, valPerTile)
        .FZ_FIELD(P, timeToJumpApex)
        .FZ_FIELD(P, addedJumpXSpeed)
        .FZ_FIELD(P, jumpVelocity)
        .FZ_FIELD(P, gravity)
        .FZ_FIELD(P, walkAnimationSpeed)
        .FZ_FIELD(P, pitDeathJumpTime)
        .FZ_FIELD(P, deathTime)
        .FZ_FIELD(P, deathShake)
        .FZ_FIELD(P, speedDustTime)
        .FZ_FIELD(P, climbSpeed)
        .FZ_FIELD(P, ladderPauseTime)
        .FZ_FIELD(P, umbrellaXdrag)
        .FZ_FIELD(P, chiliSpeed)
        .FZ_FIELD(P, postBubbleInvincibility)
        .FZ_FIELD(P, raceMode)
        .FZ_FIELD(P, mazeMode)
        .FZ_FIELD(P, state)
        .FZ_FIELD(P, facing)
        .FZ_FIELD(P, levelStartPosition)
        .FZ_FIELD(P, levelStart)
        .FZ_FIELD(P, walk)
        .FZ_FIELD(P, stop)
        .FZ_FIELD(P, still)
        .FZ_FIELD(P, crouch)
        .FZ_FIELD(P, jump)
        .FZ_FIELD(P, land)
        .FZ_FIELD(P, balance)
        .FZ_FIELD(P, freakout)
        .FZ_FIELD(P, climb)
        .FZ_FIELD(P, deathHit)
        .FZ_FIELD(P, deathFall)
        .FZ_FIELD(P, ganbare)
        .FZ_FIELD(P, levelStartGanbare)
        .FZ_FIELD(P, ganbareSingle)
        .FZ_FIELD(P, determined)
        .FZ_FIELD(P, walkDetermined)
        .FZ_FIELD(P, jumpDetermined)
        .FZ_FIELD(P, turnDetermined)
        .FZ_FIELD(P, umbrellaFall)
        .FZ_FIELD(P, eatChili)
        .FZ_FIELD(P, eatChiliOnFire)
        .FZ_FIELD(P, chiliRun)
        .FZ_FIELD(P, chiliJump)
        .FZ_FIELD(P, postFireRest)
        .FZ_FIELD(P, easyBubble)
        .FZ_FIELD(P, stepSoundL)
        .FZ_FIELD(P, stepSoundR)
        .FZ_FIELD(P, jumpSound)
        .FZ_FIELD(P, landSound)
        .FZ_FIELD(P, turnSound)
        .FZ_FIELD(P, deathSound)
        .FZ_FIELD(P, placeBlock)
        .FZ_FIELD(P, levelEndCheer)
        .FZ_FIELD(P, freakOutSound)
        .FZ_FIELD(P, swallowSound)
        .FZ_FIELD(P, enterSecondChanceBubbleSound)
        .FZ_FIELD(P, secondChanceBubblePopSound)
        .FZ_FIELD(P, releaseUmbrella)
        .FZ_FIELD(P, hopOnEnemyParticle)
        .FZ_FIELD(P, playerHitParticle)
        .FZ_FIELD(P, dust)
        .FZ_FIELD(P, chiliFireParticle)
        .FZ_FIELD(P, chiliExtinguishParticle)
        .FZ_FIELD(P, secondChanceBubblePop)
        .FZ_FIELD(P, turnAroundArrow)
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

// The controller's entry holds more than level settings: nextMoveTime and centerPt are in it too.
// PlatfromPath uses circle, radius and centerPt to build and place its chain, so a change to their
// meaning also shows in the drawing.
void RegisterPlatforms(engine::TypeRegistry& r) {
    using P = PlatformController;
    r.Register<P, RaycastController>("PlatformController")
        .FZ_FIELD(P, passengerMask)
        .FZ_FIELD(P, speed)
        .FZ_FIELD(P, cloud)
        .FZ_FIELD(P, localWaypoints)
        .FZ_FIELD(P, cyclic)
        .FZ_FIELD(P, dontLoopBack)
        .FZ_FIELD(P, startingWayPointPercent)
        .FZ_FIELD(P, startingWaypoint)
        .FZ_FIELD(P, circle)
        .FZ_FIELD(P, radius)
        .FZ_FIELD(P, startindDegrees)
        .FZ_FIELD(P, randomStartingDegrees)
        .FZ_FIELD(P, waitTime)
        .FZ_FIELD(P, active)
        .FZ_FIELD(P, ingoreActiveDistance)
        .FZ_FIELD(P, activateDistance)
        .FZ_FIELD(P, activeDistFromPlayer)
        .FZ_FIELD(P, activateWhenRidden)
        .FZ_FIELD(P, deactiveWhenNotRidden)
        .FZ_FIELD(P, deactivateAfterCycle)
        .FZ_FIELD(P, crushEnemyParticle)
        .FZ_FIELD(P, crushEnemySound)
        .FZ_FIELD(P, useUnscaledTime)
        .FZ_FIELD(P, manualMove)
        .FZ_FIELD(P, addedMoveAmount)
        .FZ_FIELD(P, newPassengerDip)
        .FZ_FIELD(P, dipDistance)
        .FZ_FIELD(P, dipTime)
        .FZ_FIELD(P, dipParticle)
        .FZ_FIELD(P, dipSound)
        .FZ_FIELD(P, dipDelay)
        .FZ_FIELD(P, collideWithWalls)
        .FZ_FIELD(P, cantHurtPlayer)
        .FZ_FIELD(P, sortPassengersInXMoveDir)
        .FZ_FIELD(P, nextMoveTime)
        .FZ_FIELD(P, centerPt)
        .FZ_FIELD(P, controller2D);
    using T = PlatfromPath;
    // Only the settings are registered. The members pathContainer, chain, dots and platform are
    // left out because Start and the builders fill them at run time.
    r.Register<T>("PlatfromPath")
        .FZ_FIELD(T, drawPath)
        .FZ_FIELD(T, useLineRenderer)
        .FZ_FIELD(T, lineRendererMat)
        .FZ_FIELD(T, pathSprite)
        .FZ_FIELD(T, dotSpacing)
        .FZ_FIELD(T, pathSportLayer)
        .FZ_FIELD(T, pathSortIndex)
        .FZ_FIELD(T, drawChain)
        .FZ_FIELD(T, linkSprite)
        .FZ_FIELD(T, chainSpacing)
        .FZ_FIELD(T, chainSportLayer)
        .FZ_FIELD(T, chainSortIndex)
        .FZ_FIELD(T, attachSprite);
}

// Besides its numbers this class offers one operation, Reset, which can be called by name like
// those of the hero.
void RegisterUnderwaterGravity(engine::TypeRegistry& r) {
    using U = UnderwaterGravity;
    r.Register<U>("UnderwaterGravity")
        .FZ_FIELD(U, timeToJumpApexIncrease)
        .FZ_FIELD(U, increaseMaxHumpHeight)
        .FZ_FIELD(U, reduceMovementSpeedTo)
        .FZ_FIELD(U, reduceAddedJumpXVelocity)
        .FZ_FIELD(U, walkAnimationSpeed)
        .FZ_FIELD(U, jumpHeightIncreaseForSprings)
        .Op("Reset", &U::Reset);
}

}  // namespace

// Has to run before a level that uses these classes is loaded; LoadLevelFile calls it before it
// starts the session.
void RegisterPlayerTypes() {
    // Registering again replaces the same declarations, so repeated calls change nothing.
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // The hero's template carries its dust, hit and bubble effects.
    engine::RegisterParticleTypes();
    // Base classes go first: RegisterMovers puts RaycastController and Controller2D into the
    // registry before the hero, platform and legacy entries name them as bases. The last three
    // helpers don't refer to one another's classes.
    RegisterMovers(r);
    RegisterPlayer(r);
    RegisterUnderwaterGravity(r);
    RegisterPlatforms(r);
    RegisterLegacyMovers(r);
}
