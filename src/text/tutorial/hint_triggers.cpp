/*
 * Trigger zones that test each collider with IsHero and act through the live singletons, which are
 * looked up again at the time of use and may be absent. ReplaceStuckMessage keeps an inRange flag
 * for whoever asks through LevelStuckMessage. BubbleTutorial's trigger only sets a flag that its
 * Update acts on, while FreezeTimeReminder works the other way round: its Update keeps the record
 * that its trigger reads.
 */
#include "text/tutorial/hint_triggers.h"

#include "core/flow/level_data.h"
#include "core/links/hero_links.h"
#include "core/manager/game_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "text/tutorial/hero_zone.h"

namespace {
constexpr float kEndlessBubble = 9999999;
}

void ReplaceStuckMessage::Awake() {
    // The first live instance stays; a later one destroys its own object and leaves Instance
    // alone.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void ReplaceStuckMessage::Start() {
    player = Player::Instance.get();
    levelData = LevelData::Instance.get();
}

void ReplaceStuckMessage::OnDestroy() {
    // A duplicate on its way out must not clear the reference to the instance that stays.
    if (Instance.get() == this) Instance.reset();
}

void ReplaceStuckMessage::OnTriggerEnter2D(engine::Collider2D& col) {
    if (!IsHero(col)) return;
    inRange = true;
    if (LevelData* data = LevelData::Instance.get())
        data->ReduceStuckTimer(reduceTimerBy, advanceFarthestPointBy);
}

void ReplaceStuckMessage::OnTriggerExit2D(engine::Collider2D& col) {
    if (!IsHero(col)) return;
    inRange = false;
    if (LevelData* data = LevelData::Instance.get()) data->ReduceStuckTimer(-2, 0);
}

void FreezeTimeReminder::Start() {
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
}

void FreezeTimeReminder::Update() {
    const float dt = engine::Time::deltaTime;
    // The countdown runs on game time, so frames with a zero delta do not shorten it. A freeze
    // counts only once startTime is below zero, which keeps stopped frames at the start from being
    // taken for the player's own.
    startTime -= dt;
    if (startTime >= 0) return;
    const GameManager* g = gm.get();
    // Only the player's own freeze counts: a pause menu or a sign's message also stops time,
    // but a player who only paused has still to learn to freeze it.
    if (dt == 0 && !(g && (g->levelTransitioning || g->pause))) timeHasBeenFrozen = true;
}

void FreezeTimeReminder::OnTriggerEnter2D(engine::Collider2D& col) {
    if (shown || !IsHero(col)) return;
    // Set before the test below, so the first entry uses up the reminder even when nothing is
    // spawned.
    shown = true;
    if (timeHasBeenFrozen) return;
    if (engine::GameObject* source = reminder.get())
        engine::Instantiate(*source, source->transform().position());
}

void BubbleTutorial::Start() {
    player = Player::Instance.get();
    gm = GameManager::Instance.get();
}

void BubbleTutorial::OnTriggerEnter2D(engine::Collider2D& col) {
    if (IsHero(col)) happend = true;
}

void BubbleTutorial::Update() {
    // Until a HeroBubble is found, each Update sets easy mode and searches again, so a bubble that
    // appears some frames later is still caught. After that this component no longer touches easy
    // mode.
    if (!happend || foundeasyBubble) return;
    if (GameManager* g = GameManager::Instance.get()) g->easyMode = true;
    if (HeroBubble* bubble = engine::FindObjectOfType<HeroBubble>()) {
        bubble->SetTotalLife(kEndlessBubble);
        foundeasyBubble = true;
    }
}

void TurnOffBubble::Start() {
    player = Player::Instance.get();
    gm = GameManager::Instance.get();
}

// Handled on stay, not on enter, so easy mode that comes on while the hero is already inside is
// switched off too.
void TurnOffBubble::OnTriggerStay2D(engine::Collider2D& col) {
    if (!IsHero(col)) return;
    if (GameManager* g = GameManager::Instance.get())
        if (g->easyMode) g->easyMode = false;
}
