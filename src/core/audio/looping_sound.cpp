/*
 * Start launches a routine that waits, then looks up the audio manager and plays on whichever
 * channel it picks.
 */
#include "core/audio/looping_sound.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"

void LoopingSound::Start() {
    StartRoutine(StartAfterPause());
}

engine::Routine LoopingSound::StartAfterPause() {
    co_await engine::WaitForSeconds(initialPause);
    GameManager* gm = GameManager::Instance.get();
    if (sound && gm && gm->am) gm->am->Play(sound, vol, 0, 0, pitch, true, -1, false);
}
