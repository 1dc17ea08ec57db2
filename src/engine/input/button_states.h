#pragma once
// Held / went down / went up for a fixed set of buttons. A press and release within one frame
// shows as both edges with the button not held, so a tap shorter than a frame is never lost.
#include <bitset>
#include <cstddef>

namespace engine {

template <size_t N>
class ButtonStates {
  public:
    static constexpr size_t kCount = N;

    // Clears the edges; held buttons stay held.
    void BeginFrame() {
        down_.reset();
        up_.reset();
    }
    void Set(size_t i, bool pressed) {
        if (i >= N || held_[i] == pressed) return;
        held_[i] = pressed;
        (pressed ? down_ : up_)[i] = true;
    }
    // Without an edge: the state a device already had when it appeared.
    void SetQuietly(size_t i, bool pressed) {
        if (i < N) held_[i] = pressed;
    }
    void ReleaseAll() {
        for (size_t i = 0; i < N; ++i) Set(i, false);
    }

    bool Held(size_t i) const { return i < N && held_[i]; }
    bool WentDown(size_t i) const { return i < N && down_[i]; }
    bool WentUp(size_t i) const { return i < N && up_[i]; }
    bool AnyWentDown() const { return down_.any(); }
    bool AnyEdge() const { return down_.any() || up_.any(); }

  private:
    std::bitset<N> held_, down_, up_;
};

}  // namespace engine
