/*
 * Places the camera rig at the boss during the intro, then weights its view by how far apart boss
 * and hero are. Awake and Start both try to claim the rig, since it may not exist yet at the first
 * attempt. BossCameraSetup2 reuses these steps while active, but hands the camera back once
 * instead of weighting it.
 */
#include "bosses/sequencer/boss_camera_setup.h"

#include <algorithm>
#include <cmath>

#include "core/camera/camera_man.h"
#include "enemies/enemy.h"
#include "engine/math/mathf.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "player/hero/player.h"

using engine::Vector3;

float BossCameraSetup::ShareAt(float distance, float close, float far, float deadzone,
                               float maxDist) {
    // A maxDist of 0 or less gives the far share without dividing. With the defaults a distance of
    // 8 gives (8 - 3) / 10 = 0.5 and a share of 0.3; the far share is reached at 13, not 10.
    float t = maxDist > 0 ? std::max(distance - deadzone, 0.0f) / maxDist : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return close + (far - close) * t;
}

void BossCameraSetup::HoldOnBoss() {
    CameraMan* cm = cameraMan.get();
    engine::GameObject* b = boss.get();
    if (!cm || !b) return;
    cm->holdFrame = 0;
    Vector3 p = b->transform().position();
    // The rig keeps its own z, so only its place in the plane changes.
    cm->transform().SetPosition({p.x - 2, p.y, cm->transform().position().z});
}

void BossCameraSetup::Awake() {
    if (!cameraMan) cameraMan = CameraMan::Instance.get();
    CameraMan* cm = cameraMan.get();
    if (!cm) return;
    engine::GameObject* hero = Player::Instance ? &Player::Instance->gameObject() : playerRef.get();
    cm->SetLookBetween(hero, boss.get(), percent);
    HoldOnBoss();
}

void BossCameraSetup::Start() {
    // A rig made after this component (later in the scene) takes the look-between now.
    if (!cameraMan) {
        cameraMan = CameraMan::Instance.get();
        if (CameraMan* cm = cameraMan.get())
            cm->SetLookBetween(Player::Instance ? &Player::Instance->gameObject() : playerRef.get(),
                               boss.get(), percent);
    }
    if (engine::GameObject* b = boss.get()) bossEnemy = b->GetComponent<Enemy>();
    player = Player::Instance.get();
    if (Player* hero = player.get()) hero->state = "fullstop";
    HoldOnBoss();
}

bool BossCameraSetup::IntroStep() {
    if (!introMode) return false;
    HoldOnBoss();
    if (CameraMan* cm = cameraMan.get()) cm->lookBetweenPercent = 1;
    // The text must match the boss's state exactly. Without an Enemy on the boss the test cannot
    // pass and the hold goes on. The frame that ends the intro still counts as part of it.
    if (Enemy* e = bossEnemy.get(); e && e->state == "fightintro end") introMode = false;
    return true;
}

void BossCameraSetup::Update() {
    if (IntroStep()) return;
    engine::GameObject* b = boss.get();
    Player* hero = player.get();
    CameraMan* cm = cameraMan.get();
    if (!b || !hero || !cm) return;
    float d = std::fabs(b->transform().position().x - hero->transform().position().x);
    percent = ShareAt(d, closePercent, farPercent, deadzone, maxDist);
    cm->lookBetweenPercent = percent;
}

void BossCameraSetup2::Awake() {
    if (active) BossCameraSetup::Awake();
}

void BossCameraSetup2::Start() {
    if (!active) return;
    BossCameraSetup::Start();
    if (Player* hero = player.get(); hero && hero->sr) hero->sr->SetEnabled(false);
}

void BossCameraSetup2::Update() {
    if (!active || introEnded_) return;
    if (IntroStep()) return;
    // Set before the call, so IntroEnd runs only once from Update.
    introEnded_ = true;
    IntroEnd();
}

void BossCameraSetup2::IntroEnd() {
    CameraMan* cm = cameraMan.get();
    if (!cm) return;
    cm->watchPlayer = true;
    cm->ClearLookBetween();
}
