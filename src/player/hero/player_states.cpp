// The hero's behaviour: once per frame, between gravity and the move, the step of the state in
// force sets the velocity, the clip and the next state.
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/input/cheats.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "player/hero/hero_camera.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

namespace {

bool FastRun(GameManager* gm) {
    return gm && gm->cheats && gm->cheats->fastRun;
}
bool BigFuzzle(GameManager* gm) {
    return gm && gm->cheats && gm->cheats->bigFuzzle;
}

}  // namespace

void Player::WalkingSpeedMode(float& factor, float& clipSpeed, Clip& clip) const {
    clip = walk;
    if (mazeMode) {
        factor = 1.3f;
        clipSpeed = 1.25f;
    } else if (!raceMode && !bossrunMode && !speedMode && !chili) {
        factor = 1;
        // Zero means that no temporary clip speed is set; States() puts it back to zero in any
        // state but walk.
        clipSpeed = tempWalkAnimationSpeed != 0 ? tempWalkAnimationSpeed : walkAnimationSpeed;
    } else if (chili) {
        clip = chiliRun;
        factor = chiliSpeed;
        clipSpeed = 2;
    } else if (bossrunMode) {
        factor = 1.5f;
        clipSpeed = 2;
    } else if (speedMode) {
        clip = walkDetermined;
        factor = finalBoss ? 1.2f : 1.75f;
        clipSpeed = 2;
    } else {
        factor = 2;
        clipSpeed = 2;
    }
}

