/*
 * Plays a menu sound through the audio manager and does nothing if the clip, the game manager or
 * its audio manager is missing.
 */
#include "frontend/menus/menu_input.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"

namespace menu_input {

void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool forceVol) {
    GameManager* gm = GameManager::Instance.get();
    AudioManager* am = gm ? gm->am.get() : nullptr;
    if (clip && am) am->Play(clip, volume, 0, 0, 1, false, -1, forceVol);
}

}  // namespace menu_input
