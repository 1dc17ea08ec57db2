/*
 * Plays its sound once the initial pause has run; without a sound, game manager or audio manager
 * it stays silent.
 */
#include "core/looping_sound.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"

void LoopingSound::Start() {
    StartRoutine(StartAfterPause());
}

engine::Routine LoopingSound::StartAfterPause() {
    co_await engine::WaitForSeconds(initialPause);
    GameManager* gm = GameManager::Instance.get();
    if (sound && gm && gm->am) gm->am->Play(sound, vol, 0, 0, pitch, true, -1, false);
}
