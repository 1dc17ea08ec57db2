// The actor base: step lengths and their first frames, inherited lengths, restarts, real time,
// and the movement operations, driven by a small actor whose steps each case writes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cutscene_world.h"
#include "cutscenes/actors/actor.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// An actor whose step table a case fills.
class ScriptedActor : public Actor {
  public:
    std::map<std::string, std::function<void(ScriptedActor&)>> steps;
    std::vector<std::string> seen;  // the step of every frame that ran one
    // Runs once for each frame of a step, so a case's function sets the length and moves the actor
    // anew every frame. A name missing from the table is still recorded in seen but does nothing,
    // which is how the cases get an unknown step.
    void Act() override {
        seen.push_back(GetCurrent());
        if (auto it = steps.find(GetCurrent()); it != steps.end()) it->second(*this);
    }
};

struct ActorSteps : ::testing::Test {
    CutsceneWorld w;

    // The list and the pause are filled in before the actor's first frame. The returned reference
    // is good only while the game object lives, so cases that destroy it must not use it
    // afterwards.
    ScriptedActor& Make(std::vector<std::string> list, float pause = 0, bool sprite = true) {
        engine::GameObject* go = engine::GameObject::Create("Actor");
        if (sprite) go->AddComponent<engine::SpriteRenderer>();
        auto* a = go->AddComponent<ScriptedActor>();
        a->actionList = std::move(list);
        a->initalPause = pause;
        return *a;
    }
    Vector3 Pos(const Actor& a) { return a.transform().position(); }
    // Frames in which the actor ran `step`.
    static int Frames(const ScriptedActor& a, const std::string& step) {
        int n = 0;
        for (const auto& s : a.seen) n += s == step;
        return n;
    }
};

TEST_F(ActorSteps, AJumpInPlaceRisesToItsApexHalfWayInHundredthStepsAndLandsWhereItStarted) {
    ScriptedActor& a = Make({"Hop"});
    std::vector<float> heights;
    a.steps["Hop"] = [&](ScriptedActor& s) {
        s.Hold(0.3f);
        s.Jump({0, 0}, 0.25f);
        heights.push_back(s.transform().position().y);
    };
    // The hop needs 18 frames for 0.3 s and one uncounted first frame, so 30 leave room to see the
    // actor stop.
    w.rt.Run(30);
    ASSERT_FALSE(heights.empty());
    EXPECT_FALSE(a.enabled()) << "the actor stops after its last step";
    // Half way (0.15 s, the 10th counted frame) the arc is at its top.
    ASSERT_GT(heights.size(), 10u);
    // Entry 0 is the uncounted first frame, so entry 9 is 9/60 = 0.15 s into the hop, half of its
    // 0.3 s.
    EXPECT_NEAR(heights[9], 0.25f, 0.002f);
    EXPECT_NEAR(heights.back(), 0, 1e-5f);
    EXPECT_NEAR(Pos(a).x, 0, 1e-6f);
    for (float h : heights) {
        // Every height is the arc at a whole hundredth.
        bool onStep = false;
        // Tries all 101 arc positions from 0 to 1. A frame's raw share, such as 1/18 = 0.056, is
        // not a whole hundredth, so smooth motion would miss them.
        for (int k = 0; k <= 100 && !onStep; ++k) {
            const float p = k / 100.0f;
            onStep = std::fabs(Actor::ArcPercent(p) * 0.25f - h) < 1e-5f;
        }
        EXPECT_TRUE(onStep) << h;
    }
}

