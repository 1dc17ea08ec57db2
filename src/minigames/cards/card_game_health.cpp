/*
 * Shows the player's lives as a row of animated hearts and keeps their count. health is both the
 * number of full hearts and the index of the first empty one, so gains and losses use it to pick
 * the heart to animate. The row grows only through MakeHeart, and reaching zero tells the
 * CardGameManager that the game is lost.
 */
#include "minigames/cards/card_game_health.h"

#include "core/audio/audio_manager.h"
#include "core/camera/camera_shake.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/cards/card_game_manager.h"

void CardGameHealth::Start() {
    const engine::Vector3 p = transform().position();
    // Taken before any hiding, as ShowHearts returns to this point.
    normalPos = {p.x, p.y};
    gm = GameManager::Instance;
    if (GameManager* g = gm.get()) gameCamera = g->cam;
    cgm = CardGameManager::Instance;
    if (CardGameManager* manager = cgm.get()) manager->health = this;
    // The maxHearts test also ends the loop: at that size MakeHeart adds nothing, so a larger
    // initalHealth would keep it running forever.
    while (static_cast<int>(hearts.size()) < initalHealth &&
           static_cast<int>(hearts.size()) < maxHearts)
        MakeHeart(true);
}

// Each debug flag is cleared as it is handled, so setting it once acts once.
void CardGameHealth::Update() {
    if (DebugGainHealth) {
        DebugGainHealth = false;
        GainHealth();
    }
    if (DebugLooseHealth) {
        DebugLooseHealth = false;
        LooseHealth();
    }
}

void CardGameHealth::Replay(engine::Animator* heart,
                            const std::shared_ptr<engine::AnimationClip>& clip) {
    if (heart && clip) heart->Play(clip);
}

// Adds a heart, centres the row again and restarts the clip of each heart. health is raised only
// after the loop, so when the row was full it is the new heart's index inside the loop: that heart
// gets the full clip at setup and newHeart on a gain.
void CardGameHealth::MakeHeart(bool initial) {
    if (static_cast<int>(hearts.size()) >= maxHearts) return;
    engine::GameObject* go = engine::GameObject::Create("Heart");
    go->transform().SetParent(&transform(), false);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sortingLayerName = "Gameplay";
    renderer->sortingOrder = -1;
    auto* player = go->AddComponent<engine::Animator>();
    player->playAutomatically = false;
    Replay(player, full);
    hearts.emplace_back(player);
    const float count = static_cast<float>(hearts.size());
    for (size_t i = 0; i < hearts.size(); ++i) {
        engine::Animator* heart = hearts[i].get();
        if (!heart) continue;
        // Half the row's length is subtracted to centre it: at a spacing of 0.5, three hearts sit
        // at -0.5, 0 and 0.5, four at -0.75 to 0.75.
        const float x = heartSpacing * static_cast<float>(i) - heartSpacing * (count - 1) * 0.5f;
        heart->transform().SetLocalPosition({x, 0, 0});
        const int at = static_cast<int>(i);
        if (at < health || (at == health && initial))
            Replay(heart, full);
        else if (at == health)
            Replay(heart, newHeart);
        else
            Replay(heart, empty);
    }
    ++health;
}

// With three hearts and health 2, the heart at index 2 is refilled and health becomes 3; the next
// gain adds a heart. At maxHearts the count stays as it is, but the sound still plays.
void CardGameHealth::GainHealth() {
    if (health >= static_cast<int>(hearts.size())) {
        MakeHeart(false);
    } else {
        Replay(hearts[static_cast<size_t>(health)].get(), newHeart);
        ++health;
    }
    if (GameManager* g = gm.get(); g && g->am)
        g->am->Play(gainHealthSound, 1, 0, 0, 1, false, gainHealthSoundSlot, false);
}

void CardGameHealth::LooseHealth() {
    // Lowered first, so that health is the index of the heart just lost: from 3 it becomes 2, the
    // third heart.
    --health;
    if (health >= 0 && health < static_cast<int>(hearts.size()))
        Replay(hearts[static_cast<size_t>(health)].get(), healthHurt);
    StartRoutine(CamShake());
    if (health == 0)
        if (CardGameManager* manager = cgm.get()) manager->LooseGame();
}

// The wait runs in real time, and the camera is looked up after it, so a camera that has gone by
// then is simply skipped.
engine::Routine CardGameHealth::CamShake() {
    co_await engine::WaitForSecondsRealtime(0.05f);
    GameCamera* cam = gameCamera.get();
    if (CameraShake* shake = cam ? cam->shake.get() : nullptr)
        shake->SinShakeCamera({8, 0}, 1, 0.36f, true, true, true);
}

void CardGameHealth::ResetGameHealth() {
    for (const auto& heart : hearts)
        if (engine::Animator* h = heart.get()) engine::Destroy(&h->gameObject());
    hearts.clear();
    // Must be zero before the loop, because MakeHeart counts up from it while it rebuilds the row.
    health = 0;
    while (static_cast<int>(hearts.size()) < initalHealth &&
           static_cast<int>(hearts.size()) < maxHearts)
        MakeHeart(true);
}

void CardGameHealth::ShowHearts() {
    const engine::Vector3 p = transform().position();
    transform().SetPosition({normalPos.x, normalPos.y, p.z});
}

// Lowers the row by 3 from wherever it is, so repeated calls add up; a single ShowHearts restores
// the stored place.
void CardGameHealth::HideHearts() {
    const engine::Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y - 3, p.z});
}
