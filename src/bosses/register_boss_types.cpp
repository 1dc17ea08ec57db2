/*
 * Describes the boss components to the type registry, one chained statement per class, giving its
 * name, its fields and the methods that can be reached by name. RegisterBossTypes is the entry
 * point: it registers the enemy and tool types first, then passes one registry reference through a
 * helper for each group. The helpers share no other state. A change to a class's fields or named
 * methods has to be carried over to its chain here.
 */
#include "bosses/register_boss_types.h"

#include "bosses/first/boss_first.h"
#include "bosses/first/falling_bubble_pickup.h"
#include "bosses/first/falling_bubble_spawner.h"
#include "bosses/lamp/shrinking_light.h"
#include "bosses/sequencer/boss_camera_setup.h"
#include "bosses/sequencer/boss_scene_behavior.h"
#include "bosses/sequencer/break_touched_blocks.h"
#include "bosses/sequencer/encounter_boss.h"
#include "core/camera/camera_man.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "enemies/register_enemy_types.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/type_registry.h"
#include "engine/physics/box_collider_2d.h"
#include "level/walls/raisable_wall.h"
#include "core/camera/game_camera.h"
#include "player/hero/player.h"
#include "tools/stock/tile_inventory.h"
#include "tools/register_tool_types.h"
#include "bosses/toy/boss_toy.h"
#include "bosses/toy/moving_platforms_crush_blocks.h"
#include "bosses/toy/platform_cush_boss.h"
#include "bosses/city/boss_city.h"
#include "bosses/city/enemy_barrel.h"
#include "bosses/city/ladder_drop.h"
#include "bosses/shaft/buzz_saw_break_platform.h"
#include "bosses/shaft/infinite_vertical_scroll_walls.h"
#include "bosses/shaft/rising_buzz_saws.h"
#include "bosses/shaft/saws_drop_objects.h"
#include "bosses/shaft/wood_platform_placer.h"
#include "bosses/wood/boss_wood.h"

