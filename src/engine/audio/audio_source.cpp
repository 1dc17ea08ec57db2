/*
 * Stores a source's settings and forwards playback calls to its voice on the audio system's
 * backend. OnEnable registers with AudioSystem, which answers through AttachVoice; OnDisable and
 * the destructor unregister, which ends in DetachVoice. While no system is attached, setters only
 * store their value, queries return false or 0, and Play logs a warning.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_levels.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/log.h"
#include "engine/scene/runtime.h"

namespace engine {

AudioSource::~AudioSource() {
    if (AudioSystem* s = system()) s->Unregister(*this);
}

void AudioSource::AttachVoice(AudioSystem& system, int voice) {
    *system_ = &system;
    *voice_ = voice;
    // A new voice knows nothing of this source, so settings stored while it was disabled reach the
    // backend here.
    AudioBackend& b = system.backend();
    b.SetLoop(*voice_, loop_);
    b.SetVolume(*voice_, volume());
    b.SetPitch(*voice_, pitch());
}

void AudioSource::DetachVoice() {
    *system_ = nullptr;
    *voice_ = 0;
}

void AudioSource::OnEnable() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return;
    // Registration has to come first, since Play needs the system and voice it attaches.
    rt->GetSystem<AudioSystem>().Register(*this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    if (AudioSystem* s = system()) s->Unregister(*this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioSystem* s = system()) s->backend().SetLoop(*voice_, loop_);
}

float AudioSource::volume() const {
    // Clamped on read as well as in SetVolume, because the field registered in RegisterAudioTypes
    // gives access to volume_ without the setter.
    return ClampVolume(volume_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (AudioSystem* s = system()) s->backend().SetVolume(*voice_, volume_);
}

float AudioSource::pitch() const {
    return ClampPitch(pitch_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = ClampPitch(pitch);
    if (AudioSystem* s = system()) s->backend().SetPitch(*voice_, pitch_);
}

void AudioSource::Play() {
    AudioSystem* s = system();
    if (!s) {
        Log::Warning("AudioSource on \"" + gameObject().name + "\": cannot play while disabled");
        return;
    }
    if (!clip_ || clip_->empty()) return;
    AudioBackend& b = s->backend();
    // Only a paused voice resumes; one that is already playing is restarted from 0, and that
    // counts as a new play for NotePlay.
    if (b.State(*voice_) == VoiceState::Paused) {
        b.Resume(*voice_);
        return;
    }
    b.Start(*voice_, clip_, 0.0);
    s->NotePlay(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* s = system()) s->backend().Pause(*voice_);
}

void AudioSource::UnPause() {
    if (AudioSystem* s = system()) s->backend().Resume(*voice_);
}

void AudioSource::Stop() {
    if (AudioSystem* s = system()) s->backend().Stop(*voice_);
}

bool AudioSource::isPlaying() const {
    AudioSystem* s = system();
    return s && s->backend().State(*voice_) == VoiceState::Playing;
}

bool AudioSource::isPaused() const {
    AudioSystem* s = system();
    return s && s->backend().State(*voice_) == VoiceState::Paused;
}

float AudioSource::time() const {
    AudioSystem* s = system();
    return s ? static_cast<float>(s->backend().Offset(*voice_)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    AudioSystem* s = system();
    if (!s || !clip_ || clip_->empty()) return;
    // Negative and NaN times both fail the comparison and become 0. In a 2 second clip, 1.5 stays
    // 1.5, while 2.0 and 2.5 go to 0.
    double t = seconds > 0 ? seconds : 0.0;
    double length = clip_->lengthD();
    if (t >= length) t = 0;  // past the end: from the start, as a fresh play would
    s->backend().Seek(*voice_, t);
}

}  // namespace engine
