#pragma once
// Paces frames to a target rate when nothing else does (vertical sync off).
#include <chrono>

namespace engine {

class FrameLimiter {
  public:
    using Clock = std::chrono::steady_clock;

    // 0 or less: no limit.
    void SetTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return rate_; }

    // How long to wait at `now`, the end of a frame, so that frames start one period apart.
    // A frame that ran more than a period late starts a new schedule rather than being
    // followed by a burst of short frames.
    Clock::duration DelayAt(Clock::time_point now);

    // Sleeps for DelayAt(now).
    void Wait();

  private:
    int rate_ = 0;
    Clock::duration period_{0};
    Clock::time_point next_{};
    bool started_ = false;
};

}  // namespace engine
