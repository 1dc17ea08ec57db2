/*
 * Feeds scripted finger events into TouchTracker while a Frame is alive, then checks phases and
 * positions through touches() once that scope has closed.
 */
#include <gtest/gtest.h>

#include "engine/input/touch_tracker.h"

using namespace engine;

namespace {

// The braces around a Frame mark one frame: it begins on construction and ends on destruction, so
// no test can leave one open.
struct Frame {
    TouchTracker& t;
    explicit Frame(TouchTracker& tracker) : t(tracker) { t.BeginFrame(); }
    ~Frame() { t.EndFrame(); }
};

// An id shows one phase change per frame: Down and Move merge into Began at (2, 2), the Up shows
// in the second frame, and the second Down in the third.
TEST(TouchTracker, AFingerDownAndUpWithinAFrameStillBeginsAndEnds) {
    TouchTracker t;
    {
        Frame f(t);
        t.Down(0, {1, 1});
        t.Move(0, {2, 2});
        t.Up(0, {3, 3});
        t.Down(0, {7, 7});  // the same id again: waits for its own frame
    }
    ASSERT_EQ(t.touches().size(), 1u);
    EXPECT_EQ(t.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(t.touches()[0].position, Vector2(2, 2));
    { Frame f(t); }
    ASSERT_EQ(t.touches().size(), 1u);
    EXPECT_EQ(t.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(t.touches()[0].position, Vector2(3, 3));
    // The waiting Down keeps id 0 in use although its touch shows Ended.
    EXPECT_TRUE(t.InUse(0));
    { Frame f(t); }
    ASSERT_EQ(t.touches().size(), 1u);
    EXPECT_EQ(t.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(t.touches()[0].position, Vector2(7, 7));
}

TEST(TouchTracker, CancelAllEndsEveryTouchAndForgetsWaitingEvents) {
    TouchTracker t;
    {
        Frame f(t);
        t.Down(0, {1, 1});
        t.Down(1, {2, 2});
    }
    {
        Frame f(t);
        t.Up(1);
        t.Down(1, {5, 5});  // waits for the next frame
        t.CancelAll();
    }
    ASSERT_EQ(t.touches().size(), 2u);
    EXPECT_EQ(t.touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_EQ(t.touches()[1].phase, TouchPhase::Ended) << "a touch that already ended stays ended";
    { Frame f(t); }
    // Neither the finished touches nor the waiting Down reach this frame.
    EXPECT_TRUE(t.touches().empty());
    EXPECT_FALSE(t.InUse(1));
}

TEST(TouchTracker, EventsForUnknownFingersAreIgnored) {
    TouchTracker t;
    {
        Frame f(t);
        t.Move(4, {1, 1});
        t.Up(4);
        t.Cancel(4);
    }
    EXPECT_TRUE(t.touches().empty());
}

}  // namespace