// Runs the step of one state. The branches of the long chain exclude each other, so a state set
// inside one of them takes effect on the next frame.
void Player::States() {
    if (postBubbleInv && sr) sr->SetEnabled(!sr->enabled());
    if (state != "jump") sprung = 0;
    if (state != "walk") tempWalkAnimationSpeed = 0;

    if (state == "walk") WalkStep();

    // A reference, not a copy: when WalkStep has just changed the state, to runstop for example,
    // the chain below sees the new one and runs its step in this same frame.
    const std::string& s = state;
    // A few steps end the frame before the wrong-way button is looked at.
    bool frameEnds = false;
    if (s == "stop-jump") {
        StopJumpStep();
    } else if (s == "crouch-jump") {
        CrouchJumpStep();
    } else if (s == "jump") {
        JumpStep();
    } else if (s == "land") {
        LandStep();
    } else if (s == "runstop") {
        PlayAnimation(stop, true, 1);
        // The hero keeps pressing forward because Move casts its side rays only for a non-zero
        // horizontal movement; at rest he would no longer sense the wall.
        velocity.x = facing * walkSpeed;
        if (!PushingWallAhead()) state = "walk";
    } else if (s == "stop-blocked") {
        velocity.x = 0;
        if (!IsPlaying(crouch) && !IsPlaying(turnDetermined)) {
            PlaySound(turnSound, 1, Time::timeScale);
            FlipFacing();
            state = "walk";
        }
    } else if (s == "slide") {
        frameEnds = SlideStep();
    } else if (s == "ladder") {
        LadderStep();
    } else if (s == "umbrella") {
        UmbrellaStep();
    } else if (s == "eat chili") {
        velocity = Vector2::zero();
        if (!IsPlaying(eatChili) && !IsPlaying(eatChiliOnFire)) {
            // The meal holds the velocity at zero, so it is taken from previousVelocity: 2 becomes
            // 0.8. The next WalkStep replaces the horizontal part.
            velocity = previousVelocity * 0.4f;
            PlayAnimation(chiliRun, false, 1);
            state = "walk";
        }
    } else if (s == "postfire") {
        if (collisions.below) velocity.x = 0;
        if (!IsPlaying(postFireRest)) state = "walk";
    } else if (s == "hitstop") {
        HitstopStep();
    } else if (s == "balance" || s == "balanceLooseFooting") {
        velocity.x = 0;
        BalanceStep();
    } else if (s == "squirt balance") {
        BalanceStep();
    } else if (s == "horn-turn" || s == "horn-jump" || s == "horn-jump2" || s == "freakedout" ||
               s == "balloonpop") {
        HornStep();
    } else if (s == "whipping") {
        velocity.x = 0;
        // Only a fall is braked. A frame of 1/60 s takes off 5 percent, so -4 becomes -3.8; a rise
        // is left alone.
        if (velocity.y < 0) velocity.y -= velocity.y * Time::deltaTime * 3;
    } else if (s == "whip" || s == "balloon") {
        velocity = Vector2::zero();
    } else if (s == "cannon") {
        velocity = Vector2::zero();
        SetSpriteVisible(false);
    } else if (s == "ganbare") {
        velocity.x = 0;
        if (!IsPlaying(ganbare) && !IsPlaying(ganbareSingle) && !IsPlaying(levelStartGanbare))
            state = "walk";
    } else if (s == "ganbareforever") {
        PlayAnimation(ganbare, true, 1);
        velocity.x = 0;
    } else if (s == "determined") {
        velocity.x = 0;
        if (!IsPlaying(determined)) state = "walk";
    } else if (s == "fullstop") {
        PlayAnimation(stop, false, 1);
        velocity.x = 0;
        // Moving on to a second state at once means the clip is started a single time.
        state = "fullstopped";
    } else if (s == "fullstopped") {
        velocity.x = 0;
    } else if (s == "stopwatch") {
        // In the air the state waits and keeps the sideways speed. After the landing, still lets a
        // running stop clip finish before it shows its own.
        if (collisions.below) {
            velocity.x = 0;
            if (!IsPlaying(stop) && !IsPlaying(still)) PlayAnimation(stop, false, 1);
            state = "still";
        }
    } else if (s == "still") {
        if (collisions.below) {
            velocity.x = 0;
            if (!IsPlaying(stop)) PlayAnimation(still, true, 1);
        }
    } else if (s == "bigfall") {
        PlayAnimation(jump, true, 1);
        if (collisions.below) {
            velocity.x = 0;
            PlayAnimation(land, false, 1);
            // This has to follow PlayAnimation, which is given a speed of 1. At 0.1 a clip of half
            // a second lasts five, and bigland waits for its end.
            SetAnimationSpeed(0.1f);
            state = "bigland";
            HeroSineShake(gm, Vector2::up() * 3, 0.3f, 1);
        }
    } else if (s == "bigland") {
        if (!IsPlaying(land)) {
            velocity.x = 0;
            PlayAnimation(ganbare, false, 1);
            state = "ganbare";
        }
    } else if (s == "death") {
        frameEnds = DeathStep();
    } else if (s == "win") {
        if (collisions.below) velocity = Vector2::zero();
    } else if (s == "easyBubble") {
        frameEnds = EasyBubbleStep();
    }
    if (!frameEnds) WrongWay();
}

void Player::WalkStep() {
    float factor = 1, clipSpeed = 1;
    Clip clip;
    WalkingSpeedMode(factor, clipSpeed, clip);
    velocity.x = _walkSpeed * facing * factor;
    PlayAnimation(clip, true, clipSpeed);
    if (speedMode) {
        speedDustTimer -= Time::deltaTime;
        if (speedDustTimer <= 0) SpeedDust();
    }
    // The cheat multiplies the mode's factor: race mode then gives 2 * 1.5 = 3 times _walkSpeed,
    // while the clip keeps its speed.
    if (FastRun(gm)) velocity.x *= 1.5f;
    // Move takes the ray origins before it shifts the body, so they are one move behind by now;
    // the checks below need them at the present position.
    UpdateRaycastOrigins();
    CheckForEdge(false);
    CheckOneBlockHeight();
    if (PushingWallAhead()) {
        if (raceMode)
            state = "runstop";
        else
            CheckForJumpObsticle();
    }
    if (collisions.above && collisions.onSlope) HitHeadOnSlope();
}

namespace {

// Both steps that lead up to a jump test this last, so NoPauseJump comes after any state they have
// just chosen.
bool SkipsCrouch(const Player& p) {
    return p.noPauses || p.speedMode || p.chili;
}

}  // namespace

