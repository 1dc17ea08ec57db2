/*
 * Plays input scripts frame by frame and checks what game code reads through the static Input
 * calls. Use() hands the text to the runtime's InputSystem, then each rt.Step() runs one frame,
 * counted from 0, and applies the events due in it. Checks after a step see that frame's state, so
 * expected values depend on how many steps came before. Small watcher components record what is
 * visible from inside a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/scene/runtime.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Runs a script through a fresh headless runtime.
class ScriptedInput : public ::testing::Test {
  protected:
    // A script that doesn't parse fails the test with the parser's message. ASSERT_TRUE returns
    // only from this helper, so the calling test still runs on to its own checks.
    void Use(const char* script) {
        std::string error;
        ASSERT_TRUE(rt.GetSystem<InputSystem>().UseScriptText(script, "test", error)) << error;
    }
    // GoogleTest builds a new fixture for each test, so every script starts at frame 0.
    Runtime rt;
};

TEST_F(ScriptedInput, KeyEdgesArriveOncePerPressInTheirFrame) {
    Use("frame 2 key down Space\n"
        "frame 5 key up Space\n"
        "frame 7 key down Z\n"
        "frame 7 key up Z\n");  // a tap shorter than a frame
    // One character is added per frame, so the position in a string is the frame number.
    std::string held, down, up, zDown, zUp, zHeld;
    for (int frame = 0; frame < 10; ++frame) {
        rt.Step();
        held += Input::GetKey(Key::Space) ? 'x' : '.';
        down += Input::GetKeyDown(Key::Space) ? 'x' : '.';
        up += Input::GetKeyUp(Key::Space) ? 'x' : '.';
        zHeld += Input::GetKey(Key::Z) ? 'x' : '.';
        zDown += Input::GetKeyDown(Key::Z) ? 'x' : '.';
        zUp += Input::GetKeyUp(Key::Z) ? 'x' : '.';
    }
    // Held covers frames 2 to 4. In frame 5 the key reads as released and no longer as held.
    EXPECT_EQ(held, "..xxx.....");
    EXPECT_EQ(down, "..x.......");
    EXPECT_EQ(up, ".....x....");
    // Both of Z's edges fall in frame 7, so the tap is still reported although no frame sees the
    // key held.
    EXPECT_EQ(zHeld, "..........");
    EXPECT_EQ(zDown, ".......x..");
    EXPECT_EQ(zUp, ".......x..");
}

// Game code reads input in its own Update; it must see the frame's state.
class KeyWatcher : public Component {
  public:
    // Values of Time::frameCount, taken inside Update, at which Escape read as just pressed.
    std::vector<int> framesDown;
    void Update() override {
        if (Input::GetKeyDown(Key::Escape)) framesDown.push_back(Time::frameCount);
    }
};

TEST_F(ScriptedInput, UpdateSeesTheFrameItsEventIsIn) {
    Use("frame 3 key down Escape\n"
        "t 0.5 key up Escape\n"    // frame 30 starts at 30/60 s
        "t 0.5 key down Escape\n"  // same frame: up then down, in file order
        "t 0.6 key up Escape\n");
    auto* watcher = GameObject::Create("w")->AddComponent<KeyWatcher>();
    std::string up;
    for (int frame = 0; frame < 40; ++frame) {
        rt.Step();
        if (Input::GetKeyUp(Key::Escape)) up += std::to_string(frame) + " ";
    }
    // Time::frameCount in Update is one more than the frame number the script counts.
    EXPECT_EQ(watcher->framesDown, (std::vector<int>{4, 31}));
    // Frame 30 has a release and a new press, so it shows up in both lists; 0.6 s at 60 frames a
    // second is frame 36.
    EXPECT_EQ(up, "30 36 ");
}

TEST_F(ScriptedInput, MousePositionButtonsAndScroll) {
    Use("frame 0 mouse move 100 50\n"
        "frame 1 mouse down Left\n"
        "frame 1 mouse up Left\n"
        "frame 2 mouse scroll 0 -1\n"
        "frame 2 mouse down Right\n");
    rt.Step();
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 50));
    // Moving the mouse doesn't count as a press; the button in the next frame does.
    EXPECT_FALSE(Input::anyKeyDown());
    rt.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(Input::anyKeyDown());
    rt.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    rt.Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0)) << "scroll is per frame";
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 50));
}

// Puts the current touches in one string, such as "5:ended 2:moved ", so that ids, phases and
// order are compared together; no touches give "-". The names are indexed by the phase's numeric
// value, so they must stay in the order of TouchPhase.
std::string Phases() {
    std::string out;
    for (const Touch& t : Input::touches()) {
        static const char* kNames[] = {"began", "moved", "stationary", "ended", "cancelled"};
        out += std::to_string(t.fingerId) + ":" + kNames[static_cast<int>(t.phase)] + " ";
    }
    return out.empty() ? "-" : out;
}

TEST_F(ScriptedInput, TouchPhasesAcrossATapAndACancelledTouch) {
    Use("frame 1 touch began 3 200 100\n"
        "frame 4 touch ended 3\n"
        "frame 6 touch began 0 10 10\n"
        "frame 7 touch moved 0 20 15\n"
        "frame 9 touch cancelled 0\n");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 11; ++frame) {
        rt.Step();
        seen.push_back(Phases());
        if (frame == 1) {
            EXPECT_EQ(Input::touchCount(), 1);
            EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 100));
        }
        if (frame == 7) {
            // The finger went from (10, 10) to (20, 15) since the frame before.
            EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 5));
        }
    }
    // Entry n is frame n. Began, moved, ended and cancelled last one frame each; a finger with no
    // event in between reads as stationary, and it is gone in the frame after its end.
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "3:began ", "3:stationary ", "3:stationary ",
                                              "3:ended ", "-", "0:began ", "0:moved ",
                                              "0:stationary ", "0:cancelled ", "-"}));
    // The last step left no touches, so index 0 is already past the end, just as -1 is before the
    // start.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1) << "no touch: an empty record, not a crash";
    EXPECT_EQ(Input::GetTouch(-1).fingerId, -1);
}

TEST_F(ScriptedInput, TwoFingersKeepTheirIdsAndOrder) {
    Use("frame 0 touch began 5 1 1\n"
        "frame 1 touch began 2 9 9\n"
        "frame 2 touch ended 5 3 3\n"
        "frame 2 touch moved 2 8 9\n");
    rt.Run(3);
    // Touches are listed in the order the fingers came down, not by id.
    EXPECT_EQ(Phases(), "5:ended 2:moved ");
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(3, 3))
        << "an ended touch may say where it lifted";
    rt.Step();
    // Finger 5 was still listed in the frame it ended; now that it is gone, finger 2 is first.
    EXPECT_EQ(Phases(), "2:stationary ");
}

TEST_F(ScriptedInput, GamepadSticksTriggersButtonsAndHotPlug) {
    Use("frame 0 pad 1 connect DUALSHOCK 4 Wireless Controller\n"
        "frame 1 pad 1 axis LeftX -0.5\n"
        "frame 1 pad 1 axis LeftY 1\n"
        "frame 1 pad 1 axis RightTrigger 0.75\n"
        "frame 2 pad 1 axis RightTrigger 0.25\n"
        "frame 2 pad 1 axis RightX 0.125\n"
        "frame 3 pad 1 button down DpadUp\n"
        "frame 4 pad 1 disconnect\n"
        "frame 5 pad 0 button down Start\n");  // a pad not announced connects by itself
    rt.Step();
    // One pad is listed although its number is 1: gamepad() takes the pad number, not a position
    // in the list.
    ASSERT_EQ(Input::gamepads().size(), 1u);
    const Gamepad* pad = Input::gamepad(1);
    ASSERT_TRUE(pad);
    EXPECT_EQ(pad->name, "DUALSHOCK 4 Wireless Controller");
    auto devices = Input::devices();
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_EQ(devices[0].name, "Keyboard");
    EXPECT_EQ(devices[1].name, "Mouse");
    EXPECT_EQ(devices[2].name, "DUALSHOCK 4 Wireless Controller");
    EXPECT_EQ(devices[2].kind, InputDeviceKind::Gamepad);

    rt.Step();
    // The pad is looked up again after each step, so the test doesn't depend on a pointer staying
    // valid across frames.
    pad = Input::gamepad(1);
    EXPECT_EQ(pad->leftStick(), Vector2(-0.5f, 1));
    EXPECT_EQ(pad->rightTrigger(), 0.75f);
    EXPECT_TRUE(pad->GetButtonDown(PadButton::RightTrigger))
        << "a trigger past half way is pressed";
    EXPECT_TRUE(Input::anyKeyDown());

    rt.Step();
    pad = Input::gamepad(1);
    EXPECT_EQ(pad->rightTrigger(), 0.25f);
    // The script has no button line for the trigger: falling from 0.75 to 0.25 crosses half way,
    // and that makes the release.
    EXPECT_TRUE(pad->GetButtonUp(PadButton::RightTrigger));
    EXPECT_EQ(pad->rightStick(), Vector2(0.125f, 0));
    EXPECT_EQ(pad->leftStick(), Vector2(-0.5f, 1)) << "axes hold their value";

    rt.Step();
    pad = Input::gamepad(1);
    EXPECT_TRUE(pad->GetButtonDown(PadButton::DpadUp));
    EXPECT_FALSE(pad->GetButtonDown(PadButton::DpadDown));

    rt.Step();
    EXPECT_TRUE(Input::gamepads().empty());
    EXPECT_EQ(Input::gamepad(1), nullptr);

    rt.Step();
    ASSERT_TRUE(Input::gamepad(0));
    EXPECT_TRUE(Input::gamepad(0)->GetButton(PadButton::Start));
}

class FocusWatcher : public Component {
  public:
    // Focus notices in the order they came, true for gained.
    std::vector<bool> changes;
    void OnApplicationFocus(bool focused) override { changes.push_back(focused); }
};

TEST_F(ScriptedInput, WindowFocusSizeAndQuit) {
    Use("frame 0 key down A\n"
        "frame 1 window focus lost\n"
        "frame 2 window focus gained\n"
        "frame 3 window size 800 600\n"
        "frame 5 quit\n");
    auto* watcher = GameObject::Create("w")->AddComponent<FocusWatcher>();
    InputSystem& input = rt.GetSystem<InputSystem>();
    rt.Step();
    EXPECT_TRUE(Input::GetKey(Key::A));
    rt.Step();
    EXPECT_FALSE(input.focused());
    // The script never lets A go, so this release comes from the focus loss alone.
    EXPECT_TRUE(Input::GetKeyUp(Key::A)) << "keys held when focus goes are let go";
    rt.Step();
    EXPECT_TRUE(input.focused());
    // Only the two changes are reported; there is no notice for the focus the window starts with.
    EXPECT_EQ(watcher->changes, (std::vector<bool>{false, true}));
    rt.Step();
    EXPECT_TRUE(input.windowResized());
    EXPECT_EQ(input.windowSize(), (Vector2Int{800, 600}));
    rt.Step();
    // The resize flag lasts one frame, like a key edge.
    EXPECT_FALSE(input.windowResized());
    // Five frames, 0 to 4, have run by now. The quit in frame 5 ends the run after that frame, so
    // 100 are asked for but the total is 6.
    rt.Run(100);
    EXPECT_TRUE(rt.quitRequested());
    EXPECT_EQ(rt.framesRun(), 6);
    EXPECT_TRUE(input.scriptFinished());
}

TEST_F(ScriptedInput, MotionSensorsAreAbsentUntilSomethingReportsThem) {
    Use("frame 1 sensor accel 0 -9.8 0\n");
    // Frame 0 comes before the sensor line, so neither sensor has a reading yet. After frame 1
    // only the accelerometer has one, as each appears on its own.
    rt.Step();
    EXPECT_FALSE(Input::accelerometer());
    EXPECT_FALSE(Input::gyroscope());
    rt.Step();
    ASSERT_TRUE(Input::accelerometer());
    EXPECT_FLOAT_EQ(Input::accelerometer()->y, -9.8f);
    EXPECT_FALSE(Input::gyroscope());
}

TEST(InputWithoutDevices, HeadlessRuntimeReadsNothing) {
    Runtime rt;
    // Neither a script nor UseDevices is set up, so there is no source of events in these frames.
    rt.Run(3);
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_TRUE(Input::touches().empty());
    EXPECT_TRUE(Input::gamepads().empty());
    EXPECT_EQ(Input::devices().size(), 2u) << "keyboard and mouse are always listed";
}

}  // namespace
