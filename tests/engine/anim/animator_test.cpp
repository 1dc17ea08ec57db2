/*
 * Plays sprite clips on one object frame by frame and checks the time, the shown sprite and the
 * events that result. An event names its operation as text; the type registry maps that name to a
 * Listener method, which appends a line to a log that the tests compare. Clips are built in memory
 * by MakeClip, and events are added before Play. Steps last 1/60 s, so expected times are counted
 * in frames. The last tests cover the clip file format and its errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/platform/log.h"
#include "engine/render/placeholder.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Receives animation events; records the frame they arrived in.
class Listener : public Component {
  public:
    std::vector<std::string> heard;
    // The frame number comes after " @", so a test that only cares about the order can cut it off
    // there.
    void Step(int n) {
        heard.push_back("Step " + std::to_string(n) + " @" + std::to_string(Time::frameCount));
    }
    void Say(const std::string& s) { heard.push_back("Say " + s); }
    // std::to_string writes six decimals, so 0.5 is logged as "Volume 0.500000".
    void Volume(float v) { heard.push_back("Volume " + std::to_string(v)); }
    void Ping() { heard.push_back("Ping @" + std::to_string(Time::frameCount)); }
    // Starts another clip from inside an event, while the animator is still working through the
    // events of the old one.
    void SwitchClip() {
        heard.push_back("SwitchClip");
        GetComponent<Animator>()->Play("other");
    }
};

// The clip lasts frames / fps seconds: 10 frames at 10 fps make 1 s. Its sprites are named after
// it, "walk 0", "walk 1" and so on, and it has no events yet.
std::shared_ptr<AnimationClip> MakeClip(std::string name, int frames, float fps, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->frameRate = fps;
    c->loop = loop;
    for (int i = 0; i < frames; ++i)
        c->frames.push_back(MakePlaceholderSprite(c->name + " " + std::to_string(i)));
    return c;
}

class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        RegisterAnimTypes();
        // Clip events reach the listener by these names, so an operation left out here would count
        // as having no receiver.
        TypeRegistry::Get()
            .Register<Listener>("Listener")
            .Op("Step", &Listener::Step)
            .Op("Say", &Listener::Say)
            .Op("Volume", &Listener::Volume)
            .Op("Ping", &Listener::Ping)
            .Op("SwitchClip", &Listener::SwitchClip);
        go = GameObject::Create("hero");
        sr = go->AddComponent<SpriteRenderer>();
        listener = go->AddComponent<Listener>();
        anim = go->AddComponent<Animator>();
    }

    // Members are built before the constructor body runs, so the runtime exists by the time the
    // body creates objects. The pointers below are plain references that the fixture doesn't
    // delete.
    Runtime rt;
    GameObject* go = nullptr;
    SpriteRenderer* sr = nullptr;
    Listener* listener = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, EventAtFrameThreeOfTenFpsFiresOnceAtPointThreeSeconds) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        // The listener is shared by both passes, so the first pass's event must not be counted in
        // the second.
        listener->heard.clear();
        auto clip = MakeClip("walk", 10, 10, true);
        clip->events.push_back({3 / 10.0f, "Ping", {}});
        anim->unscaledTime = unscaled;
        anim->Play(clip);
        const int start = Time::frameCount;
        rt.Run(60);  // one second at 60 fps: the clip plays once
        ASSERT_EQ(listener->heard.size(), 1u);
        // 0.3 s at 60 fps is 18 frames. The match is exact, so a rounding error that moved the
        // event by one frame would fail. The next one would be due at 1.3 s, after the run ends.
        EXPECT_EQ(listener->heard[0], "Ping @" + std::to_string(start + 18));
    }
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTimeIsStopped) {
    auto clip = MakeClip("ganbare", 10, 10, false);
    clip->events.push_back({0.3f, "Ping", {}});
    anim->Play(clip);
    Time::timeScale = 0;
    rt.Run(30);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(anim->time(), 0);
    // The clock is switched while the clip plays, without a new Play. The event comes 18 frames
    // after the switch, so the 30 stopped frames are not caught up.
    anim->unscaledTime = true;
    const int start = Time::frameCount;
    rt.Run(30);
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], "Ping @" + std::to_string(start + 18));
}

TEST_F(AnimatorTest, EventsPassArgumentsAndRepeatEachLoop) {
    auto clip = MakeClip("idle", 4, 8, true);  // half a second per loop
    clip->events.push_back({0, "Step", 1});
    clip->events.push_back({0.25f, "Say", std::string("hi")});
    clip->events.push_back({0.25f, "Volume", 0.5f});
    anim->Play(clip);
    // The events fall due at 0, 0.25, 0.25, 0.5, 0.75 and 0.75 s, the last two on the final frame.
    // An event at time 0 fires at the start and again on each loop, and events with equal times
    // keep their order in the list.
    rt.Run(45);  // 0.75 s
    std::vector<std::string> names;
    // Entries without " @" stay whole: find gives npos, and substr then takes the full string.
    for (auto& h : listener->heard) names.push_back(h.substr(0, h.find(" @")));
    EXPECT_EQ(names, (std::vector<std::string>{"Step 1", "Say hi", "Volume 0.500000", "Step 1",
                                               "Say hi", "Volume 0.500000"}));
}

TEST_F(AnimatorTest, FramesDriveTheSpriteRenderer) {
    auto clip = MakeClip("run", 4, 10, false);
    anim->Play(clip);
    // Play shows the first sprite at once, before any frame has run.
    EXPECT_EQ(sr->sprite, clip->frames[0]);
    rt.Run(6);  // 0.1 s
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_EQ(sr->sprite, clip->frames[1]);
    // That makes 66 frames, or 1.1 s, for a clip of 0.4 s. Without looping it holds its last
    // sprite, and the normalized time stops at 1 instead of going on to 2.75.
    rt.Run(60);
    EXPECT_EQ(sr->sprite, clip->frames[3]);
    EXPECT_TRUE(anim->IsFinished());
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1);
}

TEST_F(AnimatorTest, SpeedPauseStopAndPlayUnlessPlaying) {
    auto clip = MakeClip("walk", 10, 10, true);
    anim->AddClip(clip);
    anim->AddClip(MakeClip("other", 2, 10, true));
    anim->Play("walk", 2);
    rt.Run(15);  // 0.25 s at double speed
    EXPECT_NEAR(anim->time(), 0.5f, 1e-4f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4f);

    // Speed 0 and Pause both hold the time, and both still count as playing. Only Pause sets
    // isPaused.
    anim->speed = 0;  // holds
    rt.Run(10);
    EXPECT_NEAR(anim->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying());

    anim->speed = 1;
    anim->Pause();
    rt.Run(10);
    EXPECT_NEAR(anim->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_TRUE(anim->isPaused());
    anim->Resume();
    rt.Run(6);
    EXPECT_NEAR(anim->time(), 0.6f, 1e-4f);

    anim->PlayUnlessPlaying("walk");  // already playing: nothing changes
    EXPECT_NEAR(anim->time(), 0.6f, 1e-4f);
    anim->Play("walk");  // restarts
    EXPECT_EQ(anim->time(), 0);
    // 0.75 of a 1 s clip is 0.75 s, which at 10 fps is 7.5 and rounds down to frame 7. The sprite
    // follows without a step.
    anim->SetNormalizedTime(0.75f);
    EXPECT_EQ(anim->currentFrame(), 7);
    EXPECT_EQ(sr->sprite, clip->frames[7]);

    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    // After Stop nothing is playing, so this call does start the clip, unlike the one above.
    anim->PlayUnlessPlaying("walk");
    EXPECT_TRUE(anim->IsPlaying("walk"));
    EXPECT_FALSE(anim->IsPlaying("other"));
}

TEST_F(AnimatorTest, MissingClipCountsAsNotPlaying) {
    LogCapture log;
    anim->Play("nowhere");
    anim->Play("nowhere");
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->currentClip(), nullptr);
    // Two failed plays give one message, so a call repeated every frame doesn't flood the log.
    EXPECT_EQ(log.CountEqual("Animator on \"hero\": no clip named \"nowhere\""), 1);
    anim->Play(std::make_shared<AnimationClip>());  // a clip without frames
    EXPECT_FALSE(anim->IsPlaying());
    // The typed null selects the overload that takes a clip rather than a name.
    anim->Play(std::shared_ptr<AnimationClip>());
    EXPECT_FALSE(anim->IsPlaying());
    // There is no clip to advance here; the steps only have to get through without crashing.
    rt.Run(3);
}

TEST_F(AnimatorTest, EventThatSwitchesClipStopsTheOldClipsEvents) {
    auto clip = MakeClip("walk", 4, 10, true);
    // Both events fall due on the same frame, the sixth. The first replaces the clip, so the
    // second must be dropped although its time has come.
    clip->events.push_back({0.1f, "SwitchClip", {}});
    clip->events.push_back({0.1f, "Ping", {}});
    anim->AddClip(clip);
    anim->AddClip(MakeClip("other", 2, 10, true));
    anim->Play(clip);
    rt.Run(10);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"SwitchClip"}));
    EXPECT_EQ(anim->currentClip()->name, "other");
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedOnce) {
    auto clip = MakeClip("walk", 2, 10, true);
    clip->events.push_back({0, "Nobody", {}});
    LogCapture log;
    anim->Play(clip);
    // The clip lasts 0.2 s, so in half a second the event falls due at 0, 0.2 and 0.4 s, yet it is
    // reported once.
    rt.Run(30);
    EXPECT_EQ(
        log.CountEqual("Animation event \"Nobody\" of clip \"walk\" has no receiver on \"hero\""),
        1);
}

TEST_F(AnimatorTest, PlaysTheFirstClipByItselfAndRunsFromScenes) {
    // An event in a file gives a frame number, which the parser turns into a time: frame 1 at 4
    // fps is 0.25 s. Three frames at that rate last 0.75 s.
    const char* clipText = R"({ "sheet": "sprites/engine/tiles", "frameRate": 4, "loop": false,
        "frames": ["tile 0", "tile 1", "tile 2"],
        "events": [ { "frame": 1, "operation": "Step", "int": 7 } ] })";
    std::string error;
    auto clip = AnimationClip::Parse(clipText, "anim/engine/blink", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "blink");
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    EXPECT_FLOAT_EQ(clip->events[0].time, 0.25f);
    EXPECT_EQ(clip->frames[2]->name(), "tile 2");

    GameObject* g = GameObject::Create("torch");
    g->AddComponent<SpriteRenderer>();
    auto* l = g->AddComponent<Listener>();
    auto* a = g->AddComponent<Animator>();
    // Nothing calls Play on this animator; it has to start the first clip in its list by itself.
    a->clips.push_back(clip);
    rt.Run(50);  // 0.83 s
    EXPECT_EQ(a->currentClip(), clip);
    EXPECT_TRUE(a->IsFinished());
    ASSERT_EQ(l->heard.size(), 1u);
    EXPECT_TRUE(l->heard[0].starts_with("Step 7"));
}

TEST(AnimationClipFile, BadClipsGiveOneErrorNamingTheFault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The messages are compared in full. The fourth row also asks for frame 1 of a one-frame clip,
    // yet the missing operation is what gets reported.
    const Case cases[] = {
        {"{", "not a valid JSON object"},
        {R"({"frames": []})", "\"frames\" must list at least one sprite"},
        {R"({"frames": ["a"], "frameRate": 0})", "\"frameRate\" must be a positive number"},
        {R"({"frames": ["a"], "events": [{"frame": 1}]})", "event 0: needs an \"operation\""},
        {R"({"frames": ["a"], "events": [{"frame": 5, "operation": "X"}]})",
         "event 0: \"frame\" must be a frame number of the clip"},
        {R"({"frames": ["a"], "events": [{"frame": 0, "operation": "X", "int": 1, "string": "s"}]})",
         "event 0: give at most one of \"int\", \"float\" and \"string\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AnimationClip::Parse(c.text, "clip", error), nullptr) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AnimationClipFile, MissingFileGivesAnEmptyClipAndOneError) {
    Runtime rt;
    RegisterAnimTypes();
    LogCapture log;
    auto clip = Resources::Load<AnimationClip>("anim/engine/nowhere");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->empty());
    EXPECT_EQ(clip->name, "nowhere");
    // The path with its extension leads to the same cached clip, so the second load adds no second
    // error.
    EXPECT_EQ(Resources::Load<AnimationClip>("anim/engine/nowhere.json"), clip);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(
        log.lines()[0].text.starts_with("Animation clip anim/engine/nowhere.json: cannot open"));
}

}  // namespace
}  // namespace engine
