/*
 * Forwards map sounds to the audio manager, looked up afresh on each call, so a request made
 * without a game manager is dropped instead of failing.
 */
#include "frontend/worldmap/map_sound.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"

namespace {

AudioManager* Audio() {
    GameManager* gm = GameManager::Instance.get();
    return gm ? gm->am.get() : nullptr;
}

}  // namespace

int PlayMapSound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    AudioManager* am = Audio();
    if (!clip || !am) return -1;
    return am->Play(clip, 1, 0, 0, 1, loop, -1, false);
}

void StopMapSound(int slot) {
    AudioManager* am = Audio();
    if (am && slot >= 0) am->Stop(slot);
}
