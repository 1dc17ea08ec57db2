/*
 * Checks in which frame a waiting routine resumes, by letting a small component log the frame
 * number as its routines pass their waits. A test starts a routine on the host, steps the runtime
 * by a known number of frames and compares the log with the frame of the start. Results are
 * relative to that start because the frame counter keeps running within a test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/world.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// A negated frame number marks a step of the nested routine or of the second wait, so one list
// shows both the order and which step it was.
class Host : public Component {
public:
    std::vector<int> frames;  // frame numbers at which the routine passed a step

    Routine Scaled(float s) {
        co_await WaitForSeconds(s);
        frames.push_back(Time::frameCount);
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime(s);
        frames.push_back(Time::frameCount);
    }
    Routine Steps() {
        frames.push_back(Time::frameCount);  // runs at once, inside StartRoutine
        co_await NextFrame();
        frames.push_back(Time::frameCount);
        co_await Child();
        frames.push_back(Time::frameCount);
    }
    bool open = false;
    Routine Gate() {
        co_await WaitUntil([this] { return open; });
        frames.push_back(Time::frameCount);
        co_await WaitWhile([this] { return open; });
        frames.push_back(-Time::frameCount);
    }
    Routine Child() {
        co_await NextFrame();
        frames.push_back(-Time::frameCount);
    }
};

struct RoutineTest : ::testing::Test {
    Runtime rt;  // 1/60 s frames
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroRealWaitDoesNot) {
    struct Case { float scale; bool real; int expectedFrame; };
    // 0.5 s at 60 fps is frame 30 after a start in frame 0.
    for (Case c : {Case{1, false, 30}, Case{1, true, 30}, Case{0, true, 30}, Case{0, false, -1}, Case{0.5f, false, 60}}) {
        host->frames.clear();
        Time::timeScale = c.scale;
        int start = Time::frameCount;
        host->StartRoutine(c.real ? host->Real(0.5f) : host->Scaled(0.5f));
        // 90 frames outlast the slowest case: at scale 0.5 a frame adds 1/120 s, so 0.5 s takes 60
        // of them.
        rt.Run(90);
        if (c.expectedFrame < 0) {
            EXPECT_TRUE(host->frames.empty());
            // This routine is still waiting. Left alone it would resume in the next case, once the
            // scale is 0.5, and add a second entry.
            host->StopAllRoutines();
        } else {
            ASSERT_EQ(host->frames.size(), 1u) << c.scale << " " << c.real;
            EXPECT_EQ(host->frames[0] - start, c.expectedFrame) << c.scale << " " << c.real;
        }
    }
}

TEST_F(RoutineTest, RunsAtOnceThenFrameByFrameAndNests) {
    rt.Step();
    int f = Time::frameCount;
    host->StartRoutine(host->Steps());
    EXPECT_EQ(host->frames, std::vector<int>{f});
    // The child's step and the parent's next one share frame f + 2: the parent goes on in the
    // frame its child ends.
    rt.Run(3);
    EXPECT_EQ(host->frames, (std::vector<int>{f, f + 1, -(f + 2), f + 2}));
}

TEST_F(RoutineTest, ConditionWaitsCheckFromTheNextFrame) {
    host->open = true;  // already true: still waits one frame
    int f = Time::frameCount;
    host->StartRoutine(host->Gate());
    EXPECT_TRUE(host->frames.empty());
    rt.Step();
    EXPECT_EQ(host->frames, std::vector<int>{f + 1});
    rt.Run(3);
    EXPECT_EQ(host->frames.size(), 1u);
    host->open = false;
    rt.Step();
    // One frame for the first step, three held back by WaitWhile, and the fifth sees open false.
    EXPECT_EQ(host->frames, (std::vector<int>{f + 1, -(f + 5)}));
}

TEST_F(RoutineTest, StoppedByHandleByOwnerAndByDeactivation) {
    RoutineHandle h = host->StartRoutine(host->Scaled(0.1f));
    host->StopRoutine(h);
    host->StartRoutine(host->Scaled(0.1f));
    host->gameObject().SetActive(false);
    // 0.1 s is 6 frames, so 20 would show a routine that had survived.
    rt.Run(20);
    EXPECT_TRUE(host->frames.empty());
    EXPECT_EQ(host->StartRoutine(host->Scaled(0.1f)).id, 0u) << "inactive objects can't start routines";
    host->gameObject().SetActive(true);
    host->StartRoutine(host->Scaled(0.1f));
    Destroy(&host->gameObject());
    rt.Run(20);
    EXPECT_EQ(rt.world().routines().count(), 0u);
}

}  // namespace
