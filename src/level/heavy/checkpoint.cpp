/*
 * Fires once, when something tagged Player enters the trigger: Activete grants the extra chances,
 * stores the restart point and coins, clears the tool stock and starts the sign spinning. Update
 * then only runs the spin, slowing it turn by turn until it stops at the minimum speed.
 */
#include "level/heavy/checkpoint.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/cursor/game_cursor.h"
#include "core/flow/level_coins.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/stock/tile_inventory.h"

void Checkpoint::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    anim = GetComponent<engine::Animator>();
    const engine::Vector3 p = transform().localPosition();
    // The restart point is an offset from the sign: at local position (10, 2) the default offset
    // gives (9.75, 5).
    spawnWorldPoint = engine::Vector2{p.x, p.y} + spawnPoint;
}

void Checkpoint::OnTriggerEnter2D(engine::Collider2D& col) {
    if (!activated && col.gameObject().CompareTag("Player")) Activete();
}

void Checkpoint::PlayFlipSound() {
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    if (AudioManager* am = g ? g->am.get() : nullptr; am && signFlipSound)
        am->Play(signFlipSound, 1, 0, 0, 1, false, -1, false);
}

void Checkpoint::Activete() {
    Player* hero = player ? player.get() : Player::Instance.get();
    GameManager* g = gm ? gm.get() : GameManager::Instance.get();
    if (hero) {
        hero->seccondChance = true;
        if (g && (g->veryEasyMode || g->tempEasyMode)) hero->thirdChance = true;
    }
    if (engine::Animator* a = anim.get(); a && checkpointSpin) {
        a->Play(checkpointSpin);
        a->SetNormalizedTime(0.5f);
    }
    spinning = true;
    // Nothing here resets this flag, so later passes through the trigger do nothing.
    activated = true;
    if (hero) hero->SetLevelCheckpoint(spawnWorldPoint, worldShift);
    if (LevelCoins* coins = LevelCoins::Instance.get()) coins->CheckpointSaveAquiredCoins();
    PlayFlipSound();
    // A level without a tool stock still gets its restart point.
    if (TileInventory* inv = g ? g->inventory.get() : nullptr) inv->ClearInventory();
    GameCursor* cursor = g ? g->cursor.get() : nullptr;
    if (cursor && cursor->hidden) cursor->ShowCursor();
    engine::Log::Info("inventory cleared");
}

void Checkpoint::Update() {
    if (!spinning) return;
    // The loss is proportional to the speed, so the spin slows quickly at first: from 4, a frame
    // of 0.02 s takes off 0.28. The clamp lands exactly on minSpinSpeed, which the equality test
    // below relies on.
    if (spinSpeed > minSpinSpeed)
        spinSpeed =
            std::max(minSpinSpeed, spinSpeed - engine::Time::deltaTime * spinSpeed * spinDecay);
    engine::Animator* a = anim.get();
    if (a) a->speed = spinSpeed;
    // A missing or stopped animator counts as finished, so the spin can still come to an end.
    const bool finished = !a || a->IsFinished() || !a->IsPlaying();
    // Above the minimum speed a finished turn starts another, with its own flip sound; the first
    // turn to finish at the minimum is the last.
    if (finished && spinSpeed > minSpinSpeed) {
        if (a && checkpointSpin) a->Play(checkpointSpin, spinSpeed);
        PlayFlipSound();
        return;
    }
    if (finished && spinSpeed == minSpinSpeed) {
        spinSpeed = 0;
        spinning = false;
        if (a) a->Stop();
        engine::Log::Info("stopped");
    }
}
