#pragma once
// Turns finger events into per-frame touch phases. Each touch changes phase at most once a
// frame: a finger that goes down and up within one frame is reported as began in that frame and
// ended in the next. Untouched fingers report moved (position changed) or stationary.
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
  public:
    // Drops the touches that ended last frame and replays events held back from it.
    void BeginFrame();
    // Settles this frame's phases; touches() is valid from here until the next BeginFrame.
    void EndFrame();

    void Down(int finger, Vector2 position);
    void Move(int finger, Vector2 position);
    void Up(int finger, Vector2 position);
    void Up(int finger);
    void Cancel(int finger);
    // Every finger down is cancelled (focus lost); held-back events are dropped.
    void CancelAll();

    // The id is taken: down now, ending this frame, or waiting to go down.
    bool InUse(int finger) const;
    const std::vector<Touch>& touches() const { return touches_; }

  private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Event {
        Kind kind;
        int finger;
        Vector2 position;
        bool hasPosition;
    };
    struct Record {
        Touch touch;
        Vector2 previous;
        bool changedPhase = false;  // began, ended or cancelled this frame
    };

    void Apply(const Event& e);
    Record* Find(int finger);
    bool Deferred(int finger) const;

    std::vector<Record> records_;  // in the order the fingers went down
    std::vector<Event> deferred_;
    std::vector<Touch> touches_;
};

}  // namespace engine