TEST_F(ActorSteps, MovementsEndWhereTheirStepSays) {
    struct Row {
        const char* what;
        std::function<void(ScriptedActor&)> step;
        Vector2 end;
    } rows[] = {
        {"a jump played to half its arc ends at the apex, having moved its whole offset",
         [](ScriptedActor& s) {
             // The last argument is the share of the arc to play. At 0.5 the jump stops at its
             // top, 1.5 up, yet still covers the full -1.5 sideways.
             s.Hold(0.5f);
             s.Jump({-1.5f, 0}, 1.5f, 0, 0.5f);
         },
         {-1.5f, 1.5f}},
        {"a relative move goes exactly its offset",
         [](ScriptedActor& s) {
             s.Hold(1.75f);
             s.MoveTo({2, 0}, true);
         },
         {2, 0}},
        {"an absolute move goes to its end",
         [](ScriptedActor& s) {
             s.Hold(0.5f);
             s.MoveTo({-1, 3}, false);
         },
         {-1, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedActor& a = Make({"Step"});
        a.transform().SetPosition({0, 0, 0});
        float maxDrift = 0;
        a.steps["Step"] = [&](ScriptedActor& s) {
            row.step(s);
            // Drift is measured only where the path should stay at height 0; the other rows rise
            // on purpose, and for them maxDrift stays 0.
            if (row.end.y == 0)
                maxDrift = std::max(maxDrift, std::fabs(s.transform().position().y));
        };
        // The longest row holds 1.75 s, which is 105 frames and the first one, so 130 see every
        // row to its end.
        w.rt.Run(130);
        EXPECT_FLOAT_EQ(Pos(a).x, row.end.x);
        EXPECT_FLOAT_EQ(Pos(a).y, row.end.y);
        EXPECT_EQ(maxDrift, 0) << "a straight move leaves its line";
        // The step function refers to locals of this pass, so the actor is destroyed and a frame
        // run before they go out of scope.
        engine::Destroy(&a.gameObject());
        w.rt.Run(1);
    }
}

TEST_F(ActorSteps, StepLengthsFirstFramesAndInheritedLengths) {
    // 0.5 s, a one-frame flip, an unknown name (keeps -1: one frame), a step that sets no length
    // after a 0.25 s one.
    ScriptedActor& a = Make({"Mystery", "Pause", "FlipX", "Unknown", "Short", "Clip"});
    a.steps["Pause"] = [](ScriptedActor& s) { s.Hold(0.5f); };
    a.steps["FlipX"] = [](ScriptedActor& s) {
        s.OneFrame();
        s.FlipX();
    };
    a.steps["Short"] = [](ScriptedActor& s) { s.Hold(0.25f); };
    a.steps["Clip"] = [](ScriptedActor&) {};
    w.rt.Run(120);
    EXPECT_EQ(Frames(a, "Mystery"), 1) << "a first step of unknown name lasts one frame";
    EXPECT_EQ(Frames(a, "Pause"), 31) << "0.5 s plus the uncounted first frame";
    EXPECT_EQ(Frames(a, "FlipX"), 1);
    EXPECT_EQ(Frames(a, "Unknown"), 1) << "an unknown step keeps the one-frame length before it";
    EXPECT_EQ(Frames(a, "Clip"), Frames(a, "Short")) << "a step without a length inherits it";
    // The flip toggles, so a second frame of FlipX would have turned the sprite back to false.
    EXPECT_TRUE(a.GetComponent<engine::SpriteRenderer>()->flipX) << "flipped once";
}

TEST_F(ActorSteps, RepeatRestartsTheListFromWhereTheActorStands) {
    ScriptedActor& a = Make({"Walk", "Repeat"});
    std::vector<Vector2> starts;
    a.steps["Walk"] = [&](ScriptedActor& s) {
        // Noted before MoveTo runs and only as the step begins, so there is one entry per round:
        // where the actor stood when the list started over.
        if (s.firstFrame || s.timer == 0) starts.push_back(s.actionStartPos);
        s.Hold(0.25f);
        s.MoveTo({1, 0}, true);
    };
    a.steps["Repeat"] = [](ScriptedActor& s) { s.Restart(); };
    // A round is taken as 17 frames: 15 for 0.25 s, the uncounted first one, and one for Repeat.
    // Three rounds and 2 frames give at least the three starts read below.
    w.rt.Run(3 * 17 + 2);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_FLOAT_EQ(starts[1].x, 1);
    EXPECT_FLOAT_EQ(starts[2].x, 2);
    EXPECT_TRUE(a.enabled()) << "a repeating actor never stops";
    EXPECT_EQ(Frames(a, "Repeat"), static_cast<int>(starts.size()) - 1)
        << "each restart takes its one frame and begins the list again";
}

TEST_F(ActorSteps, TheInitialPauseAndTheStepsRunOnRealTimeWhileTheGameStandsStill) {
    ScriptedActor& a = Make({"Walk"}, 1);
    a.steps["Walk"] = [](ScriptedActor& s) {
        s.Hold(0.5f);
        s.MoveTo({1, 0}, true);
    };
    engine::Time::timeScale = 0;
    // One frame short of the 1 s pause at 60 frames a second. The next 40 cover the rest of it and
    // the 31 frames of the walk.
    w.rt.Run(59);
    EXPECT_TRUE(a.seen.empty()) << "still in its 1 s pause";
    w.rt.Run(40);
    // timeScale is static and would stay at 0 for the cases that run after this one in the same
    // process.
    engine::Time::timeScale = 1;
    EXPECT_FALSE(a.enabled());
    EXPECT_FLOAT_EQ(Pos(a).x, 1);
}

TEST_F(ActorSteps, DegenerateMovesLeaveTheObjectWhereItIs) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    // The target stands exactly where each actor is put, so the last row has no direction to move
    // in.
    target->transform().SetPosition({0.5f, 0.5f, 0});
    struct Row {
        const char* what;
        std::function<void(ScriptedActor&)> step;
    } rows[] = {
        {"a move of no length",
         [](ScriptedActor& s) {
             s.Hold(0);
             s.MoveTo({2, 0}, true);
         }},
        {"a move of one frame",
         [](ScriptedActor& s) {
             s.OneFrame();
             s.MoveTo({2, 0}, false);
         }},
        {"a jump of no length",
         [](ScriptedActor& s) {
             s.Hold(0);
             s.Jump({1, 1}, 1);
         }},
        {"a jump played to none of its arc",
         [](ScriptedActor& s) {
             s.Hold(0.5f);
             s.Jump({1, 1}, 1, 0, 0);
         }},
        {"a pendulum of no swings",
         [](ScriptedActor& s) {
             s.Hold(0.5f);
             s.CircularMovement(0, 30, {0, 2}, 0);
         }},
        {"a pendulum of no length",
         [](ScriptedActor& s) {
             s.Hold(0);
             s.CircularMovement(2, 30, {0, 2}, 0);
         }},
        {"a move towards where it already is",
         [target](ScriptedActor& s) {
             s.Hold(0.5f);
             s.MoveTowards(&target->transform(), 3);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedActor& a = Make({"Step"});
        a.transform().SetPosition({0.5f, 0.5f, 0});
        a.steps["Step"] = row.step;
        w.rt.Run(40);
        // Compared exactly, not within a tolerance: nothing may move at all, and a NaN from
        // dividing by a zero length or distance would fail here too, as it equals nothing.
        EXPECT_EQ(Pos(a).x, 0.5f);
        EXPECT_EQ(Pos(a).y, 0.5f);
        engine::Destroy(&a.gameObject());
        w.rt.Run(1);
    }
}

TEST_F(ActorSteps, AnActorWithoutSpriteOrAnimationPlayerSaysSoOnceAndGoesOn) {
    // Both operations appear twice in the list, so a message count of 1 shows that the second miss
    // stays silent. The actor is made without a sprite renderer and is never given an animation
    // player.
    ScriptedActor& a = Make({"FlipX", "Clip", "FlipX", "Clip", "Walk"}, 0, false);
    a.steps["FlipX"] = [](ScriptedActor& s) {
        s.OneFrame();
        s.FlipX();
    };
    a.steps["Clip"] = [](ScriptedActor& s) {
        s.OneFrame();
        s.PlayAnimation(nullptr, 1);
    };
    a.steps["Walk"] = [](ScriptedActor& s) {
        s.Hold(0.1f);
        s.MoveTo({1, 0}, true);
    };
    // Four one-frame steps and about 7 frames of walking fit into 20, so the walk is over when the
    // position is read.
    w.rt.Run(20);
    int sprite = 0, player = 0;
    for (const auto& line : w.log.lines()) {
        sprite += line.text.find("has no sprite renderer") != std::string::npos;
        player += line.text.find("has no sprite animation player") != std::string::npos;
    }
    EXPECT_EQ(sprite, 1);
    EXPECT_EQ(player, 1);
    EXPECT_FLOAT_EQ(Pos(a).x, 1) << "the steps after it still ran";
}

}  // namespace