void Player::StopJumpStep() {
    velocity.x = 0;
    // Fall speed is held at one frame of gravity: it doesn't build up while he waits, yet it isn't
    // zero, so Move still casts down and finds the ground.
    if (collisions.below || collisions.climbingSlope) velocity.y = gravity * Time::deltaTime;
    float crouchTime = gm ? gm->crouchTime : 1.5f;
    if (!IsPlaying(stop)) {
        state = "crouch-jump";
        // crouchTime is a clip speed, so a larger value means a shorter crouch. From 50 up the
        // clip isn't started at all, and CrouchJumpStep, finding none in play, jumps on the next
        // frame.
        if (crouchTime < 50) PlayAnimation(crouch, true, crouchTime);
    }
    // A jump over a gap is called off when the edge is no longer there. On a platform, or while
    // time stands still, the check is skipped and the jump stays planned.
    if (reasonForJump == "gap" && !collisions.onPlatform && !CheckForEdge(true) &&
        Time::timeScale > 0) {
        state = "walk";
        // Speed was zeroed above, so it is given back here for this frame's move; WalkStep sets it
        // only from the next frame on.
        velocity.x = _walkSpeed * facing;
        engine::Log::Info("CANCELED?");
    }
    if (SkipsCrouch(*this)) NoPauseJump();
}

void Player::CrouchJumpStep() {
    velocity.x = 0;
    if (collisions.below || collisions.climbingSlope) velocity.y = gravity * Time::deltaTime;
    // The end of the crouch clip is what triggers the jump. The edge is tested only while the clip
    // still runs, so the take-off frame can't be cancelled by it.
    if (!IsPlaying(crouch)) {
        state = "jump";
        Jump();
    } else if (reasonForJump == "gap" && !collisions.onPlatform && Time::timeScale > 0 &&
               !CheckForEdge(true)) {
        state = "walk";
    }
    if (SkipsCrouch(*this)) NoPauseJump();
}

void Player::JumpStep() {
    PlayAnimation(speedMode ? jumpDetermined : (chili ? chiliJump : jump), true, 1);
    if (collisions.below) {
        velocity.x = 0;
        PlayAnimation(land, false, 1);
        state = "land";
        // These modes go straight back to walking, and WalkStep then replaces the land clip just
        // started. Only speedMode raises dust.
        if (noPauses) {
            state = "walk";
            if (speedMode) ForceSpeedDust();
        } else if (speedMode) {
            state = "walk";
            ForceSpeedDust();
        } else if (chili) {
            state = "walk";
        }
        if (BigFuzzle(gm)) HeroSineShake(gm, Vector2::up() * 6, 0.35f, 0.7f);
    }
    // After two or more counts in sprung, touching a wall turns the hero round. The count starts
    // again at zero, so one wall contact gives one turn.
    if (sprung >= 2 && (collisions.left || collisions.right)) {
        FlipFacing();
        sprung = 0;
    }
    if (underwater) {
        // Pressing against a wall under water sets the speed to plain walkSpeed, which drops any
        // extra speed the jump had.
        if (velocity.x > 0 && collisions.right) velocity.x = walkSpeed;
        if (velocity.x < 0 && collisions.left) velocity.x = -walkSpeed;
    }
}

// JumpStep already skips this state in the hurried modes, but UmbrellaStep enters it directly, so
// the same shortcuts are needed here.
void Player::LandStep() {
    if (noPauses || speedMode) {
        state = "walk";
        if (speedMode) ForceSpeedDust();
    } else if (chili) {
        state = "walk";
    } else if (!IsPlaying(land)) {
        state = "walk";
    }
}

