// Dying and the retry, winning and leaving the level, and the second-chance bubble.
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/input/cheats.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "engine/math/random.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/hero_camera.h"
#include "player/hero/player.h"

using engine::Time;
using engine::Vector2;
using engine::Vector3;

// Either spends a second chance or starts the real death: flames and music, the flags, the clip,
// the upward throw and the retry routine. The states tested first keep a second hit from
// restarting it.
void Player::Death(bool pit, Vector2 pt, bool forceTrueDeath) {
    engine::Log::Info("WTF KILLED ME");
    if (state == "death" || state == "win" || state == "easyBubble") return;
    Cheats* cheats = gm ? gm->cheats.get() : nullptr;
    // Cheats protect against hits but not against pits, so a fall still ends in a retry.
    if (!pit && cheats && (cheats->invincible || cheats->god)) return;
    // The second chance floats the hero in a bubble that the player pops; a build without the
    // bubble button could never end it, so there the death is real.
    bool bubble = engine::TypeRegistry::Get().Find("EasyBubbleButton") != nullptr;
    // Needs an easy mode, an unspent chance and no forced death; otherwise the code below runs.
    if (gm && (gm->easyMode || gm->tempEasyMode) && seccondChance && !forceTrueDeath && bubble) {
        UseSecondChance(pit, pt);
        return;
    }
    DestroyFlames();
    if (AudioManager* a = am.get()) a->PlayBMG(a->looseMusic, false, 1, true);
    dead = true;
    noCollisions = true;
    state = "death";
    if (gm && gm->gameData) gm->gameData->IncrementDeathCount();
    if (pit) {
        // Must run before velocity is set further down, because it replaces the jumpVelocity that
        // the throw is taken from. A hit keeps the existing jump values.
        DeathJump(pitDeathJumpTime, 3.5f);
        PlayAnimation(deathFall, true, 1);
        deathHitTimer = 0;
    } else {
        PlayAnimation(deathHit, true, 1);
        deathHitTimer = 0.65f;
    }
    if (umbrella) LeaveUmbrella();
    velocity = {0, jumpVelocity};
    EnableCollider(false);
    SetSortingLayer("Front");
    deathRestCoroutine = StartRoutine(DeathRoutine());
    if (!pit) {
        // The particle appears halfway between the head and the contact point: a hero at (0, 0)
        // hit at (1, 0.35) gets it at (0.5, 0.35).
        Vector2 head = Vector2(transform().position()) + Vector2::up() * 0.35f;
        Spawn(playerHitParticle, (head + pt) * 0.5f);
    }
    PlaySound(deathSound, 1, 1);
}

// Solves for a jump that peaks at height h after jumpTime. For h = 4 and 0.5 seconds, gravity is
// -32 and the launch speed 16, which rises 8 - 4 = 4. Measuring from the camera makes the peak
// higher the deeper he has fallen.
void Player::DeathJump(float jumpTime, float height) {
    PlayFromStart(deathFall);
    float h = valPerTile * (CameraY() - transform().position().y + height);
    gravity = -2 * h / (jumpTime * jumpTime);
    jumpVelocity = std::fabs(gravity) * jumpTime;
}

// Game time is stopped just before the retry is requested, and nothing in this routine starts it
// again.
engine::Routine Player::DeathRoutine() {
    co_await engine::WaitForSeconds(deathTime);
    Time::timeScale = 0;
    if (HeroSceneFlow::RetryLevel) HeroSceneFlow::RetryLevel(true);
}

void Player::Win() {
    if (state == "win" || state == "death") return;
    // StopChili sets its own state and clip, so it must run before the win state and the cheer
    // replace them.
    if (chili) StopChili();
    velocity.x = 0;
    // He cheers standing on the ground: a win from inside the bubble (or off a ladder or a
    // whip) must not keep the moves that pass through it.
    noCollisions = false;
    state = "win";
    SetSortingLayer("Front");
    PlayAnimation(ganbare, true, 1);
    if (umbrella) LeaveUmbrella();
    // State and clip may be set again by a later win, but the flag keeps music, cheer and
    // WinRoutine to one run until LevelReset clears it.
    if (winning) return;
    winning = true;
    if (AudioManager* a = am.get()) {
        auto* level = dynamic_cast<HeroLevel*>(levelData.get());
        Sound special = level ? level->SpecialWinMusic() : nullptr;
        // A level may supply its own win music; if it has none, or is no HeroLevel, the standard
        // tune plays.
        a->PlayBMG(special ? special : a->winMusic, false, 1, true);
    }
    if (levelEndCheer) PlaySound(levelEndCheer, 1, 1);
    if (gm) gm->hideHud = false;
    StartRoutine(WinRoutine());
}

