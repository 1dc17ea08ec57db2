/*
 * Keeps the time of the next frame in next_; DelayAt moves it on and Wait sleeps until it.
 */
#include "engine/platform/frame_limiter.h"

#include <thread>

namespace engine {

void FrameLimiter::SetTargetFrameRate(int framesPerSecond) {
    rate_ = framesPerSecond > 0 ? framesPerSecond : 0;
    period_ = rate_ > 0 ? std::chrono::duration_cast<Clock::duration>(
                              std::chrono::nanoseconds(1'000'000'000LL / rate_))
                        : Clock::duration::zero();
    // The next DelayAt call starts a new schedule at the new rate.
    started_ = false;
}

FrameLimiter::Clock::duration FrameLimiter::DelayAt(Clock::time_point now) {
    if (rate_ <= 0) return Clock::duration::zero();
    if (!started_) {
        started_ = true;
        next_ = now + period_;
        return Clock::duration::zero();
    }
    if (now >= next_) {
        // With a 10 ms period and next_ at 20, a frame ending at 23 moves next_ to 30 and keeps
        // the rhythm; one ending at 35 is 15 late, so next_ becomes 45.
        next_ = now - next_ > period_ ? now + period_ : next_ + period_;
        return Clock::duration::zero();
    }
    Clock::duration delay = next_ - now;
    next_ += period_;
    return delay;
}

void FrameLimiter::Wait() {
    Clock::duration delay = DelayAt(Clock::now());
    if (delay > Clock::duration::zero()) std::this_thread::sleep_for(delay);
}

}  // namespace engine