// Returns true only when the slide has died out on flat ground, which ends the frame before the
// wrong-way check.
bool Player::SlideStep() {
    PlayAnimation(still, true, 1);
    SlidingForce();
    if (collisions.slopeAngle == 0 && std::fabs(velocity.x) < 0.2f) {
        velocity.x = 0;
        CheckForJumpObsticle();
        return true;
    }
    if (engine::mathf::Sign(facing) != engine::mathf::Sign(velocity.x)) FlipFacing();
    if (CheckForLaunch()) return false;
    // On ice the slide goes on even where the slope could be walked; elsewhere a slope below
    // maxSlopeAngle ends it.
    if (!specialData.onIceStill && collisions.slopeAngle < maxSlopeAngle) {
        state = collisions.below ? "walk" : "jump";
    }
    if (PushingWallAhead()) {
        // A normal that points the way he moves means he is going downhill. With a wall at the
        // foot of the slope he is turned away from it before obstacles are checked.
        if (collisions.onSlope &&
            engine::mathf::Sign(collisions.slopeNormal.x) == engine::mathf::Sign(velocity.x))
            FlipFacing();
        CheckForJumpObsticle();
    }
    if (collisions.above && collisions.onSlope) HitHeadOnSlope();
    return false;
}

// Climbs until the next floor is reached, then either waits there or gets off. Without a usable
// ladder he climbs on with no floor test.
void Player::LadderStep() {
    PlayAnimation(climb, true, 1);
    float dt = Time::deltaTime;
    if (ladderPause > 0) {
        velocity.y = 0;
        ladderPause -= dt;
        return;
    }
    // The added speed ignores direction: with climbSpeed 2 and 0.5 added, he climbs at 2.5 but
    // descends at 1.5.
    velocity.y = climdDir * climbSpeed + addedLadderSpd;
    HeroLadder* l = ladder ? dynamic_cast<HeroLadder*>(ladder.get()) : nullptr;
    if (!l) return;
    // The floor is tested against where this frame would take him, so he is put exactly on it
    // instead of passing it.
    Vector2 next = Vector2(transform().position()) + velocity * dt;
    if (!l->ReachedFloor(next)) return;
    Vector2 floor = l->GetGoalFloorPos();
    transform().SetPosition({floor.x, floor.y, 0});
    // A blocked floor doesn't let him off: he pauses for ladderPauseTime and then rides on.
    if (l->GoalFloorBlockedCheck()) {
        ladderPause = ladderPauseTime;
        l->PlayerGetOnLadder();
    } else {
        ExitLadder();
    }
}

void Player::ExitLadder() {
    engine::Log::Info("exited ladder");
    velocity.y = 0;
    if (HeroLadder* l = ladder ? dynamic_cast<HeroLadder*>(ladder.get()) : nullptr)
        l->LeaveLadder();
    // The ladder is told first, since the reference is gone after this line.
    ladder.reset();
    noCollisions = false;
    state = collisions.below ? "walk" : "jump";
}

void Player::UmbrellaStep() {
    PlayAnimation(umbrellaFall, true, 1);
    // Walls and ceiling throw him back at a fifth of the speed, 3 becoming -0.6. The sign test
    // keeps a contact that he is already leaving from reversing him again.
    if ((collisions.right && velocity.x > 0) || (collisions.left && velocity.x < 0))
        velocity.x *= -0.2f;
    if (collisions.above && velocity.y > 0) velocity.y *= -0.2f;
    if (collisions.below) {
        velocity.x = 0;
        PlayAnimation(land, false, 1);
        state = "land";
        LeaveUmbrella();
    } else if (std::fabs(velocity.x) > 1.25f) {
        // Drag acts only above 1.25, so he keeps some sideways drift until he lands.
        velocity.x -= facing * umbrellaXdrag * Time::deltaTime;
    }
}

// Freezes the hero until the timer falls below zero, then resumes previousState. Whoever enters
// this state must have saved that, and previousVelocity too for a chili run; without chili he
// resumes from rest.
void Player::HitstopStep() {
    velocity = Vector2::zero();
    hitstopTimer -= Time::deltaTime;
    if (chiliFirePs) engine::TypeRegistry::Get().Invoke(*chiliFirePs, "Pause");
    if (hitstopTimer >= 0) return;
    SetAnimationSpeed(1);
    state = previousState;
    if (chiliFirePs) engine::TypeRegistry::Get().Invoke(*chiliFirePs, "Play");
    if (chili) velocity = previousVelocity;
}

