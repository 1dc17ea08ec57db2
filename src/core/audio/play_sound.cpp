#include "core/audio/play_sound.h"

#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/time/time.h"

void PlaySound::Start() {
    gm = GameManager::Instance.get();
    if (gm) am = gm->am.get();
    timer = delay;
}

void PlaySound::Update() {
    if (pauseSoundWhenGamePaused && gm && gm->pause) {
        // Only a play of our own: the slot of a sound never started may belong to someone else.
        if (playing && am) am->Stop(slot);
        playing = false;
        return;
    }
    if (playing) return;
    timer -= useUnscaledTime ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    if (timer > 0) return;
    if (!sound || !am) return;
    slot = am->Play(sound, vol, pitchVariance, 0, pitch, loop, -1, false);
    if (loop)
        playing = true;
    else
        SetEnabled(false);
}

void PlaySound::OnDisable() {
    if (playing && loop && am) am->Stop(slot);
}
