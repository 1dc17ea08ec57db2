/*
 * Plays scripted fingers into a small game world frame by frame and checks what the touch service
 * and the input manager make of them: which finger is followed, which ones are claimed, and
 * whether a caller asking for a touch phase gets a yes. A case loads a script, runs frames, then
 * reads the state; a claim made between frames changes the choice of finger only in the next one.
 * Frames count from 0, so rt.Run(2) ends with frame 1 done. The last two cases do without the
 * fixtures and cover sensor conversion and a second input manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manager/game_manager.h"
#include "core/touch/touch_check.h"
#include "engine/render/sprite_renderer.h"
#include "input_world.h"

namespace {

class TouchFingers : public ::testing::Test, public InputWorld {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the cases need not check that
    // the world came up.
    void SetUp() override { ASSERT_TRUE(StartWithInput()); }
};

// primeFinger is a finger id, blockTouchId a position in the touch list. In frame 5 the list is
// finger 1, then finger 0, so the first free entry gives id 1 at position 0: the lower position
// wins, not the lower id.
TEST_F(TouchFingers, TheFreeFingerWithTheLowerIndexIsPrime) {
    Script("two_fingers.txt");
    rt.Run(2);
    EXPECT_EQ(tm().primeFinger, 0);
    EXPECT_EQ(tm().blockTouchId, 0);
    rt.Run(4);  // frame 5: finger 1 is listed first, the new finger 0 second
    ASSERT_EQ(touch_input::touchCount(), 2);
    EXPECT_EQ(tm().primeFinger, 1);
    EXPECT_EQ(tm().blockTouchId, 0);
}

TEST_F(TouchFingers, EveryFingerClaimedLeavesNoPrimeFinger) {
    Script("two_fingers.txt");
    rt.Run(2);
    tm().SetTouchUsed(0);
    tm().SetTouchUsed(0);  // claiming twice changes nothing
    tm().SetTouchUsed(1);
    EXPECT_EQ(tm().occupiedFingers.size(), 2u);
    // The claims are weighed in this frame, which finds no free finger and sets both the id and
    // the list position to -1. IsTouch then says no although both fingers are still down.
    rt.Step();
    EXPECT_EQ(tm().primeFinger, -1);
    EXPECT_EQ(tm().blockTouchId, -1);
    EXPECT_FALSE(im().IsTouch(TouchPhase::Stationary, false));
    rt.Step();  // finger 0 lifts in frame 3: its claim goes with it, finger 1's stays
    EXPECT_FALSE(tm().FingerUsedCheck(0));
    EXPECT_TRUE(tm().FingerUsedCheck(1));
}

// Ids are reused, so a claim that outlived its touch would make the next finger with that id look
// claimed. Id 0 is claimed in frame 1, cancelled in frame 3 and comes down again in frame 5 as a
// fresh touch.
TEST_F(TouchFingers, ACancelledClaimIsDroppedSoTheReusedIdIsFollowed) {
    Script("cancelled_claim.txt");
    rt.Run(2);
    ASSERT_TRUE(im().IsTouch(TouchPhase::Began, false));
    tm().SetTouchUsed(0);
    rt.Run(2);  // frame 3: cancelled
    EXPECT_FALSE(tm().FingerUsedCheck(0));
    rt.Run(2);  // frame 5: a new finger with id 0
    EXPECT_EQ(tm().primeFinger, 0);
    EXPECT_EQ(tm().blockTouchId, 0);
    EXPECT_TRUE(im().IsTouch(TouchPhase::Began, false));
}

TEST_F(TouchFingers, AClaimOnAFingerThatIsGoneIsDropped) {
    Script("two_fingers.txt");
    rt.Run(2);
    // SetTouchUsed accepts even an id that is not on the screen. The claim stands until the next
    // frame compares the claims with the fingers present.
    tm().SetTouchUsed(7);  // no finger 7 on the screen
    EXPECT_TRUE(tm().FingerUsedCheck(7));
    rt.Step();
    EXPECT_FALSE(tm().FingerUsedCheck(7));
}

TEST_F(TouchFingers, OnlyFreeFingersMakeParticles) {
    Script("two_fingers.txt");
    engine::GameObject* down = engine::GameObject::Create("Down Particle");
    engine::GameObject* up = engine::GameObject::Create("Up Particle");
    tm().fingerDownParticle = down;
    tm().fingerUpParticle = up;
    // Counts objects not yet marked for destruction. The (Clone) suffix keeps the two templates
    // themselves out of the count.
    auto count = [&](const char* name) {
        int n = 0;
        for (engine::GameObject* go : rt.world().objects())
            n += go->name == name && !go->destroyRequested();
        return n;
    };
    rt.Run(2);
    EXPECT_EQ(count("Down Particle(Clone)"), 2);
    tm().SetTouchUsed(0);
    rt.Run(2);  // frame 3: finger 0 lifts, claimed: no particle
    EXPECT_EQ(count("Up Particle(Clone)"), 0);
    EXPECT_FALSE(tm().FingerUsedCheck(0));

    // The claim on finger 0 is gone by now, so it is this component that holds the particle back,
    // and the count stays at the 2 from frame 1.
    engine::GameObject::Create("Marker")->AddComponent<NoTouchFeedback>();
    rt.Run(2);  // frame 5: a free finger goes down in a scene without feedback
    EXPECT_EQ(count("Down Particle(Clone)"), 2);
}

TEST_F(TouchFingers, DebugOverlayFollowsTheFingers) {
    ScriptText(
        "frame 1 touch began 0 10 10\n"
        "frame 1 touch began 1 20 20\n"
        "frame 1 touch began 2 30 30\n"
        "frame 3 touch ended 2\n");
    tm().debug = true;
    rt.Run(2);
    tm().SetTouchUsed(1);
    rt.Step();
    ASSERT_EQ(tm().debugFingers.size(), 3u);
    const engine::SpriteRenderer& prime = *tm().debugFingers[0];
    const engine::SpriteRenderer& claimed = *tm().debugFingers[1];
    EXPECT_TRUE(prime.enabled());
    EXPECT_FLOAT_EQ(prime.transform().localScale().x, 0.85f);
    EXPECT_EQ(prime.color, engine::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(prime.transform().position(), engine::Vector3(10, 10, 0));
    EXPECT_FLOAT_EQ(claimed.transform().localScale().x, 0.5f);
    EXPECT_EQ(claimed.color, engine::Color(1, 0, 0, 0.5f));
    // The ended finger is still listed in its last frame, hence the second one. Its sprite is then
    // switched off but keeps its place in the list, so index 2 can still be read.
    rt.Run(2);  // finger 2 ended in frame 3 and is gone in frame 4
    EXPECT_FALSE(tm().debugFingers[2]->enabled());
    EXPECT_TRUE(tm().debugFingers[1]->enabled());
}

TEST_F(TouchFingers, ANonTouchPlatformTurnsTheServiceAndTouchModeOff) {
    GameManager& gm = *GameManager::Instance;
    gm.platform = "windows";
    // Touch mode has to be on beforehand, or finding it off after the frame would prove nothing.
    ASSERT_TRUE(gm.touchMode);
    rt.Step();
    EXPECT_FALSE(tm().enabled());
    EXPECT_FALSE(gm.touchMode);
    // The service is disabled, not removed: the game manager still points to it.
    EXPECT_EQ(gm.touchManager.get(), &tm());
}

TEST_F(TouchFingers, TouchCheckSeesOnlyTouchesThatBegin) {
    Script("two_fingers.txt");  // fingers at (100, 100) and (200, 200) from frame 1
    rt.Run(2);
    // (103, 104) lies 3 and 4 away from the finger at (100, 100), a distance of exactly 5. A
    // radius of 5 therefore hits and 4.9 misses: the edge counts as inside.
    EXPECT_TRUE(TouchCheck::CheckTouchInRadius({103, 104}, 5));
    EXPECT_FALSE(TouchCheck::CheckTouchInRadius({103, 104}, 4.9f));
    EXPECT_TRUE(TouchCheck::CheckTouchInBounds({{200, 199, 0}, {1, 1, 0}}));
    EXPECT_FALSE(TouchCheck::CheckTouchInBounds({{150, 150, 0}, {10, 10, 0}}));
    rt.Step();  // held, no longer beginning
    EXPECT_FALSE(TouchCheck::CheckTouchInRadius({100, 100}, 5));
}

// Each case starts the world itself, because the cooldown case passes settings of its own.
class IsTouch : public ::testing::Test, public InputWorld {};

TEST_F(IsTouch, FollowsTheCursorFingerThroughATap) {
    ASSERT_TRUE(StartWithInput());
    Script("is_touch_tap.txt");
    struct Row {
        bool began, stationary, moved, ended;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (int f = 0; f < 8; ++f) {
        rt.Step();
        rows.push_back(
            {im().IsTouch(TouchPhase::Began, false), im().IsTouch(TouchPhase::Stationary, false),
             im().IsTouch(TouchPhase::Moved, false), im().IsTouch(TouchPhase::Ended, false)});
    }
    // One row per frame from frame 0: down in frame 2, held in frames 3 to 5, lifted in frame 6. A
    // held finger answers yes to both Stationary and Moved, so callers cannot tell the two apart
    // here.
    const std::vector<Row> expected = {
        {false, false, false, false}, {false, false, false, false}, {true, false, false, false},
        {false, true, true, false},   {false, true, true, false},   {false, true, true, false},
        {false, false, false, true},  {false, false, false, false},
    };
    EXPECT_EQ(rows, expected);
}

TEST_F(IsTouch, CooldownWithholdsLaterAnswers) {
    ASSERT_TRUE(StartWithInput("", R"({"touchCooldownWait": 3})"));
    Script("is_touch_cooldown.txt");
    rt.Run(3);  // frame 2: began
    // The first yes starts the wait, so the same question in the same frame is already refused.
    // The lift in frame 4 comes 2 frames after frame 2 and is withheld; the one in frame 13 comes
    // 3 after frame 10 and passes.
    EXPECT_TRUE(im().IsTouch(TouchPhase::Began, false));
    EXPECT_FALSE(im().IsTouch(TouchPhase::Began, false));
    EXPECT_TRUE(im().wasTouchThisFrame);
    rt.Step();  // frame 3: held; the held phase has no cooldown
    EXPECT_TRUE(im().IsTouch(TouchPhase::Stationary, false));
    rt.Step();  // frame 4: lifted within the cooldown
    EXPECT_FALSE(im().IsTouch(TouchPhase::Ended, false));
    rt.Run(6);  // frame 10: the next tap
    EXPECT_TRUE(im().IsTouch(TouchPhase::Began, false));
    rt.Run(3);  // frame 13: three frames later the cooldown is over
    EXPECT_TRUE(im().IsTouch(TouchPhase::Ended, false));
}

TEST_F(IsTouch, WithoutCooldownEveryCallerGetsTheSameAnswer) {
    ASSERT_TRUE(StartWithInput());
    Script("is_touch_cooldown.txt");
    rt.Run(3);
    EXPECT_TRUE(im().IsTouch(TouchPhase::Began, false));
    EXPECT_TRUE(im().IsTouch(TouchPhase::Began, false));
    rt.Step();
    EXPECT_FALSE(im().wasTouchThisFrame);  // cleared by the input manager's frame step
}

TEST_F(IsTouch, AskingToEndTheFingerClaimsIt) {
    ASSERT_TRUE(StartWithInput());
    Script("two_fingers.txt");
    rt.Run(2);
    ASSERT_EQ(tm().primeFinger, 0);
    // Passing true claims the prime finger as part of the answer. primeFinger itself moves on only
    // in the next frame.
    EXPECT_TRUE(im().IsTouch(TouchPhase::Began, true));
    EXPECT_TRUE(tm().FingerUsedCheck(0));
    rt.Step();  // the cursor moves on to the free finger
    EXPECT_EQ(tm().primeFinger, 1);
    EXPECT_EQ(tm().blockTouchId, 1);
}

TEST_F(IsTouch, AStaleTouchIndexIsSearchedByFingerId) {
    ASSERT_TRUE(StartWithInput());
    Script("two_fingers.txt");
    rt.Run(2);
    tm().primeFinger = 1;
    tm().blockTouchId = 0;  // holds finger 0
    // Emptied so that the message found below must come from this call. Position 0 holds finger 0,
    // not the wanted 1, so the list is searched by id and finger 1 is found beginning as well.
    log.Clear();
    EXPECT_TRUE(im().IsTouch(TouchPhase::Began, false));
    EXPECT_TRUE(log.Contains("incorrect finger found"));
    tm().primeFinger = 5;   // no such finger
    tm().blockTouchId = 9;  // past the end
    EXPECT_FALSE(im().IsTouch(TouchPhase::Began, false));
}

TEST_F(IsTouch, NoTouchOrNoPrimeFingerIsFalse) {
    ASSERT_TRUE(StartWithInput());
    rt.Step();
    EXPECT_FALSE(im().IsTouch(TouchPhase::Began, false));
    ScriptText("frame 2 touch began 0 1 1\n");
    rt.Step();
    tm().primeFinger = -1;
    EXPECT_FALSE(im().IsTouch(TouchPhase::Began, false));
}

TEST_F(IsTouch, TouchHeldNeedsTheFirstTouchNearTheCursor) {
    ASSERT_TRUE(StartWithInput());
    // Pins the cursor, so the distance depends on the script alone: 0.5 in frame 1 and 0.3 from
    // frame 3 on.
    TouchControlSeams::cursorPosition = [] { return engine::Vector2(100, 100); };
    ScriptText(
        "frame 1 touch began 0 100.5 100\n"
        "frame 3 touch moved 0 100.3 100\n"
        "frame 5 touch ended 0\n");
    rt.Run(2);  // frame 1: began, 0.5 away
    EXPECT_TRUE(im().TouchDown(0, nullptr));
    EXPECT_FALSE(im().TouchHeld(0, nullptr));
    EXPECT_FALSE(im().TouchDown(1, nullptr));  // needs more than one touch
    rt.Run(3);                                 // frame 4: stationary, 0.3 away
    EXPECT_TRUE(im().TouchHeld(0, nullptr));
    im().allowTouch = false;
    EXPECT_FALSE(im().TouchHeld(0, nullptr));
    im().allowTouch = true;
    rt.Step();  // frame 5: lifted near the cursor
    EXPECT_TRUE(im().TouchUp(0, nullptr));
    EXPECT_FALSE(im().TouchHeld(0, nullptr));
}

TEST(InputManagerSensors, ConversionsWrapAndRound) {
    InputManager im;
    // The result is the second angle minus the first, taken the short way round: from 170 to -170
    // is -340, which wraps to 20. A change as small as 0.01 counts as none.
    EXPECT_FLOAT_EQ(im.NormalizeSensorData(10, 10.01f), 0);
    EXPECT_FLOAT_EQ(im.NormalizeSensorData(10, 15), 5);
    EXPECT_FLOAT_EQ(im.NormalizeSensorData(170, -170), 20);
    EXPECT_FLOAT_EQ(im.NormalizeSensorData(-170, 170), -20);
    im.sensorMultiple = 2;
    EXPECT_FLOAT_EQ(im.NormalizeSensorData(0, 3), 6);
    // Ties go to the even hundredth: 12.5 becomes 12 and 37.5 becomes 38. Both inputs are exact in
    // binary, so they are true ties.
    EXPECT_FLOAT_EQ(InputManager::Round(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(InputManager::Round(0.375f), 0.38f);
    EXPECT_FLOAT_EQ(InputManager::Round(1.234f), 1.23f);
    im.sensorMultiple = 1;
    im.previousSensorData = {10, 20};
    // x follows the change of y and y the change of x; without a game manager the scale is 1.6.
    engine::Vector2 v = im.CleanSensorInput({12, 25, 0}, true);
    EXPECT_FLOAT_EQ(v.x, 5 * 3 * 1.6f);
    EXPECT_FLOAT_EQ(v.y, 2 * -3.4f * 1.6f);
}

TEST(InputManagerCreation, OnlyTheFirstInputManagerLives) {
    InputWorld w;
    ASSERT_TRUE(
        w.StartWithInput(R"({"name": "Second", "components": [{"type": "InputManager"}]})"));
    // The second manager is turned down while the world loads, before any frame; its object is
    // gone after the next one.
    EXPECT_EQ(w.log.CountEqual("SHOULD ONLY EVER HAPPEN ONCE!"), 1);
    w.rt.Step();
    EXPECT_EQ(w.rt.world().Find("Second"), nullptr);
    EXPECT_EQ(InputManager::Instance->gameObject().name, "Input");
}

}  // namespace