void Player::BalanceStep() {
    if (IsPlaying(balance)) return;
    state = "walk";
    if (!collisions.below) {
        // The ground went away during the clip, so he leaves with a small hop instead of dropping.
        velocity.y = 3;
        state = "jump";
    }
}

void Player::HornStep() {
    // A copy, unlike the reference in States(), so the tests below go by the state the frame began
    // with.
    const std::string s = state;
    bool freaking = IsPlaying(balance) || IsPlaying(freakout);
    if (s == "horn-turn" || s == "horn-jump") velocity.x = 0;
    if (s == "horn-jump2") {
        velocity = {0, -1};
        Shiver(1.0f / 32);
    }
    if (freaking) return;
    if (s == "horn-turn") {
        PlaySound(turnSound, 1, Time::timeScale);
        FlipFacing();
        state = collisions.below ? "walk" : "jump";
    } else if (s == "horn-jump") {
        state = "jump";
        // Jump() comes after the velocities set at the top of this step, so they can't overwrite
        // its launch.
        Jump();
    } else if (s == "horn-jump2") {
        PlaySound(jumpSound, 1, Time::timeScale);
        state = "jump";
        Jump();
    } else if (s == "freakedout") {
        PlaySound(turnSound, 1, Time::timeScale);
        state = collisions.below ? "walk" : "jump";
    } else if (s == "balloonpop") {
        PlaySound(turnSound, 1, Time::timeScale);
        state = dead ? "death" : "jump";
    }
}

bool Player::DeathStep() {
    if (deathHitTimer > 0) {
        PlayAnimation(deathHit, true, 1);
        // Unscaled time lets the pause run out even when the game's time is slowed or stopped.
        deathHitTimer -= Time::unscaledDeltaTime;
        velocity.y = 0;
        Shiver(1.0f / 16);
        if (deathHitTimer <= 0) {
            DeathJump(0.4f, 1.8f);
            // Set after DeathJump so that the upward speed is jumpVelocity whatever that call left
            // there.
            velocity.y = jumpVelocity;
        }
        return true;
    }
    if (velocity.y < 0) PlayAnimation(deathFall, true, 1);
    return false;
}

bool Player::EasyBubbleStep() {
    if (chili) {
        // Clearing the flag makes sure the flames are destroyed once, not on each frame in the
        // bubble.
        chili = false;
        DestroyFlames();
    }
    float dt = Time::deltaTime;
    if (deathHitTimer > 0) {
        velocity = Vector2::zero();
        PlayAnimation(deathHit, true, 1);
        deathHitTimer -= Time::unscaledDeltaTime;
        Shiver(1.0f / 16);
        if (deathHitTimer <= 0) PlaySound(enterSecondChanceBubbleSound, 1, 1);
        return true;
    }
    PlayAnimation(freakout, true, 1);
    bubbleGoalTimer -= dt;
    if (bubbleGoalTimer <= 0) {
        bubbleGoalTimer = 3;
        // Every three seconds the goal moves to a new spot near the cursor: up to 0.4 to either
        // side, and from 0.2 below to 0.6 above.
        bubbleGoalOffset = engine::Random::insideUnitCircle() * 0.4f + Vector2(0, 0.2f);
    }
    Vector2 cursor = transform().position();
    // The global cursor is used only without a manager. If no cursor is found, the goal stays
    // around the hero himself.
    if (GameCursor* c = gm ? gm->cursor.get() : GameCursor::Instance.get()) cursor = c->cursorPos;
    bubbleGoal = cursor + bubbleGoalOffset;
    Vector2 toGoal = bubbleGoal - Vector2(transform().position());
    // The distance to the goal serves as the wished velocity: two units away asks for 2 units per
    // second, so the bubble slows as it arrives.
    bubbleVelocity =
        engine::mathf::SmoothDamp(bubbleVelocity, toGoal, bubbleVSmoothing, 0.6f, 4.5f, dt);
    velocity = bubbleVelocity;
    return false;
}
