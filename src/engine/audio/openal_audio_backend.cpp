/*
 * Maps voice numbers to OpenAL sources and clip ids to OpenAL buffers. Start finds or uploads the
 * clip's buffer, attaches it and plays; the other controls look up the voice and act on its
 * source. Two flags refine the device state: paused records the caller's request and held records
 * pitch 0. State combines them with what OpenAL reports, so a voice held at pitch 0 still counts
 * as playing.
 */
#include "engine/audio/openal_audio_backend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/platform/log.h"

namespace engine {

struct OpenAlAudioBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ~Device() {
        if (context) {
            // A context must stop being current before it is destroyed; if a different one is
            // current, it is left in place.
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(const std::string& device,
                                                             std::string& error) {
    auto d = std::make_unique<Device>();
    d->device = alcOpenDevice(device.empty() ? nullptr : device.c_str());
    if (!d->device) {
        error = device.empty() ? "no default audio device" : "no audio device \"" + device + "\"";
        return nullptr;
    }
    // From here on, an early return lets the Device destructor release whatever has been made so
    // far.
    d->context = alcCreateContext(d->device, nullptr);
    if (!d->context || !alcMakeContextCurrent(d->context)) {
        error = "cannot make an audio context on \"" +
                std::string(alcGetString(d->device, ALC_DEVICE_SPECIFIER)) + "\"";
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(std::move(d)));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device)
    : device_(std::move(device)) {}

// This body runs before device_ is destroyed, while the context still exists. Sources go before
// buffers because OpenAL refuses to delete a buffer that is attached to a source.
OpenAlAudioBackend::~OpenAlAudioBackend() {
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.buffer);
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(int voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

int OpenAlAudioBackend::CreateVoice() {
    ALuint source = 0;
    // Clears any earlier error, so the check below reports on alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // Devices cap their sources; the voice then stays silent instead of failing the caller.
        Log::Warning("OpenAL: out of sources");
        source = 0;
    } else {
        // Pins the source to the listener with no distance falloff, so mono clips aren't
        // positioned in space.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
    // Numbers start at 1, so the 0 of a detached AudioSource matches no voice. A number is handed
    // out even without a source; such a voice ignores Start and reads as stopped.
    int id = nextVoice_++;
    voices_[id] = Voice{source, nullptr, false, false};
    return id;
}

void OpenAlAudioBackend::DestroyVoice(int voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (v->source) {
        alSourceStop(v->source);
        alSourcei(v->source, AL_BUFFER, 0);
        alDeleteSources(1, &v->source);
    }
    voices_.erase(voice);
}

// Returns the clip's cached buffer or uploads a new one. On failure it returns 0 and caches
// nothing, so the next Start tries again.
unsigned OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = buffers_.find(clip->id()); it != buffers_.end()) return it->second.buffer;
    FreeUnusedBuffers();
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    // Decodes on the spot, or waits for the background decode, if the samples aren't ready yet.
    const auto& s = clip->samples();
    // The size is in bytes over all channels: 1000 stereo frames are 2000 samples, or 4000 bytes.
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, s.data(),
                 static_cast<ALsizei>(s.size() * sizeof(int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("OpenAL: cannot upload audio clip \"" + clip->name + "\"");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_[clip->id()] = Buffer{clip, buffer};
    return buffer;
}

void OpenAlAudioBackend::FreeUnusedBuffers() {
    // A voice keeps its clip alive while attached, so an expired clip's buffer is attached nowhere.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

int OpenAlAudioBackend::SourceState(const Voice& v) const {
    ALint state = AL_INITIAL;
    if (v.source) alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state;
}

void OpenAlAudioBackend::Start(int voice, std::shared_ptr<const AudioClip> clip, double offset) {
    Voice* v = Find(voice);
    if (!v || !v->source || !clip || clip->empty()) return;
    // OpenAL rejects a buffer change on a playing or paused source, so it is stopped first.
    alSourceStop(v->source);
    if (v->clip != clip) {
        // The voice still holds its old clip here, so the cleanup inside BufferFor can't free the
        // buffer that is still attached.
        unsigned buffer = BufferFor(clip);
        if (!buffer) return;
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
        v->clip = std::move(clip);
    }
    // Set on a stopped source, the offset takes effect at the alSourcePlay below.
    alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    v->paused = false;
    alSourcePlay(v->source);
    // Playing and then pausing leaves the source in AL_PAUSED, which State reports as playing
    // while held. Without the play it would read as stopped.
    if (v->held) alSourcePause(v->source);
}

void OpenAlAudioBackend::Pause(int voice) {
    Voice* v = Find(voice);
    // State counts a held voice as playing, so pausing works at pitch 0 too.
    if (!v || v->paused || State(voice) != VoiceState::Playing) return;
    v->paused = true;
    alSourcePause(v->source);
}

void OpenAlAudioBackend::Resume(int voice) {
    Voice* v = Find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    // At pitch 0 only the flag is cleared; SetPitch starts the source once the pitch rises.
    if (!v->held) alSourcePlay(v->source);
}

void OpenAlAudioBackend::Stop(int voice) {
    Voice* v = Find(voice);
    if (!v || !v->source) return;
    v->paused = false;
    // Rewinding returns the source to AL_INITIAL, which State reads as stopped. held is kept, so a
    // later Start still obeys pitch 0.
    alSourceRewind(v->source);
}

void OpenAlAudioBackend::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice); v && v->source)
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice); v && v->source) alSourcef(v->source, AL_GAIN, volume);
}

void OpenAlAudioBackend::SetPitch(int voice, float pitch) {
    Voice* v = Find(voice);
    if (!v || !v->source) return;
    if (pitch <= 0) {
        // OpenAL has no pitch 0; hold the source on the device instead.
        if (!v->held) {
            // Set even when nothing is playing, so that a later Start holds the sound.
            v->held = true;
            if (SourceState(*v) == AL_PLAYING) alSourcePause(v->source);
        }
        return;
    }
    alSourcef(v->source, AL_PITCH, pitch);
    if (v->held) {
        v->held = false;
        // Only a source paused by the hold restarts. After pitch 0, Pause, then pitch 1, the voice
        // stays paused until Resume; a stopped one stays stopped.
        if (!v->paused && SourceState(*v) == AL_PAUSED) alSourcePlay(v->source);
    }
}

VoiceState OpenAlAudioBackend::State(int voice) const {
    const Voice* v = Find(voice);
    if (!v) return VoiceState::Stopped;
    switch (SourceState(*v)) {
        case AL_PLAYING:
            return VoiceState::Playing;
        case AL_PAUSED:
            return v->held && !v->paused ? VoiceState::Playing : VoiceState::Paused;
        default:
            return VoiceState::Stopped;
    }
}

double OpenAlAudioBackend::Offset(int voice) const {
    const Voice* v = Find(voice);
    // A voice without a source also reads as stopped, so the query below has a real source.
    if (!v || State(voice) == VoiceState::Stopped) return 0;
    ALfloat seconds = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlAudioBackend::Seek(int voice, double seconds) {
    // Until a first successful Start there is no clip, and so no buffer to seek in.
    if (Voice* v = Find(voice); v && v->source && v->clip)
        alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(seconds));
}

}  // namespace engine