namespace {

// The one-letter aliases are local to each helper, and the same letter stands for other classes
// further down: S is BossSceneBehavior here, FallingBubbleSpawner in the next helper and
// RisingBuzzSaws in the shaft one. A line copied between helpers can therefore end up naming a
// different class.
void RegisterSequencer(engine::TypeRegistry& r) {
    using S = BossSceneBehavior;
    // Each Op pairs a text name with a member function pointer. The compiler checks the pointer
    // but not the text, so a renamed method needs both changed. Spelling counts as it stands, as
    // in LoadCuscene, and so does case: jump is a field while Jump is a method.
    r.Register<S>("BossSceneBehavior")
        .FZ_FIELD(S, defeated)
        .FZ_FIELD(S, defeated2)
        .FZ_FIELD(S, crouch)
        .FZ_FIELD(S, jump)
        .FZ_FIELD(S, stand)
        .FZ_FIELD(S, lookAround)
        .FZ_FIELD(S, land)
        .FZ_FIELD(S, landBigDrop)
        .FZ_FIELD(S, run)
        .FZ_FIELD(S, noRunShipExit)
        .FZ_FIELD(S, landSound)
        .FZ_FIELD(S, dizzyParticle)
        .FZ_FIELD(S, breakParticle)
        .FZ_FIELD(S, defeatedBossCutscene)
        .FZ_FIELD(S, bossDefeatMusic)
        .FZ_FIELD(S, shipIntroMode)
        .FZ_FIELD(S, timer)
        .FZ_FIELD(S, normalgravity)
        .FZ_FIELD(S, speed)
        .FZ_FIELD(S, introJumps)
        .FZ_FIELD(S, startDefeat)
        .FZ_FIELD(S, defeatTimer)
        .FZ_FIELD(S, startedCutsceneLoad)
        .Op("EnterDefeated", &S::EnterDefeated)
        .Op("PreFightSetup", &S::PreFightSetup)
        .Op("Jump", &S::Jump)
        .Op("LoadCuscene", &S::LoadCuscene)
        .Op("BreakAllPlacedBlocks", &S::BreakAllPlacedBlocks);

    using E = EncounterBoss;
    // This entry has fields only; no method of EncounterBoss can be reached by name through it.
    r.Register<E>("EncounterBoss")
        .FZ_FIELD(E, boss)
        .FZ_FIELD(E, state)
        .FZ_FIELD(E, bossLevelName)
        .FZ_FIELD(E, timer)
        .FZ_FIELD(E, bossStartPos);

    using C = BossCameraSetup;
    // bossEnemy and player are left out because Start fills them from the boss object and the
    // player instance. The percent listed here is only a starting share: after the intro,
    // BossCameraSetup::Update overwrites it each frame from closePercent, farPercent, maxDist and
    // deadzone.
    r.Register<C>("BossCameraSetup")
        .FZ_FIELD(C, cameraMan)
        .FZ_FIELD(C, boss)
        .FZ_FIELD(C, playerRef)
        .FZ_FIELD(C, percent)
        .FZ_FIELD(C, closePercent)
        .FZ_FIELD(C, farPercent)
        .FZ_FIELD(C, maxDist)
        .FZ_FIELD(C, deadzone)
        .FZ_FIELD(C, introMode);
    using C2 = BossCameraSetup2;
    // The second type argument names the base class, registered just above, so the nine fields of
    // BossCameraSetup are not repeated and only active is added. The private introEnded_ is not
    // listed and starts out false. IntroEnd is virtual, so a call through this pointer reaches an
    // override in a derived class.
    r.Register<C2, C>("BossCameraSetup2").FZ_FIELD(C2, active).Op("IntroEnd", &C2::IntroEnd);

    using B = BreakTouchedBlocks;
    // Like the scene behavior this class has a breakParticle, but the alias in each line ties the
    // entry to its own class, so the two are separate settings.
    r.Register<B>("BreakTouchedBlocks")
        .FZ_FIELD(B, bossBehavior)
        .FZ_FIELD(B, subBoss)
        .FZ_FIELD(B, breakParticle)
        .FZ_FIELD(B, impactParticle)
        .FZ_FIELD(B, shakeVal)
        .FZ_FIELD(B, shakeTime)
        .FZ_FIELD(B, selfDestructParticle)
        .FZ_FIELD(B, dieIfCollide)
        .FZ_FIELD(B, killParent)
        .FZ_FIELD(B, justBroke)
        .FZ_FIELD(B, explodeSound);
}

// Covers the boss of the first fight together with the bubble carrier and the spawner that creates
// it.
void RegisterFirstBoss(engine::TypeRegistry& r) {
    using F = BossFirst;
    // Enemy is given as the second type, in the place where BossCameraSetup2 names its base. The
    // pairs jumpHeight and _jumpHeight, and timeToJumpApex and _timeToJumpApex, are separate
    // members that differ only by the underscore, so all four need their own line.
    r.Register<F, Enemy>("BossFirst")
        .FZ_FIELD(F, hits)
        .FZ_FIELD(F, speed)
        .FZ_FIELD(F, run)
        .FZ_FIELD(F, crouch)
        .FZ_FIELD(F, buttStomp)
        .FZ_FIELD(F, buttStompEnd)
        .FZ_FIELD(F, jump)
        .FZ_FIELD(F, springJump)
        .FZ_FIELD(F, landSoft)
        .FZ_FIELD(F, land)
        .FZ_FIELD(F, stand)
        .FZ_FIELD(F, lookAround)
        .FZ_FIELD(F, defeated)
        .FZ_FIELD(F, defeated2)
        .FZ_FIELD(F, quickCrouch)
        .FZ_FIELD(F, defeatedBossCutscene)
        .FZ_FIELD(F, defeatMusic)
        .FZ_FIELD(F, postDefeatMusic)
        .FZ_FIELD(F, dizzyParticle)
        .FZ_FIELD(F, breakParticle)
        .FZ_FIELD(F, appearSound)
        .FZ_FIELD(F, bonkSound)
        .FZ_FIELD(F, defeatSound)
        .FZ_FIELD(F, breakJump)
        .FZ_FIELD(F, facePlayerTimer)
        .FZ_FIELD(F, timer)
        .FZ_FIELD(F, jumpHeight)
        .FZ_FIELD(F, jumpVelocity)
        .FZ_FIELD(F, timeToJumpApex)
        .FZ_FIELD(F, _jumpHeight)
        .FZ_FIELD(F, _timeToJumpApex)
        .FZ_FIELD(F, valPerTile)
        .FZ_FIELD(F, tileSize)
        .FZ_FIELD(F, normalGravity)
        .FZ_FIELD(F, introJumps)
        .Op("PlayDefeatMusic", &F::PlayDefeatMusic);

    using P = FallingBubblePickup;
    // The default gravity is negative, -12, while maxFallSpeed is a positive 6, so values set for
    // them are expected to differ in sign.
    r.Register<P, Controller2D>("FallingBubblePickup")
        .FZ_FIELD(P, velocity)
        .FZ_FIELD(P, gravity)
        .FZ_FIELD(P, maxFallSpeed);

    using S = FallingBubbleSpawner;
    // The lists dropped and droppedPt are left out, as are active, inventory and player, which the
    // spawner works out while running. The two lists must match entry by entry, so listing just
    // one of them would let them drift apart. cooldownTimer and initalPause are counted down in
    // place, which makes the values given here the first waits: a cooldownTimer of 0 allows a drop
    // on the first active frame, while cooldown sets the later gaps.
    r.Register<S>("FallingBubbleSpawner")
        .FZ_FIELD(S, bubbles)
        .FZ_FIELD(S, bubbleCollisionMask)
        .FZ_FIELD(S, numBricks)
        .FZ_FIELD(S, minBricksForDrop)
        .FZ_FIELD(S, maxBublesAllowed)
        .FZ_FIELD(S, cooldown)
        .FZ_FIELD(S, cooldownTimer)
        .FZ_FIELD(S, initalPause)
        .FZ_FIELD(S, dropPoints)
        .FZ_FIELD(S, activeBounds);
}

// Registers the toy boss and two platform components, of which only the boss has methods reachable
// by name.
void RegisterToyBoss(engine::TypeRegistry& r) {
    using T = BossToy;
    // This class has the same underscored and plain jump pairs as BossFirst, but they are its own
    // members, so a change to one boss's list does not carry over to the other. crushHeigh must
    // keep its spelling, since the macro is given the member itself.
    r.Register<T, Enemy>("BossToy")
        .FZ_FIELD(T, hits)
        .FZ_FIELD(T, speed)
        .FZ_FIELD(T, holdPlatform)
        .FZ_FIELD(T, holdPlayer)
        .FZ_FIELD(T, throwWall)
        .FZ_FIELD(T, bounceBack)
        .FZ_FIELD(T, run)
        .FZ_FIELD(T, crouch)
        .FZ_FIELD(T, jump)
        .FZ_FIELD(T, land)
        .FZ_FIELD(T, idle)
        .FZ_FIELD(T, emote)
        .FZ_FIELD(T, unsquish)
        .FZ_FIELD(T, unsquishTime)
        .FZ_FIELD(T, crushHeigh)
        .FZ_FIELD(T, jumpHeight)
        .FZ_FIELD(T, jumpVelocity)
        .FZ_FIELD(T, timeToJumpApex)
        .FZ_FIELD(T, _jumpHeight)
        .FZ_FIELD(T, _timeToJumpApex)
        .FZ_FIELD(T, valPerTile)
        .FZ_FIELD(T, tileSize)
        .FZ_FIELD(T, holdPlatformTime)
        .FZ_FIELD(T, holdingWall)
        .FZ_FIELD(T, holdWallSweat)
        .FZ_FIELD(T, notWorkingButton)
        .FZ_FIELD(T, outOfServiceSmoke)
        .FZ_FIELD(T, currentWallDirOn)
        .FZ_FIELD(T, bossSquish)
        .FZ_FIELD(T, timer)
        .FZ_FIELD(T, normalGravity)
        .FZ_FIELD(T, runDir)
        .FZ_FIELD(T, leftSide)
        .FZ_FIELD(T, rightSide)
        .FZ_FIELD(T, camOn)
        .FZ_FIELD(T, introJumps)
        .FZ_FIELD(T, playerTossStrength)
        .Op("TossPlayer", &T::TossPlayer)
        .Op("TakeHit", &T::TakeHit)
        .Op("BreakAllBlocks", &T::BreakAllBlocks);

    using P = PlatformCushBoss;
    // The stage and timer are listed next to the four durations shakeTime, crushTime, pauseTime
    // and releaseTime, so progress and settings share one list.
    r.Register<P>("PlatformCushBoss")
        .FZ_FIELD(P, boss)
        .FZ_FIELD(P, brokenButton)
        .FZ_FIELD(P, brokenElevator)
        .FZ_FIELD(P, brokenButtonParticle)
        .FZ_FIELD(P, broken)
        .FZ_FIELD(P, crushStarted)
        .FZ_FIELD(P, stage)
        .FZ_FIELD(P, timer)
        .FZ_FIELD(P, shakeTime)
        .FZ_FIELD(P, crushTime)
        .FZ_FIELD(P, pauseTime)
        .FZ_FIELD(P, releasTime)
        .FZ_FIELD(P, shakeDir)
        .FZ_FIELD(P, playerLayer)
        .FZ_FIELD(P, up)
        .FZ_FIELD(P, down)
        .FZ_FIELD(P, top);

    using M = MovingPlatformsCrushBlocks;
    // crushTime also appears in PlatformCushBoss above; the two are independent members and have
    // to be set separately.
    r.Register<M>("MovingPlatformsCrushBlocks")
        .FZ_FIELD(M, belowBox)
        .FZ_FIELD(M, aboveBox)
        .FZ_FIELD(M, timer)
        .FZ_FIELD(M, crushTime);
}

// Registers the city boss, its barrel enemy and the ladder component. The boss and the barrel both
// name Enemy as their second type, the ladder names none.
void RegisterCityBoss(engine::TypeRegistry& r) {
    using C = BossCity;
    // everyOther and everyOtherOther are two distinct members, as are barrel and barrelCollider.
    // gaolBarrelSide is spelled as in the class and would not compile otherwise.
    r.Register<C, Enemy>("BossCity")
        .FZ_FIELD(C, hits)
        .FZ_FIELD(C, speed)
        .FZ_FIELD(C, throwBarrel)
        .FZ_FIELD(C, groundPound)
        .FZ_FIELD(C, run)
        .FZ_FIELD(C, crouch)
        .FZ_FIELD(C, jump)
        .FZ_FIELD(C, springJump)
        .FZ_FIELD(C, land)
        .FZ_FIELD(C, stand)
        .FZ_FIELD(C, lookAround)
        .FZ_FIELD(C, climbLadder)
        .FZ_FIELD(C, leftBarrels)
        .FZ_FIELD(C, rightBarrels)
        .FZ_FIELD(C, gaolBarrelSide)
        .FZ_FIELD(C, level)
        .FZ_FIELD(C, checkPlayerDistTime)
        .FZ_FIELD(C, timer)
        .FZ_FIELD(C, jumpHeight)
        .FZ_FIELD(C, jumpVelocity)
        .FZ_FIELD(C, timeToJumpApex)
        .FZ_FIELD(C, _jumpHeight)
        .FZ_FIELD(C, _timeToJumpApex)
        .FZ_FIELD(C, valPerTile)
        .FZ_FIELD(C, tileSize)
        .FZ_FIELD(C, barrel)
        .FZ_FIELD(C, barrelLevelPauses)
        .FZ_FIELD(C, postThrowPause)
        .FZ_FIELD(C, barrelCollider)
        .FZ_FIELD(C, normalGravity)
        .FZ_FIELD(C, smashSnd)
        .FZ_FIELD(C, ladderDropA)
        .FZ_FIELD(C, ladderDropB)
        .FZ_FIELD(C, gotoLadderMode)
        .FZ_FIELD(C, waitforPlayer)
        .FZ_FIELD(C, offscreenBashTimer)
        .FZ_FIELD(C, bossBonk)
        .FZ_FIELD(C, introJumps)
        .FZ_FIELD(C, everyOther)
        .FZ_FIELD(C, everyOtherOther)
        .Op("ThrowBarrel", &C::ThrowBarrel)
        .Op("Smash", &C::Smash);

    using B = EnemyBarrel;
    // The barrel has plain jumpHeight and timeToJumpApex but no underscored twins in its list,
    // unlike the bosses, so a block copied from one of them would not fit unchanged.
    r.Register<B, Enemy>("EnemyBarrel")
        .FZ_FIELD(B, speed)
        .FZ_FIELD(B, jumpHeight)
        .FZ_FIELD(B, timeToJumpApex)
        .FZ_FIELD(B, breakParticle)
        .FZ_FIELD(B, valPerTile)
        .FZ_FIELD(B, jumpVelocity)
        .FZ_FIELD(B, bounceSound);

    using L = LadderDrop;
    // ladderDropTime and ladderDropTimer differ by one letter, and so do the roles of dropping and
    // dropped need to be kept apart when lines are edited. StartDrop is the single method
    // reachable by name.
    r.Register<L>("LadderDrop")
        .FZ_FIELD(L, goalPos)
        .FZ_FIELD(L, ladderDropTime)
        .FZ_FIELD(L, ladderDropTimer)
        .FZ_FIELD(L, dropping)
        .FZ_FIELD(L, dropped)
        .Op("StartDrop", &L::StartDrop);
}

// None of the five classes here names a base type or a method, so their entries consist of fields
// alone.
void RegisterShaft(engine::TypeRegistry& r) {
    using S = RisingBuzzSaws;
    // riseSpeed and currentRiseSpeed are both listed, so a starting value for one does not stand
    // in for the other.
    r.Register<S>("RisingBuzzSaws")
        .FZ_FIELD(S, riseSpeed)
        .FZ_FIELD(S, fastRise)
        .FZ_FIELD(S, sawVisualObject)
        .FZ_FIELD(S, sawVisualObject2)
        .FZ_FIELD(S, currentRiseSpeed)
        .FZ_FIELD(S, maxSpeedDist)
        .FZ_FIELD(S, minSpeedDist)
        .FZ_FIELD(S, maxShake)
        .FZ_FIELD(S, minShake)
        .FZ_FIELD(S, normalShake)
        .FZ_FIELD(S, camMinHeight)
        .FZ_FIELD(S, nearShake)
        .FZ_FIELD(S, amp)
        .FZ_FIELD(S, freq);

    using B = BuzzSawBreakPlatform;
    r.Register<B>("BuzzSawBreakPlatform")
        .FZ_FIELD(B, woodParticles)
        .FZ_FIELD(B, springParticles)
        .FZ_FIELD(B, blockParticles)
        .FZ_FIELD(B, destroyBlockSound)
        .FZ_FIELD(B, makeBreakParticles)
        .FZ_FIELD(B, risingBuzzSaws);

    using D = SawsDropObjects;
    // minBubbleDropNum, maxBubbleDropNum and fails belong to this class alone within the group,
    // while the drop distances and nextDropY have namesakes in the next entry but one.
    r.Register<D>("SawsDropObjects")
        .FZ_FIELD(D, objects)
        .FZ_FIELD(D, dropAbove)
        .FZ_FIELD(D, dropPlatforms)
        .FZ_FIELD(D, dropXRadius)
        .FZ_FIELD(D, dropPerMeterMin)
        .FZ_FIELD(D, dropPerMeterMax)
        .FZ_FIELD(D, minBubbleDropNum)
        .FZ_FIELD(D, maxBubbleDropNum)
        .FZ_FIELD(D, nextDropY)
        .FZ_FIELD(D, lastDropDist)
        .FZ_FIELD(D, fails);

    using W = WoodPlatformPlacer;
    // Six names here repeat those of SawsDropObjects, from dropAbove to lastDropDist. They are
    // members of a separate class, so a new or renamed drop setting has to be handled in both
    // entries.
    r.Register<W>("WoodPlatformPlacer")
        .FZ_FIELD(W, woodPlatform)
        .FZ_FIELD(W, dropAbove)
        .FZ_FIELD(W, dropXRadius)
        .FZ_FIELD(W, dropPerMeterMin)
        .FZ_FIELD(W, dropPerMeterMax)
        .FZ_FIELD(W, nextDropY)
        .FZ_FIELD(W, lastDropDist);

    using V = InfiniteVerticalScrollWalls;
    r.Register<V>("InfiniteVerticalScrollWalls")
        .FZ_FIELD(V, wallsA)
        .FZ_FIELD(V, wallsB)
        .FZ_FIELD(V, wallHeight);
}

// Registers a single class, with Enemy as its second type like the other bosses.
void RegisterWoodBoss(engine::TypeRegistry& r) {
    using W = BossWood;
    // Case matters here: walljump and wallJump are two different fields, and the field jump stands
    // beside the method Jump. Changing the case of a line may still compile and silently list the
    // wrong member.
    r.Register<W, Enemy>("BossWood")
        .FZ_FIELD(W, hits)
        .FZ_FIELD(W, speed)
        .FZ_FIELD(W, idle)
        .FZ_FIELD(W, crouch)
        .FZ_FIELD(W, jump)
        .FZ_FIELD(W, climb)
        .FZ_FIELD(W, walljump)
        .FZ_FIELD(W, lookLeft)
        .FZ_FIELD(W, lookBelow)
        .FZ_FIELD(W, lookRight)
        .FZ_FIELD(W, die)
        .FZ_FIELD(W, squishBoss)
        .FZ_FIELD(W, numJumps)
        .FZ_FIELD(W, jumpNum)
        .FZ_FIELD(W, jumpSpeed)
        .FZ_FIELD(W, jumpTime)
        .FZ_FIELD(W, climbTime)
        .FZ_FIELD(W, jumpFrom)
        .FZ_FIELD(W, jumpTo)
        .FZ_FIELD(W, wallJump)
        .FZ_FIELD(W, wallJumpLoc)
        .FZ_FIELD(W, timer)
        .FZ_FIELD(W, saw)
        .Op("StartJump", &W::StartJump)
        .Op("Jump", &W::Jump);
}

}  // namespace

// The enemy and tool types go in ahead of the bosses, several of which name Enemy as their second
// type. A new group of boss components needs its own call here, because a helper that is not
// called registers nothing.
void RegisterBossTypes() {
    RegisterEnemyTypes();
    RegisterToolTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterSequencer(r);
    RegisterFirstBoss(r);
    // This one is defined next to the lamp's own code rather than in the unnamed namespace above,
    // whose helpers cannot be called from other source files.
    RegisterLampTypes(r);
    RegisterToyBoss(r);
    RegisterCityBoss(r);
    RegisterShaft(r);
    RegisterWoodBoss(r);
}
