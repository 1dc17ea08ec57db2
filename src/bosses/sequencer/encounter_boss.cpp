/*
 * Leads the encounter through `state`, which is empty until the hero touches the trigger and ends
 * as "going to battle" or "no battle". `Update` moves it on with a single `timer` that the stages
 * set anew, and steers the boss and the hero by writing their own `state` strings. Its checks are
 * separate ifs rather than a chain, so "start" can pass through "boss intro" to the wait within
 * one frame.
 */
#include "bosses/sequencer/encounter_boss.h"

#include "core/camera/camera_man.h"
#include "core/camera/game_camera.h"
#include "core/flow/level_coins.h"
#include "core/flow/level_data.h"
#include "core/manager/game_manager.h"
#include "enemies/enemy.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "player/hero/player.h"
#include "tools/placing/block_place_controller.h"

using engine::Time;

void EncounterBoss::Start() {
    state.clear();
    gm = GameManager::Instance.get();
    player = Player::Instance.get();
    cameraMan = CameraMan::Instance.get();
    // The height against which the hero's drop is measured later, taken before the intro moves the
    // boss.
    if (Enemy* b = boss.get()) bossStartPos = b->transform().position();
}

void EncounterBoss::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!player) player = Player::Instance.get();
    Player* hero = player.get();
    // Only the hero's own object counts, and only while `state` is empty. Every later stage has a
    // name, so touching the trigger again cannot restart the intro.
    if (!hero || &other.gameObject() != &hero->gameObject() || !state.empty()) return;
    hero->state = "fullstop";
    if (LevelData* level = LevelData::Instance.get()) level->encounteringBoss = true;
    timer = 0.3f;
    state = "start";
    if (BlockPlaceController* placer = gm ? gm->tilePlacer.get() : nullptr) {
        placer->HideShowPreview(true);
        placer->SetEnabled(false);
    }
    Time::timeScale = 1;
}

void EncounterBoss::Update() {
    timer -= Time::deltaTime;
    Player* hero = player.get();
    if (state == "start" && timer < 0) state = "boss intro";
    if (state == "boss intro") {
        if (Enemy* b = boss.get()) b->state = "shipintro 1";
        timer = 2;
        state = "wait for boss intro";
    }
    if (state == "wait for boss intro" && timer < 0) {
        if (hero) {
            hero->PlayAnimation(hero->determined, true, 1);
            hero->state = "determined";
            hero->bossrunMode = true;
        }
        timer = 4;
        state = "wait for player";
    }
    if (state == "wait for player") {
        // Any state other than these two ends the run mode, and nothing in this stage turns it
        // back on.
        if (hero && hero->state != "walk" && hero->state != "determined") hero->bossrunMode = false;
        GameCamera* cam = gm ? gm->cam.get() : nullptr;
        // Once the 4 s are over the camera is fixed at its present x and the track's y.
        // `lockCamera` then keeps this from being repeated with a newer position.
        if (timer < 0 && cam && !cam->lockCamera) {
            cam->lockCameraPos = {cam->transform().position().x, cam->GetPosOnTrack().y};
            cam->lockCamera = true;
        }
        // A boss that started at y 10 sets the mark at 5.5. The timer starts this stage at 4 and
        // has to pass -7, which gives the 11 s limit for a hero who never drops.
        bool dropped = hero && hero->transform().position().y < bossStartPos.y - 4.5f;
        // Both outcomes of `GoToBattle` change `state`, so it is called once.
        if (dropped || timer < -7) GoToBattle();
    }
}

void EncounterBoss::GoToBattle() {
    Player* hero = player.get();
    if (hero) hero->bossrunMode = false;
    // A boss scene that does not exist would leave the game on a black screen after the fade:
    // the hero stays held where he is instead.
    if (!engine::SceneManager::Current().SceneExists(bossLevelName)) {
        engine::Log::Error("encounter \"" + gameObject().name + "\": no boss scene \"" +
                           bossLevelName + "\"");
        if (hero) hero->state = "fullstop";
        state = "no battle";
        return;
    }
    // One coin of one, plus the big coin, is saved before the level change is asked for.
    if (LevelCoins* coins = LevelCoins::Instance.get()) {
        coins->bigCoinAquired = true;
        coins->totalCoins = 1;
        coins->coinsAquired = 1;
        coins->SaveAndRemove();
    }
    if (GameManager* g = gm.get()) g->LoadLevel(bossLevelName, false, false, 0.4f, false, 1);
    state = "going to battle";
    engine::Log::Info("loading battle");
}
