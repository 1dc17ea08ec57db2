// The tutorial scenes' timed effects: which clock each one runs on, and the white-out's start.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "text/tutorial/tutorial_effects.h"
#include "text_world.h"

namespace {

// Steps a small world at a fixed 0.05 s per frame and reads sprite alpha and position to tell
// whether an effect follows game time or real time. Make starts the game and loads one object with
// the effect on it, Run advances it, and the time scale, which the tests share, is put back in
// TearDown.
constexpr float kFrame = 0.05f;

struct Effects : ::testing::Test, TextWorld {
    void TearDown() override { engine::Time::timeScale = 1; }
    engine::GameObject* Make(const std::string& component, const std::string& fields) {
        auto roots = StartIn("English", R"({"name": "fx", "components": [
            {"type": "SpriteRenderer"}, {"type": ")" + component + R"(", "fields": {)" + fields +
                                            "}}]}");
        rt.Step(kFrame);  // the game manager starts on time scale 1
        return roots.empty() ? nullptr : roots.back();
    }
    void Run(float seconds) {
        // The margin absorbs rounding in the summed float steps, so that Run(0.2f) takes four
        // frames and not a fifth.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) rt.Step(kFrame);
    }
    static float Alpha(engine::GameObject* go) {
        return go->GetComponent<engine::SpriteRenderer>()->color.a;
    }
};

TEST_F(Effects, TheWhiteOutWaitsForItsPauseAndWithUseTriggerForTheHero) {
    for (bool useTrigger : {false, true}) {
        engine::GameObject* go =
            Make("TutorialWhiteOut", std::string(R"("useTrigger": )") + (useTrigger ? "true" : "false"));
        ASSERT_TRUE(go);
        // With the frame Make has stepped, this comes to 1.45 s, just short of the pause's end.
        Run(1.4f);
        EXPECT_FLOAT_EQ(Alpha(go), 0);
        Run(1.6f);  // 1.5 s of pause, then 1.5 of the 3 s fade without a trigger
        auto* white = go->GetComponent<TutorialWhiteOut>();
        if (useTrigger) {
            EXPECT_FLOAT_EQ(Alpha(go), 0);
            white->triggered = true;
            Run(1.5f);
        }
        EXPECT_NEAR(Alpha(go), 0.5f, 0.05f) << useTrigger;
        engine::Destroy(go);
    }
}

TEST_F(Effects, BlackInRunsOnRealTimeAndTheOthersStopWithTime) {
    engine::GameObject* black = Make("BlackIn", "");
    auto* ship = black->AddComponent<TutorialPirateShip>();
    ship->speed = 2;
    // ColorOverTime gets an object of its own, because fx is destroyed by BlackIn before the
    // colour is checked.
    engine::GameObject* colour = rt.world().CreateObject("colour");
    colour->AddComponent<engine::SpriteRenderer>();
    auto* cot = colour->AddComponent<ColorOverTime>();
    cot->startColor = engine::Color::white();
    cot->endColor = engine::Color::clear();
    cot->totalTime = 0.5f;
    rt.Step(kFrame);
    engine::Time::timeScale = 0;
    // A Ref turns false once its object is destroyed, where the raw pointer would dangle.
    const engine::Ref<engine::GameObject> blackRef = black;
    const float x = black->transform().position().x;
    EXPECT_FLOAT_EQ(Alpha(black), 1);
    Run(0.2f);
    EXPECT_FLOAT_EQ(black->transform().position().x, x);  // the ship holds still
    Run(0.3f);
    EXPECT_FALSE(blackRef);  // black, faded and gone while paused
    EXPECT_FLOAT_EQ(Alpha(colour), 1 - 0.1f);  // one game frame before the pause
    engine::Time::timeScale = 1;
    // 0.45 s of the fade is left, so one second carries it past the end, where the component
    // switches itself off.
    Run(1);
    EXPECT_FLOAT_EQ(Alpha(colour), 0);
    EXPECT_FALSE(cot->enabled());
}

}  // namespace
