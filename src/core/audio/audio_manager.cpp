/*
 * Runs sound effects on a pool of channels and music on a source of its own. SetupAudioManager
 * must run first: until then Play returns -1 and the music calls do nothing audible. Play picks a
 * channel and sets it up afresh each time, and the slot it returns is what Stop, Resume and
 * AlterSlot take. Music tracks pass from QueueMusic through PlayNextQueued to PlayBMG, and Update
 * moves the queue on when a track ends.
 */
#include "core/audio/audio_manager.h"

#include "core/manager/game_manager.h"
#include "core/math/game_math.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/scene/runtime.h"

using engine::AudioSource;

void AudioManager::Awake() {
    gm = GameManager::Instance.get();
}

void AudioManager::SetupAudioManager() {
    bmg = gameObject().AddComponent<AudioSource>();
    bmg->SetPlayOnAwake(false);
    BuildChannels();
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) {
        // The callback holds a Ref and checks it, so a scene load after this manager is gone does
        // nothing.
        engine::Ref<AudioManager> self = this;
        sceneListener_.id = rt->scenes().AddSceneLoadedListener([self](const engine::Scene& scene) {
            if (AudioManager* am = self.get()) am->NewSceneLoaded(scene, 0);
        });
    }
}

void AudioManager::BuildChannels() {
    channels.clear();
    for (int i = 0; i < numChannels; ++i) {
        AudioSource* channel = gameObject().AddComponent<AudioSource>();
        channel->SetPlayOnAwake(false);
        channels.emplace_back(channel);
    }
}

void AudioManager::OnDestroy() {
    // Id 0 means nothing is subscribed; it is set back to 0 below so that a second call removes
    // nothing.
    if (sceneListener_.id == 0) return;
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
        rt->scenes().RemoveSceneLoadedListener(sceneListener_.id);
    sceneListener_.id = 0;
}

void AudioManager::Update() {
    if (musicQueue.empty() || !bmg) return;
    // A paused track has not ended: the queue waits for the music to stop.
    if (!bmg->isPlaying() && !bmg->isPaused()) PlayNextQueued();
}

int AudioManager::Play(const Clip& clip, float volume, float pitchVarriance, float volVarriance,
                       float pitch, bool loop, int slot, bool forceVol) {
    const int count = static_cast<int>(channels.size());
    if (count == 0) return -1;
    // A slot outside the pool, such as -1, asks for a free channel; a valid slot is taken even if
    // it is still playing.
    if (slot < 0 || slot >= count) {
        slot = -1;
        for (int i = 0; i < count; ++i) {
            if (!IsPlaying(i)) {
                slot = i;
                break;
            }
        }
        // All busy: any but the last, which is left to the owners of fixed slots.
        if (slot < 0) slot = count == 1 ? 0 : engine::Random::Range(0, count - 1);
    }
    AudioSource* channel = channels[static_cast<size_t>(slot)].get();
    if (!channel) return slot;
    channel->SetClip(clip);
    channel->SetLoop(loop);
    float speed = gm ? gm->gamePlaySpeed : 1.0f;
    // With pitch 1, pitchVarriance 0.2, a draw of 0.5 and a minus sign this gives 0.9; at a
    // gamePlaySpeed of 0.5 the channel then gets 0.45.
    float variedPitch = PlusOrMinus() * engine::Random::value() * pitchVarriance + pitch;
    channel->SetPitch(variedPitch * speed);
    // The variance only lowers the volume: sfxVolue 0.8, volVarriance 0.2, a draw of 0.5 and
    // volume 0.5 give (0.8 - 0.1) * 0.5 = 0.35. With forceVol the player's sfxVolue is bypassed as
    // well.
    channel->SetVolume(forceVol ? volume
                                : (sfxVolue - engine::Random::value() * volVarriance) * volume);
    channel->Stop();
    channel->Play();
    return slot;
}

void AudioManager::Stop(int slot) {
    if (AudioSource* channel = GetChannel(slot)) channel->Stop();
}

void AudioManager::Resume(int slot) {
    if (AudioSource* channel = GetChannel(slot)) {
        channel->Stop();
        channel->Play();
    }
}

bool AudioManager::IsPlaying(int slot) const {
    AudioSource* channel = GetChannel(slot);
    return channel && channel->isPlaying();
}

bool AudioManager::IsPlayingClip(const Clip& clip, int slot) const {
    AudioSource* channel = GetChannel(slot);
    if (!channel || !channel->isPlaying() || !clip || !channel->clip()) return false;
    return channel->clip()->name == clip->name;
}

// The pitch is set as given, without the gamePlaySpeed factor that Play applies.
void AudioManager::AlterSlot(int slot, float pitch, float volume) {
    if (AudioSource* channel = GetChannel(slot)) {
        channel->SetPitch(pitch);
        channel->SetVolume(sfxVolue * volume);
    }
}

AudioSource* AudioManager::GetChannel(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(channels.size())) return nullptr;
    return channels[static_cast<size_t>(slot)].get();
}

void AudioManager::PlayBMG(const Clip& music, bool loop, float speed, bool restart) {
    if (!bmg) return;
    if (!restart && bmg->isPlaying() && bmg->clip() == music && bmg->pitch() == speed) {
        bmg->SetVolume(bmgVolue);
        return;
    }
    bmg->SetClip(music);
    bmg->SetLoop(loop);
    bmg->SetVolume(bmgVolue);
    bmg->SetPitch(speed);
    bmg->Stop();
    bmg->Play();
}

// Replaces whatever was still queued and cuts to the first track at once; an empty list leaves the
// current music playing.
void AudioManager::QueueMusic(const std::vector<Clip>& tracks) {
    musicQueue = tracks;
    PlayNextQueued();
}

void AudioManager::PlayNextQueued() {
    if (musicQueue.empty()) return;
    Clip next = musicQueue.front();
    musicQueue.erase(musicQueue.begin());
    // The front track is already erased here, so the loop flag is true just for the last one,
    // which then never ends by itself.
    PlayBMG(next, musicQueue.empty(), 1, true);
}

void AudioManager::SetBMGVolume(float vol) {
    bmgVolue = vol;
    if (bmg) bmg->SetVolume(vol);
}

void AudioManager::PauseBMG() {
    if (bmg) bmg->Pause();
}

void AudioManager::ResumeBMG() {
    if (bmg && !bmg->isPlaying()) bmg->Play();
}

float AudioManager::PlusOrMinus() const {
    return Math::PlusOrMinus();
}

// Only the effect channels are silenced; the music source plays on across scenes.
void AudioManager::NewSceneLoaded(const engine::Scene& /*scene*/, int /*mode*/) {
    for (auto& channel : channels)
        if (channel && channel->isPlaying()) channel->Stop();
}
