/*
 * Runs each blaster through off, warm-up and firing on one countdown, switching its damage box and
 * clip at each step. The blasters report warm-up, blast and stop to a single sound manager, which
 * plays them on one channel for those near the camera. The manager's onTime keeps the sound going
 * until the latest nearby blast has run out.
 */
#include "level/hazards/ship_fire_blaster.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/camera/game_camera.h"
#include "core/manager/game_manager.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/time/time.h"

using engine::Vector2;

namespace {

constexpr float kHearingX = 6;
constexpr float kBlastVolume = 0.65f;
constexpr float kBlastPitch = 1.2f;

}  // namespace

void FireBlastSoundManager::Awake() {
    // A second manager removes its own game object, unless the registered one is already being
    // destroyed, in which case the newcomer takes over.
    if (Instance && Instance.get() != this && !Instance->destroyRequested()) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void FireBlastSoundManager::Start() {
    GameManager* gm = GameManager::Instance.get();
    am = gm ? gm->am.get() : nullptr;
    cam = gm ? gm->cam.get() : nullptr;
}

void FireBlastSoundManager::Update() { onTime -= engine::Time::deltaTime; }

bool FireBlastSoundManager::Near(Vector2 pos) const {
    GameCamera* c = cam.get();
    // Only the horizontal distance counts, so a blaster far above or below is still heard. No
    // camera means not near.
    return c && std::fabs(pos.x - c->transform().position().x) <= kHearingX;
}

void FireBlastSoundManager::StartPreBlast(Vector2 pos) {
    AudioManager* a = am.get();
    if (!a || !Near(pos)) return;
    if (a->IsPlayingClip(preBlast, slot) || a->IsPlayingClip(blast, slot)) return;
    if (preBlast) a->Play(preBlast, 1, 0, 0, 1, true, slot, false);
}

void FireBlastSoundManager::StartBlast(Vector2 pos, float _blastTime) {
    if (!Near(pos)) return;
    // Set before the check for a playing clip, so overlapping blasts prolong the sound. With
    // blasts of 1.5 s begun at 0 and 1 s, the stop request at 1.5 s finds 1 s left and is ignored;
    // the one at 2.5 s stops the channel.
    onTime = _blastTime;
    AudioManager* a = am.get();
    if (!a || a->IsPlayingClip(blast, slot)) return;
    if (blast) a->Play(blast, kBlastVolume, 0, 0, kBlastPitch, true, slot, false);
}

void FireBlastSoundManager::RequestStop() {
    if (onTime > 0) return;
    AudioManager* a = am.get();
    if (!a) return;
    // The channel may have been taken by another object's sound since: leave that one playing.
    if (a->IsPlayingClip(preBlast, slot) || a->IsPlayingClip(blast, slot)) a->Stop(slot);
}

void ShipFireBlaster::Start() {
    anim = GetComponent<engine::Animator>();
    if (engine::BoxCollider2D* d = damageBox.get()) d->SetEnabled(false);
    soundBlast = FireBlastSoundManager::Instance.get();
}

void ShipFireBlaster::Update() {
    timer -= engine::Time::deltaTime;
    if (timer > 0) return;
    engine::Animator* a = anim.get();
    engine::BoxCollider2D* d = damageBox.get();
    // Without a sound manager in the scene the blaster works silently.
    FireBlastSoundManager* sound = soundBlast.get();
    Vector2 at = transform().position();
    // off stays true through the warm-up, and starting tells the two apart. With the default flags
    // and zero timer the first update enters the off phase; the default times then give a cycle of
    // 2 + 0.5 + 1.5 = 4 s.
    if (!off) {
        if (d) d->SetEnabled(false);
        if (a && fireOff) a->Play(fireOff, 1);
        off = true;
        timer = offTime;
        if (sound) sound->RequestStop();
    } else if (!starting) {
        if (d) d->SetEnabled(false);
        if (a && fireStart) a->Play(fireStart, 1);
        timer = startTime;
        starting = true;
        if (sound) sound->StartPreBlast(at);
    } else {
        if (d) d->SetEnabled(true);
        if (a && fireOn) a->Play(fireOn, 1);
        timer = onTime;
        off = false;
        starting = false;
        if (sound) sound->StartBlast(at, onTime);
    }
}
