/*
 * Finger events all end up in Apply, which either updates that finger's record or parks the event
 * in deferred_ when the record has already changed phase this frame. BeginFrame drops finished
 * records, clears the per-frame marks and replays the parked events; EndFrame then settles the
 * remaining phases and rebuilds touches_. A frame's events belong between those two calls, because
 * the mark that holds a finger to one phase change is reset only in BeginFrame.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

TouchTracker::Record* TouchTracker::Find(int finger) {
    for (Record& r : records_)
        if (r.touch.fingerId == finger) return &r;
    return nullptr;
}

bool TouchTracker::Deferred(int finger) const {
    return std::any_of(deferred_.begin(), deferred_.end(),
                       [&](const Event& e) { return e.finger == finger; });
}

bool TouchTracker::InUse(int finger) const {
    for (const Record& r : records_)
        if (r.touch.fingerId == finger) return true;
    return Deferred(finger);
}

// Finished records must go before the replay: a held-back Down then finds no record and starts a
// new touch, instead of being held back again.
void TouchTracker::BeginFrame() {
    std::erase_if(records_, [](const Record& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Cancelled;
    });
    for (Record& r : records_) {
        r.previous = r.touch.position;
        r.changedPhase = false;
    }
    // Apply may defer again while replaying, so the queue is moved to a local first. Down, up,
    // down, up in one frame plays out as began, ended, began, ended over four frames.
    std::vector<Event> replay;
    replay.swap(deferred_);
    for (const Event& e : replay) Apply(e);
}

void TouchTracker::EndFrame() {
    touches_.clear();
    for (Record& r : records_) {
        Touch& t = r.touch;
        if (!r.changedPhase)
            t.phase = t.position == r.previous ? TouchPhase::Stationary : TouchPhase::Moved;
        // A finger that lands at (10, 10) and slides to (14, 10) in the same frame reports began
        // at (14, 10) with a zero delta.
        t.deltaPosition = t.phase == TouchPhase::Began ? Vector2{} : t.position - r.previous;
        touches_.push_back(t);
    }
}

void TouchTracker::Down(int finger, Vector2 position) {
    Apply({Kind::Down, finger, position, true});
}
void TouchTracker::Move(int finger, Vector2 position) {
    Apply({Kind::Move, finger, position, true});
}
void TouchTracker::Up(int finger, Vector2 position) {
    Apply({Kind::Up, finger, position, true});
}
void TouchTracker::Up(int finger) {
    Apply({Kind::Up, finger, {}, false});
}
void TouchTracker::Cancel(int finger) {
    Apply({Kind::Cancel, finger, {}, false});
}

void TouchTracker::CancelAll() {
    deferred_.clear();
    for (Record& r : records_) {
        // A touch that began this frame is turned straight into cancelled, so its began phase is
        // not reported.
        if (r.changedPhase && r.touch.phase != TouchPhase::Began) continue;  // already ended
        r.touch.phase = TouchPhase::Cancelled;
        r.changedPhase = true;
    }
}

void TouchTracker::Apply(const Event& e) {
    // Keep each finger's events in order: once one waits for the next frame, the rest wait too.
    if (Deferred(e.finger)) {
        deferred_.push_back(e);
        return;
    }
    Record* r = Find(e.finger);
    bool ended = r && r->changedPhase && r->touch.phase != TouchPhase::Began;
    switch (e.kind) {
        case Kind::Down:
            if (ended) {
                deferred_.push_back(e);
            } else if (r) {
                r->touch.position = e.position;  // already down: a repeated down is a move
            } else {
                Record rec;
                rec.touch.fingerId = e.finger;
                rec.touch.phase = TouchPhase::Began;
                rec.touch.position = rec.previous = e.position;
                // Keeps EndFrame from overwriting Began, and makes an Up in this same frame wait
                // for the next one.
                rec.changedPhase = true;
                records_.push_back(rec);
            }
            break;
        case Kind::Move:
            if (ended)
                deferred_.push_back(e);
            else if (r)
                r->touch.position = e.position;
            break;
        case Kind::Up:
        case Kind::Cancel:
            // An Up or Cancel for a finger with no record is ignored, as when CancelAll has
            // already finished it.
            if (!r) break;
            if (r->changedPhase) {
                deferred_.push_back(e);  // began or ended this frame already
                break;
            }
            r->touch.phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
            if (e.hasPosition) r->touch.position = e.position;
            r->changedPhase = true;
            break;
    }
}

}  // namespace engine
