/*
 * Plays one clip at a time: Advance moves the time, fires the events it passes and then puts the
 * matching frame on the SpriteRenderer. Event receivers may call back into Play or Stop in the
 * middle of this. Both raise the generation counter, and Advance and FireEvents compare it after
 * sending events, so an interrupted step gives up without overwriting the new playback state.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_system.h"
#include "engine/object/game_object.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;
// A frame time long enough to wrap a short clip many times fires each event at most this often.
constexpr int kMaxLoopsPerAdvance = 8;
}  // namespace

Animator::~Animator() {
    if (*registered_)
        if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(this);
}

void Animator::OnEnable() {
    AnimationSystem::Get().Add(this);
    *registered_ = true;
}

void Animator::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Find()) s->Remove(this);
    *registered_ = false;
}

// Does nothing if a clip was already set, so an earlier Play call wins over automatic playback.
void Animator::Start() {
    if (playAutomatically && !current_ && !clips.empty() && clips.front())
        Play(clips.front(), speed);
}

std::shared_ptr<AnimationClip> Animator::GetClip(const std::string& clipName) const {
    for (const auto& c : clips)
        if (c && c->name == clipName) return c;
    return nullptr;
}

void Animator::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end())
        clips.push_back(std::move(clip));
}

std::shared_ptr<AnimationClip> Animator::Find(const std::string& clipName) {
    auto clip = GetClip(clipName);
    // Each unknown name is warned about once; the set insert succeeds only the first time.
    if (!clip && reported_->insert(clipName).second)
        Log::Warning("Animator on \"" + gameObject().name + "\": no clip named \"" + clipName +
                     "\"");
    return clip;
}

// A null or empty clip ends the current playback: nothing counts as playing, and the renderer
// keeps its sprite because ShowFrame returns early.
void Animator::Play(std::shared_ptr<AnimationClip> clip, float playSpeed) {
    ++*generation_;
    current_ = std::move(clip);
    speed = playSpeed;
    time_ = 0;
    playing_ = current_ && !current_->empty();
    paused_ = false;
    finished_ = false;
    atStart_ = true;
    ShowFrame();
}

void Animator::Play(const std::string& clipName, float playSpeed) {
    Play(Find(clipName), playSpeed);
}

void Animator::PlayUnlessPlaying(std::shared_ptr<AnimationClip> clip, float playSpeed) {
    if (clip && clip == current_ && IsPlaying()) return;
    Play(std::move(clip), playSpeed);
}

void Animator::PlayUnlessPlaying(const std::string& clipName, float playSpeed) {
    if (current_ && current_->name == clipName && IsPlaying()) return;
    Play(Find(clipName), playSpeed);
}

// The clip stays current and the sprite is left as it is. Resume won't restart it, since
// `playing_` is false; that takes Play.
void Animator::Stop() {
    ++*generation_;
    playing_ = false;
    paused_ = false;
    finished_ = false;
    time_ = 0;
}

bool Animator::IsPlaying() const {
    return current_ && !current_->empty() && playing_ && !finished_;
}

bool Animator::IsPlaying(const std::string& clipName) const {
    return IsPlaying() && current_->name == clipName;
}

// Seeking to 0 makes the start events due again. The finished state is worked out anew, so moving
// a finished clip back from its end lets it play on.
void Animator::SetTime(float seconds) {
    if (!current_) return;
    const double length = current_->length();
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    atStart_ = time_ <= 0;
    finished_ = !current_->loop && playing_ && time_ >= length - kTimeEpsilon && length > 0;
    ShowFrame();
}

float Animator::normalizedTime() const {
    const float length = current_ ? current_->length() : 0.0f;
    return length > 0 ? static_cast<float>(time_) / length : 0.0f;
}

void Animator::SetNormalizedTime(float t) {
    if (current_) SetTime(t * current_->length());
}

int Animator::currentFrame() const {
    return current_ ? current_->FrameAt(time_) : -1;
}

void Animator::ShowFrame() {
    if (!current_ || current_->empty()) return;
    auto* sr = GetComponent<SpriteRenderer>();
    if (!sr) return;
    int f = current_->FrameAt(time_);
    if (const auto& sprite = current_->frames[static_cast<size_t>(f)]) sr->sprite = sprite;
}

// Fires events later than `from` and up to `to`. A step from 0.1 to 0.2 fires an event at 0.2, and
// the next step, starting at 0.2, skips it. `includeFrom` also takes events at `from` itself,
// needed at the clip's start, which no earlier step has covered.
void Animator::FireEvents(double from, double to, bool includeFrom) {
    if (current_->events.empty()) return;
    // Copied: an event may swap or change the clip.
    const std::shared_ptr<AnimationClip> clip = current_;
    const int generation = *generation_;
    for (const AnimationEvent& e : clip->events) {
        const double t = e.time;
        const bool after = includeFrom ? t + kTimeEpsilon >= from : t > from + kTimeEpsilon;
        if (!after || t > to + kTimeEpsilon) continue;
        if (SendMessage(gameObject(), e.operation, e.argument) == 0 &&
            reported_->insert("event " + e.operation).second)
            Log::Warning("Animation event \"" + e.operation + "\" of clip \"" + clip->name +
                         "\" has no receiver on \"" + gameObject().name + "\"");
        // The receiver started or stopped a clip, or asked for destruction, so the remaining
        // events are dropped.
        if (generation != *generation_ || destroyRequested()) return;
    }
}

void Animator::Advance(float dt) {
    if (!IsPlaying() || paused_) return;
    const double step = static_cast<double>(dt) * speed;
    // At the start a zero step still goes through once, so events at time 0 fire even at speed 0.
    if (step <= 0 && !atStart_) return;  // speed 0 (or backwards) holds the frame
    const double length = current_->length();
    const int generation = *generation_;
    double from = time_;
    double to = time_ + std::max(step, 0.0);
    bool includeFrom = atStart_;
    atStart_ = false;
    // Each turn handles one stretch up to the clip's end. With length 0.3, time 0.25 and step 0.1,
    // `to` is 0.35: the first turn fires events after 0.25 up to 0.3, then `to` becomes 0.05 and
    // the second fires those from 0 to 0.05.
    for (int loops = 0; loops < kMaxLoopsPerAdvance; ++loops) {
        if (to < length - kTimeEpsilon || length <= 0) {
            FireEvents(from, to, includeFrom);
            if (generation != *generation_) return;
            time_ = to;
            break;
        }
        FireEvents(from, length, includeFrom);
        if (generation != *generation_) return;
        if (!current_->loop) {
            time_ = length;
            finished_ = true;
            break;
        }
        // Wrap: the clip's start is due again.
        to -= length;
        from = 0;
        includeFrom = true;
        time_ = to;
        // At the limit the rest of the step fires no events; only the position is kept. From 0
        // with length 0.5 and step 5.25, eight wraps leave 1.25, which becomes 0.25.
        if (loops + 1 == kMaxLoopsPerAdvance) time_ = std::fmod(to, length);
    }
    ShowFrame();
}

}  // namespace engine
