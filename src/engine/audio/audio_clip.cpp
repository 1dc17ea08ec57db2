/*
 * Holds mono or stereo sounds as 16-bit samples that are decoded when first needed. Open reads
 * only the header; the samples come later from the first samples() call or, with decode-ahead on,
 * from a background thread. Both go through Fill under the clip's own mutex, so whichever comes
 * first decodes and the other waits and finds the work done. Decode does both steps at once and
 * reports failure to its caller.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/platform/log.h"

namespace engine {

namespace {
std::atomic<uint64_t> gNextClipId{1};

// Reads in blocks so a damaged header that claims a huge length can't force a huge allocation.
constexpr sf_count_t kBlockFrames = 4096;

std::atomic<bool> gDecodeAhead{false};

// Clamps before scaling, so loud input can't overflow: 1.5 becomes 32767 and -1 becomes -32767.
// NaN is handled first because clamping would let it through.
int16_t ToPcm16(float v) {
    if (!(v == v)) return 0;  // NaN
    v = std::clamp(v, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lrint(v * 32767.0f));
}

struct SndFile {
    SNDFILE* f = nullptr;
    SF_INFO info{};
    SndFile(const SndFile&) = delete;
    SndFile& operator=(const SndFile&) = delete;
    explicit SndFile(const std::string& file) { f = sf_open(file.c_str(), SFM_READ, &info); }
    ~SndFile() {
        if (f) sf_close(f);
    }
};

// Opens the file and checks its header; false with `error` naming the file and the fault.
bool OpenChecked(const std::string& file, SndFile& sf, std::string& error) {
    // With no open handle, the null argument asks the library for the error of the failed open.
    if (!sf.f) {
        error = file + ": cannot read audio: " + sf_strerror(nullptr);
        return false;
    }
    if (sf.info.channels < 1 || sf.info.channels > 2) {
        error = file + ": " + std::to_string(sf.info.channels) +
                " channels; only mono and stereo sounds are supported";
        return false;
    }
    if (sf.info.samplerate <= 0) {
        error = file + ": bad sample rate " + std::to_string(sf.info.samplerate);
        return false;
    }
    return true;
}

bool ReadSamples(const std::string& file, std::vector<int16_t>& samples, std::string& error) {
    SndFile sf(file);
    if (!OpenChecked(file, sf, error)) return false;
    std::vector<float> block(static_cast<size_t>(kBlockFrames * sf.info.channels));
    for (;;) {
        // Counts are in frames, one sample per channel. A file of 10000 frames arrives as 4096,
        // 4096 and 1808, and the next read gives 0 and ends the loop.
        sf_count_t got = sf_readf_float(sf.f, block.data(), kBlockFrames);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got * sf.info.channels; ++i)
            samples.push_back(ToPcm16(block[i]));
    }
    // A read error also ends the loop, so it is told apart from the end of the file here. The part
    // already read is thrown away.
    if (sf_error(sf.f) != SF_ERR_NO_ERROR) {
        error = file + ": damaged audio data: " + sf_strerror(sf.f);
        samples.clear();
        return false;
    }
    return true;
}

}  // namespace

// The decoding state, kept apart from the clip so that the queue can refer to it weakly. `done` is
// set after a failure too, so a damaged file isn't read again.
struct AudioClip::Pcm {
    std::string file;
    std::mutex mutex;
    bool done = false;
    bool reported = false;
    std::vector<int16_t> samples;
    std::string error;

    // Under `mutex`.
    void Fill() {
        if (done) return;
        if (!ReadSamples(file, samples, error)) samples.clear();
        done = true;
    }
};

namespace {

// One thread decodes ahead, in the order the clips were opened; a clip gone before its turn is
// skipped.
class DecodeQueue {
  public:
    static DecodeQueue& Get() {
        static DecodeQueue q;
        return q;
    }
    void Push(std::weak_ptr<AudioClip::Pcm> pcm) {
        {
            std::lock_guard lock(mutex_);
            // The thread starts with the first job, so a program that never decodes ahead has
            // none.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            jobs_.push_back(std::move(pcm));
        }
        wake_.notify_one();
    }
    // Jobs still waiting are dropped, but a decode already running is finished before join
    // returns.
    ~DecodeQueue() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

  private:
    void Run() {
        for (;;) {
            std::weak_ptr<AudioClip::Pcm> job;
            {
                std::unique_lock lock(mutex_);
                // The condition is tested before waiting, so a job pushed while the thread was
                // busy isn't missed.
                wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (stop_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            // Locking the weak pointer keeps the state alive during the decode, even if the clip
            // goes away. The queue's mutex is already released, so Push doesn't wait for a decode.
            if (auto pcm = job.lock()) {
                std::lock_guard lock(pcm->mutex);
                pcm->Fill();
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<AudioClip::Pcm>> jobs_;
    std::thread thread_;
    bool stop_ = false;
};

}  // namespace

// For samples already in memory, so the clip counts as decoded at once. The frame count is taken
// before the samples are moved away; a zero channel count gives 0 frames.
AudioClip::AudioClip(std::string clipName, int channels, int frequency,
                     std::vector<int16_t> samples)
    : name(std::move(clipName)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0),
      pcm_(std::make_shared<Pcm>()),
      id_(gNextClipId.fetch_add(1)) {
    pcm_->samples = std::move(samples);
    pcm_->done = true;
}

AudioClip::~AudioClip() = default;

// May block while the file is decoded here or on the background thread. A failed decode gives an
// empty list and is logged once. The reference is used after the lock is gone, which works because
// Fill doesn't touch the samples once `done` is set.
const std::vector<int16_t>& AudioClip::samples() const {
    std::lock_guard lock(pcm_->mutex);
    pcm_->Fill();
    if (!pcm_->error.empty() && !pcm_->reported) {
        pcm_->reported = true;
        Log::Error("Audio clip \"" + name + "\": " + pcm_->error);
    }
    return pcm_->samples;
}

// Also true after a failed decode. It takes the same mutex as Fill, so it waits if a decode is
// under way.
bool AudioClip::decoded() const {
    std::lock_guard lock(pcm_->mutex);
    return pcm_->done;
}

void AudioClip::SetDecodeAhead(bool on) { gDecodeAhead = on; }

bool AudioClip::decodeAhead() { return gDecodeAhead; }

double AudioClip::lengthD() const {
    return frequency_ > 0 ? static_cast<double>(frames()) / frequency_ : 0.0;
}

float AudioClip::length() const {
    return static_cast<float>(lengthD());
}

std::shared_ptr<AudioClip> AudioClip::Placeholder(std::string clipName) {
    auto clip = std::make_shared<AudioClip>(std::move(clipName), 1, 44100, std::vector<int16_t>{});
    clip->placeholder_ = true;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& file, std::string& error) {
    auto clip = Open(file, error);
    if (!clip) return nullptr;
    std::lock_guard lock(clip->pcm_->mutex);
    // Open may have queued this clip already; under the lock, Fill either decodes it now or finds
    // it done.
    clip->pcm_->Fill();
    if (!clip->pcm_->error.empty()) {
        error = clip->pcm_->error;
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& file, std::string& error) {
    SndFile sf(file);
    if (!OpenChecked(file, sf, error)) return nullptr;
    std::string stem = std::filesystem::path(file).stem().string();
    auto clip = std::make_shared<AudioClip>(std::move(stem), sf.info.channels, sf.info.samplerate,
                                            std::vector<int16_t>{});
    // The length comes from the header, so it is known before any sample is decoded.
    clip->frames_ = sf.info.frames;
    // The constructor marked the clip as decoded. This and the file name must be set before Push
    // lets the other thread see the state.
    clip->pcm_->done = false;
    clip->pcm_->file = file;
    if (gDecodeAhead) DecodeQueue::Get().Push(clip->pcm_);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(std::string_view pathOrFileUrl, std::string& error) {
    constexpr std::string_view kScheme = "file://";
    std::string_view path = pathOrFileUrl;
    if (path.substr(0, kScheme.size()) == kScheme) path.remove_prefix(kScheme.size());
    if (path.empty()) {
        error = "empty audio file path";
        return nullptr;
    }
    std::error_code ec;
    // With the error code overload a failed lookup doesn't throw and counts as no such file.
    if (!std::filesystem::is_regular_file(std::filesystem::path(std::string(path)), ec)) {
        error = std::string(path) + ": no such audio file";
        return nullptr;
    }
    return Decode(std::string(path), error);
}

}  // namespace engine
