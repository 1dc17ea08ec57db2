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
#include "player/hero/player.h"
#include "tools/stock/tile_inventory.h"
#include "tools/register_tool_types.h"

namespace {

void RegisterSequencer(engine::TypeRegistry& r) {
    using S = BossSceneBehavior;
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
    r.Register<E>("EncounterBoss")
        .FZ_FIELD(E, boss)
        .FZ_FIELD(E, state)
        .FZ_FIELD(E, bossLevelName)
        .FZ_FIELD(E, timer)
        .FZ_FIELD(E, bossStartPos);

    using C = BossCameraSetup;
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
    r.Register<C2, C>("BossCameraSetup2").FZ_FIELD(C2, active).Op("IntroEnd", &C2::IntroEnd);

    using B = BreakTouchedBlocks;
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

void RegisterFirstBoss(engine::TypeRegistry& r) {
    using F = BossFirst;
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
    r.Register<P, Controller2D>("FallingBubblePickup")
        .FZ_FIELD(P, velocity)
        .FZ_FIELD(P, gravity)
        .FZ_FIELD(P, maxFallSpeed);

    using S = FallingBubbleSpawner;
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

}  // namespace

void RegisterBossTypes() {
    RegisterEnemyTypes();
    RegisterToolTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    RegisterSequencer(r);
    RegisterFirstBoss(r);
    RegisterLampTypes(r);
}
