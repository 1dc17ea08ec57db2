/*
 * Keeps playback state without producing sound: each voice is a map entry under its own id, and
 * Advance moves the playing ones along their clips. The other calls only edit or read an entry, so
 * a new pitch or loop flag shows its effect at the next Advance. An id with no entry is ignored by
 * the setters and reads as Stopped at offset 0.
 */
#include "engine/audio/silent_audio_backend.h"

#include <cmath>

namespace engine {

SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

int SilentAudioBackend::CreateVoice() {
    int id = nextVoice_++;
    voices_[id] = Voice{};
    return id;
}

void SilentAudioBackend::DestroyVoice(int voice) {
    voices_.erase(voice);
}

void SilentAudioBackend::Start(int voice, std::shared_ptr<const AudioClip> clip, double offset) {
    Voice* v = Find(voice);
    if (!v) return;
    v->clip = std::move(clip);
    v->offset = offset;
    // A null or empty clip leaves the voice Stopped. Loop and pitch are not reset here, so values
    // set before Start still apply.
    v->state = v->clip && !v->clip->empty() ? VoiceState::Playing : VoiceState::Stopped;
}

void SilentAudioBackend::Pause(int voice) {
    if (Voice* v = Find(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void SilentAudioBackend::Resume(int voice) {
    if (Voice* v = Find(voice); v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void SilentAudioBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) {
        v->state = VoiceState::Stopped;
        v->offset = 0;
    }
}

void SilentAudioBackend::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void SilentAudioBackend::SetVolume(int, float) {}

void SilentAudioBackend::SetPitch(int voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

VoiceState SilentAudioBackend::State(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

double SilentAudioBackend::Offset(int voice) const {
    const Voice* v = Find(voice);
    // A stopped voice reads 0 even if Seek has stored another offset in it.
    return v && v->state != VoiceState::Stopped ? v->offset : 0.0;
}

void SilentAudioBackend::Seek(int voice, double seconds) {
    if (Voice* v = Find(voice)) v->offset = seconds;
}

void SilentAudioBackend::Advance(double seconds) {
    for (auto& [id, v] : voices_) {
        if (v.state != VoiceState::Playing) continue;
        v.offset += seconds * v.pitch;
        double length = v.clip ? v.clip->lengthD() : 0.0;
        if (v.offset < length) continue;
        if (v.loop && length > 0) {
            // The remainder keeps the overshoot: in a 2 s clip an offset of 4.5 becomes 0.5, even
            // when one step spans several loops. The length check above keeps fmod from dividing
            // by zero.
            v.offset = std::fmod(v.offset, length);
        } else {
            v.state = VoiceState::Stopped;
            v.offset = 0;
        }
    }
}

}  // namespace engine
