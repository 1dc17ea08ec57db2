/*
 * Chooses the audio backend, tracks the enabled sources and gives each a voice on that backend.
 * Register and Unregister keep the list and the voices in step, and UseBackend remakes the voices
 * when the output changes. Sources point back to the system, so its destructor has to clear those
 * pointers.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/platform/log.h"
#include "engine/time/time.h"

namespace engine {

AudioSystem::AudioSystem() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (rt && rt->options().headless)
        UseSilentBackend();
    else
        UseDeviceBackend();
}

AudioSystem::~AudioSystem() {
    // A source may outlive the system; once detached, its OnDisable and destructor find no system
    // and skip Unregister.
    for (AudioSource* s : sources_) s->DetachVoice();
    AudioClip::SetDecodeAhead(false);
}

void AudioSystem::EndFrame() {
    backend_->Advance(Time::unscaledDeltaTime);
}

void AudioSystem::UseSilentBackend() {
    UseBackend(std::make_unique<SilentAudioBackend>());
}

bool AudioSystem::UseDeviceBackend(const std::string& device) {
    std::string error;
    if (auto openal = OpenAlAudioBackend::Open(device, error)) {
        UseBackend(std::move(openal));
        return true;
    }
    Log::Warning("Audio: " + error + "; running silent");
    UseSilentBackend();
    return false;
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Voices belong to the old backend; drop them before it goes.
    if (backend_)
        for (AudioSource* s : sources_) backend_->DestroyVoice(*s->voice_);
    backend_ = std::move(backend);
    // Sound that nothing can hear is never decoded; sound that will be heard is decoded off the
    // frame as soon as its clip is named.
    AudioClip::SetDecodeAhead(!backend_->silent());
    // AttachVoice replaces each voice number and passes on loop, volume and pitch, but starts
    // nothing, so playback doesn't carry over.
    for (AudioSource* s : sources_) s->AttachVoice(*this, backend_->CreateVoice());
}

int AudioSystem::Register(AudioSource& source) {
    // Registering twice keeps the existing voice and avoids a second list entry.
    if (*source.system_ == this) return *source.voice_;
    sources_.push_back(&source);
    source.AttachVoice(*this, backend_->CreateVoice());
    return *source.voice_;
}

void AudioSystem::Unregister(AudioSource& source) {
    auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it == sources_.end()) return;
    sources_.erase(it);
    // Has to precede DetachVoice, which resets the voice number to 0.
    backend_->DestroyVoice(*source.voice_);
    source.DetachVoice();
}

void AudioSystem::NotePlay(AudioSource& source) {
    if (!recorder_) return;
    AudioPlay p;
    p.clip = source.clip();
    // Copied, so the record keeps the name the clip had at this play even if it is renamed later.
    p.clipName = source.clip() ? source.clip()->name : std::string();
    p.volume = source.volume();
    p.pitch = source.pitch();
    p.loop = source.loop();
    p.source = &source;
    recorder_(p);
}

}  // namespace engine
