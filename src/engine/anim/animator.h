#pragma once
// Plays sprite clips on the SpriteRenderer of its object. It advances in the frame's animation
// phase, by scaled time or, with unscaledTime, by real time (so it runs while the game is
// paused), and calls each event's operation on every component of the object that has it.
//
// A clip that is missing (unknown name, or a file that could not be read) never counts as
// playing. A non-looping clip stops on its last frame and is then finished, not playing.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/scratch.h"

namespace engine {

class AnimationClip;
class SpriteRenderer;

class Animator : public Component {
  public:
    Animator() = default;
    Animator(const Animator& other) = default;
    ~Animator() override;

    std::vector<std::shared_ptr<AnimationClip>> clips;  // addressable by name
    bool playAutomatically = true;                      // the first clip starts by itself
    bool unscaledTime = false;
    float speed = 1;  // 0 holds the current frame

    // Starts the clip from its beginning at `playSpeed`.
    void Play(std::shared_ptr<AnimationClip> clip, float playSpeed = 1);
    void Play(const std::string& clipName, float playSpeed = 1);
    // Play, unless that clip is already playing (then nothing changes).
    void PlayUnlessPlaying(std::shared_ptr<AnimationClip> clip, float playSpeed = 1);
    void PlayUnlessPlaying(const std::string& clipName, float playSpeed = 1);
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    // A clip is set, has frames, and is neither stopped nor finished (a paused one counts).
    bool IsPlaying() const;
    bool IsPlaying(const std::string& clipName) const;
    bool isPaused() const { return paused_; }
    // A non-looping clip reached its end.
    bool IsFinished() const { return finished_; }

    const std::shared_ptr<AnimationClip>& currentClip() const { return current_; }
    std::shared_ptr<AnimationClip> GetClip(const std::string& clipName) const;
    void AddClip(std::shared_ptr<AnimationClip> clip);

    // Seconds into the current clip.
    float time() const { return static_cast<float>(time_); }
    // Jumps without firing the events in between; shows the frame at once.
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float t);
    int currentFrame() const;

    // Moves playback on by `dt` seconds (before `speed`); the animation system calls this.
    void Advance(float dt);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowFrame();
    void FireEvents(double from, double to, bool includeFrom);
    std::shared_ptr<AnimationClip> Find(const std::string& clipName);

    std::shared_ptr<AnimationClip> current_;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool atStart_ = false;  // events at the clip's very start are still due
    // Changes on every Play/Stop, so events can tell they were cut off.
    Scratch<int> generation_;
    Scratch<bool> registered_;
    Scratch<std::set<std::string>> reported_;
};

}  // namespace engine
