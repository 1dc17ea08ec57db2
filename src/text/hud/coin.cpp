/*
 * Takes a coin from registration to pickup. Awake records the position that identifies it, Start
 * registers it with the tracker and asks whether that position was already collected, and a touch
 * by the player leads to Collect. Both routes end in AquiredCoin, which switches off drawing and
 * collision; its argument decides whether the coin vanishes or may stay visible with its
 * already-collected sprite.
 */
#include "text/hud/coin.h"

#include "core/audio/audio_manager.h"
#include "core/flow/level_coins.h"
#include "core/flow/level_data.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "core/movers/sin_y.h"
#include "engine/anim/animator.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

void Coin::Awake() {
    // Read once and kept, so that later movement of the coin does not change the identity given to
    // the tracker.
    engine::Vector3 p = transform().position();
    coinPos = {p.x, p.y};
}

void Coin::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    col = GetComponent<engine::BoxCollider2D>();
    if (col) col->isTrigger = true;
    levelCoins = LevelCoins::Instance;
    if (LevelCoins* tracker = levelCoins.get()) {
        tracker->AddToCoinList(*this);
        if (tracker->AlreadyAquired(coinPos.x, coinPos.y, bigCoin)) AquiredCoin(true);
    }
    engine::World* w = engine::World::CurrentOrNull();
    HeroRotatingLevel* rl = w ? w->FindObjectOfType<HeroRotatingLevel>() : nullptr;
    engine::Transform* container = rl ? rl->RotationContainer() : nullptr;
    rotatingStage = container ? &container->gameObject() : nullptr;
}

void Coin::Update() {
    if (!rotatingStage) return;
    // Counters the stage's turn: a stage at 90 degrees around z gives the coin a local -90.
    transform().SetLocalEulerAngles(rotatingStage->transform().localEulerAngles() * -1.0f);
}

void Coin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) Collect();
}

void Coin::Collect() {
    // A coin counts once, however many colliders touch it in one frame.
    if (aquired) return;
    if (pickupEffect) engine::Instantiate(*pickupEffect, transform().position());
    GameManager* gm = GameManager::Instance.get();
    if (pickupSound && gm && gm->am) gm->am->Play(pickupSound, 1, 0, 0, 1, false, -1, false);
    // Sets `aquired` before the tracker is told, so a further Collect call stops at the check
    // above and cannot count the coin twice.
    AquiredCoin(false);
    if (LevelCoins* tracker = levelCoins.get()) tracker->AquireCoin(bigCoin);
    if (engine::ParticleSystem* p = particle.get()) p->Stop();
    if (LevelData* data = LevelData::Instance.get()) data->ResetStuckTimer();
}

void Coin::AquiredCoin(bool alreadyCollected) {
    aquired = true;
    if (sr) sr->SetEnabled(false);
    if (col) col->SetEnabled(false);
    // A fresh pickup stays invisible, as does an earlier one that has no replacement sprite.
    if (!alreadyCollected || !alreadyCollectedSprite) return;
    // Goes off before the sprite is swapped, since a running animation could overwrite the new
    // one.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    if (auto* bob = GetComponent<SinY>()) bob->SetEnabled(false);
    if (sr) {
        sr->sprite = alreadyCollectedSprite;
        sr->SetEnabled(true);
    }
    if (sparkle) engine::Destroy(sparkle.get());
}