// Clears gameplayLevel after three seconds, then leaves for the demo or the normal world screen.
// Without a manager it takes the normal one.
engine::Routine Player::WinRoutine() {
    co_await engine::WaitForSeconds(3);
    bool demo = false;
    if (GameManager* g = gm.get()) {
        g->gameplayLevel = false;
        demo = g->demo;
    }
    if (HeroSceneFlow::ExitLevel)
        HeroSceneFlow::ExitLevel(true, demo ? "Demo World" : "World Select", false);
}

// Turns a death into a bubble ride. It uses up a chance, creates the bubble object at the hero's
// position and sets him drifting upward with collisions off until LeaveSeccondChangeBubble.
void Player::UseSecondChance(bool pit, Vector2 pt) {
    if (facing < 0 && !NoWrongWay() && !HeroInVerticalStage(gm)) SetFacing(1);
    SetSortingLayer("Front");
    bool veryEasy = gm && (gm->veryEasyMode || gm->tempEasyMode);
    // The third chance goes first, because Death tests just seccondChance. In very easy or
    // temporary easy mode this gives two bubbles before a real death, in plain easy mode one.
    if (thirdChance && veryEasy)
        thirdChance = false;
    else
        seccondChance = false;

    engine::GameObject* holder = engine::GameObject::Create("Easy Bubble");
    holder->transform().SetPosition(transform().position());
    engine::Component* button = holder->AddComponent("EasyBubbleButton");
    auto* bubble = dynamic_cast<HeroBubble*>(button);
    if (umbrella) LeaveUmbrella();
    noCollisions = true;
    bubbleGoalTimer = 0;
    state = "easyBubble";
    if (freakOutSound) PlaySound(freakOutSound, 1, 1, 0.1f, 0.1f);
    engine::Transform& t = transform();
    if (pit) {
        PlaySound(enterSecondChanceBubbleSound, 1, 1);
        bubbleVelocity.y = 1.6f;
        t.SetPosition(t.position() + Vector3(0, 0.5f, 0));
        // After a pit the bubble gets a delay of 0; after a hit it gets 0.65, the same time as
        // deathHitTimer.
        if (bubble) bubble->SetUpBubble(easyBubble, secondChanceBubblePop.get(), 0);
    } else {
        Vector2 head = Vector2(t.position()) + Vector2::up() * 0.35f;
        Spawn(playerHitParticle, (head + pt) * 0.5f);
        bubbleVelocity.y = 1.6f;
        t.SetPosition(t.position() + Vector3(0, 0.1f, 0));
        deathHitTimer = 0.65f;
        if (bubble) bubble->SetUpBubble(easyBubble, secondChanceBubblePop.get(), 0.65f);
        PlayAnimation(deathHit, true, 1);
    }
    // The sideways drift is random, from 0 to 0.35, and never to the left.
    bubbleVelocity.x = engine::Random::Range(0.0f, 1.0f) * 0.35f;
}

// Undoes the noCollisions and sorting layer set on entry, and sends him off at half walk speed
// with a small hop. The immunity begins here too.
void Player::LeaveSeccondChangeBubble() {
    StartRoutine(PostBubbleRoutine());
    noCollisions = false;
    state = "jump";
    PlaySound(secondChanceBubblePopSound, 1, 1);
    velocity = {facing * _walkSpeed * 0.5f, 2.25f};
    SetSortingLayer("Gameplay");
}

// While postBubbleInv is set, enemy contacts in OnTriggerEnter2D do not kill, but death zones
// still do. The sprite is made visible at the end, whatever its state was during the wait.
engine::Routine Player::PostBubbleRoutine() {
    postBubbleInv = true;
    co_await engine::WaitForSeconds(postBubbleInvincibility);
    postBubbleInv = false;
    SetSpriteVisible(true);
}

// Started by ShootFromCannon, so the collider that EnterCannon turned off stays off for the first
// 0.1 seconds of flight.
engine::Routine Player::CannonColliderRoutine() {
    co_await engine::WaitForSeconds(0.1f);
    EnableCollider(true);
}
