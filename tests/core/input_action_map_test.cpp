/*
 * Replays scripted keyboard, mouse and pad input through an engine runtime and checks what the
 * named controls report in each frame. A script line takes effect in the step for its frame; the
 * action map turns device state into action values through its bindings, and PlayerInputs wraps
 * those actions as buttons and sticks. Most tests build a MapWorld, step it and read the controls
 * straight after the step, because presses and releases show for a single frame. The rest check
 * the default map's contents and order, callbacks, and the errors for bad map text.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/input/gamepad_controls.h"
#include "core/input/player_inputs.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/runtime.h"

namespace {

// A runtime whose devices are a replayed script, and the named controls over them.
struct MapWorld {
    // Installs the script first, then creates the controls before any frame has run, so they see
    // every change from frame 0 on. An empty script is accepted. A rejected one is reported with
    // its error text, but construction goes on, since the fatal assertions cannot be used in a
    // constructor.
    explicit MapWorld(const std::string& script) {
        std::string error;
        EXPECT_TRUE(rt.GetSystem<engine::InputSystem>().UseScriptText(script, "script", error))
            << error;
        controls = std::make_unique<PlayerInputs>();
    }
    InputActionMap& map() { return *controls->GamepadControls->m_Default; }
    // Declared before controls, so it is destroyed after them and the controls never outlive the
    // runtime they read.
    engine::Runtime rt;
    std::unique_ptr<PlayerInputs> controls;
};

// The order matters: the action at index i must own the binding at index i, so a new action needs
// its name here and its own binding at the same position.
const char* const kActionOrder[] = {
    "A Button",
    "B Button",
    "X Button",
    "Y Button",
    "Left Trigger",
    "Right Trigger",
    "Right Bumper",
    "Left Bumper",
    "D-pad Up",
    "D-pad Down",
    "D-pad Right",
    "D-pad Left",
    "Start",
    "Right Stick X",
    "Left Stick X",
    "Right Stick Y",
    "Left Stick Y",
    "Escape",
    "Click",
    "RightClick",
    "Aim Left",
    "Aim Right",
    "Aim Up",
    "Aim Down",
    "Move Left",
    "Move Right",
    "Move Up",
    "Move Down",
    "Shift",
    "Z",
    "X",
    "P",
    "A",
    "B",
    "Tab",
    "CapsLock",
    "FaceButton",
    "Select",
};

// After the one binding of each action, the keyboard's stand-ins for the pad.
const std::pair<const char*, const char*> kKeyboardForPad[] = {
    {"<Keyboard>/up", "D-pad Up"},       {"<Keyboard>/down", "D-pad Down"},
    {"<Keyboard>/right", "D-pad Right"}, {"<Keyboard>/left", "D-pad Left"},
    {"<Keyboard>/enter", "A Button"},    {"<Keyboard>/keypadEnter", "A Button"},
    {"<Keyboard>/space", "A Button"},    {"<Keyboard>/escape", "B Button"},
};

TEST(InputActionMap, DefaultHasItsActionsInOrderEachWithItsBindingThenTheKeyboardsForThePad) {
    GamepadControls controls;
    const InputActionMap& map = *controls.m_Default;
    // Fatal, like the next check, because the loops below index both lists without further tests.
    ASSERT_EQ(map.actions().size(), 38u);
    ASSERT_EQ(map.bindings().size(), 38u + std::size(kKeyboardForPad));
    EXPECT_TRUE(controls.controlSchemes().empty());
    for (size_t i = 0; i < std::size(kKeyboardForPad); ++i) {
        // The keyboard's bindings follow the 38 first ones: index 38 is the up arrow for "D-pad
        // Up" and index 45 is escape for "B Button".
        const InputBinding& b = map.bindings()[38 + i];
        EXPECT_EQ(b.path, kKeyboardForPad[i].first);
        EXPECT_EQ(b.action, kKeyboardForPad[i].second);
    }
    for (size_t i = 0; i < 38; ++i) {
        const InputAction& a = *map.actions()[i];
        EXPECT_EQ(a.name(), kActionOrder[i]);
        // At least one, not exactly one: "A Button" owns binding 0 and also 42, 43 and 44 for
        // enter, keypad enter and space. Only the first must match the action's own index.
        ASSERT_GE(a.bindingIndices().size(), 1u) << a.name();
        EXPECT_EQ(a.bindingIndices()[0], static_cast<int>(i)) << a.name();
        const bool value = a.type() == InputActionType::Value;
        EXPECT_EQ(a.expectedControlType(), value ? "Axis" : "Button") << a.name();
        // Value actions take up the state found when the map is enabled, while buttons wait for a
        // new press.
        EXPECT_EQ(a.initialStateCheck(), value) << a.name();
        EXPECT_FALSE(a.id().empty());
    }
    EXPECT_EQ(controls.Default().DpadLeft()->name(), "D-pad Left");
    EXPECT_EQ(controls.Default().LeftBumper()->name(), "Left Bumper");
    EXPECT_EQ(controls.Default().MoveDown()->name(), "Move Down");
    // Indexes 36 and 37 belong to "FaceButton" and "Select". They keep a binding with an empty
    // path, so the index rule above holds although no device drives them.
    EXPECT_TRUE(map.bindings()[36].path.empty());
    EXPECT_TRUE(map.bindings()[37].path.empty());
}

TEST(InputActionMap, NamedControlsWrapTheirActions) {
    MapWorld w("");
    PlayerInputs& p = *w.controls;
    // The names do not always match: the LS controls wrap the Move actions and the RS controls the
    // Aim actions, so swapped sticks would show up here.
    const std::vector<std::pair<const InputPlayerAction*, const char*>> actions = {
        {&p.Click, "Click"},
        {&p.RightClick, "RightClick"},
        {&p.Shift, "Shift"},
        {&p.Escape, "Escape"},
        {&p.Z, "Z"},
        {&p.X, "X"},
        {&p.P, "P"},
        {&p.A, "A"},
        {&p.B, "B"},
        {&p.AButton, "A Button"},
        {&p.BButton, "B Button"},
        {&p.XButton, "X Button"},
        {&p.YButton, "Y Button"},
        {&p.FaceButton, "FaceButton"},
        {&p.LeftTrigger, "Left Trigger"},
        {&p.RightTrigger, "Right Trigger"},
        {&p.RightBumper, "Right Bumper"},
        {&p.LeftBumper, "Left Bumper"},
        {&p.Start, "Start"},
        {&p.Select, "Select"},
        {&p.Tab, "Tab"},
        {&p.CapsLock, "CapsLock"},
        {&p.DpadUp, "D-pad Up"},
        {&p.DpadDown, "D-pad Down"},
        {&p.DpadRight, "D-pad Right"},
        {&p.DpadLeft, "D-pad Left"},
        {&p.LSLeft, "Move Left"},
        {&p.LSRight, "Move Right"},
        {&p.LSUp, "Move Up"},
        {&p.LSDown, "Move Down"},
        {&p.RSLeft, "Aim Left"},
        {&p.RSRight, "Aim Right"},
        {&p.RSUp, "Aim Up"},
        {&p.RSDown, "Aim Down"},
    };
    for (auto [control, name] : actions) {
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(control->inputAction, nullptr) << name;
        EXPECT_EQ(control->inputAction->name(), name);
    }
    // This control and the Dpad pair below have no action behind them, so code that reads
    // inputAction directly must expect null.
    EXPECT_EQ(p.allButtons.inputAction, nullptr);
    EXPECT_EQ(p.RightStick.inputActionX->name(), "Right Stick X");
    EXPECT_EQ(p.RightStick.inputActionY->name(), "Right Stick Y");
    EXPECT_EQ(p.LeftStick.inputActionX->name(), "Left Stick X");
    EXPECT_EQ(p.LeftStick.inputActionY->name(), "Left Stick Y");
    EXPECT_EQ(p.Dpad.inputActionX, nullptr);
    EXPECT_EQ(p.Dpad.inputActionY, nullptr);
}

// Each device input, applied on its own, drives exactly these actions (name -> value); every
// other action stays at rest. Pads connect in frame 0, the input comes in frame 1.
struct BindingCase {
    // The rest of a script line, placed after "frame 1 ".
    const char* input;
    // An action left out must read 0, so an empty map says that the input drives nothing.
    std::map<std::string, float> expected;
};

// A stick axis moves two actions at once: the signed axis and the one for its direction, which
// reads a positive amount. RightX at -1 gives "Right Stick X" -1 and "Aim Left" 1. The letter keys
// and the pad's letter buttons are separate actions, "X" and "X Button".
const BindingCase kBindingCases[] = {
    {"pad 0 button down A", {{"A Button", 1}}},
    {"pad 0 button down B", {{"B Button", 1}}},
    {"pad 0 button down X", {{"X Button", 1}}},
    {"pad 0 button down Y", {{"Y Button", 1}}},
    {"pad 0 axis LeftTrigger 1", {{"Left Trigger", 1}}},
    {"pad 0 axis RightTrigger 1", {{"Right Trigger", 1}}},
    {"pad 0 button down RightShoulder", {{"Right Bumper", 1}}},
    {"pad 0 button down LeftShoulder", {{"Left Bumper", 1}}},
    {"pad 0 button down DpadUp", {{"D-pad Up", 1}}},
    {"pad 0 button down DpadDown", {{"D-pad Down", 1}}},
    {"pad 0 button down DpadRight", {{"D-pad Right", 1}}},
    {"pad 0 button down DpadLeft", {{"D-pad Left", 1}}},
    {"pad 0 button down Start", {{"Start", 1}}},
    {"pad 0 axis RightX 1", {{"Right Stick X", 1}, {"Aim Right", 1}}},
    {"pad 0 axis RightX -1", {{"Right Stick X", -1}, {"Aim Left", 1}}},
    {"pad 0 axis RightY 1", {{"Right Stick Y", 1}, {"Aim Up", 1}}},
    {"pad 0 axis RightY -1", {{"Right Stick Y", -1}, {"Aim Down", 1}}},
    {"pad 0 axis LeftX 1", {{"Left Stick X", 1}, {"Move Right", 1}}},
    {"pad 0 axis LeftX -1", {{"Left Stick X", -1}, {"Move Left", 1}}},
    {"pad 0 axis LeftY 1", {{"Left Stick Y", 1}, {"Move Up", 1}}},
    {"pad 0 axis LeftY -1", {{"Left Stick Y", -1}, {"Move Down", 1}}},
    {"key down Escape", {{"Escape", 1}, {"B Button", 1}}},
    {"mouse down Left", {{"Click", 1}}},
    {"mouse down Right", {{"RightClick", 1}}},
    {"key down LeftShift", {{"Shift", 1}}},
    {"key down Z", {{"Z", 1}}},
    {"key down X", {{"X", 1}}},
    {"key down P", {{"P", 1}}},
    {"key down A", {{"A", 1}}},
    {"key down B", {{"B", 1}}},
    {"key down Tab", {{"Tab", 1}}},
    {"key down CapsLock", {{"CapsLock", 1}}},
    // The keyboard as the pad.
    {"key down Up", {{"D-pad Up", 1}}},
    {"key down Down", {{"D-pad Down", 1}}},
    {"key down Left", {{"D-pad Left", 1}}},
    {"key down Right", {{"D-pad Right", 1}}},
    {"key down Space", {{"A Button", 1}}},
    {"key down Return", {{"A Button", 1}}},
    {"key down KeypadEnter", {{"A Button", 1}}},
    // Bound to nothing.
    {"key down RightShift", {}},
    {"mouse scroll 0 3", {}},
    {"mouse down Middle", {}},
    {"pad 0 button down Back", {}},
    {"pad 0 button down Guide", {}},
    {"pad 0 button down LeftStick", {}},
    // A stick inside its dead zone is at rest.
    {"pad 0 axis LeftX 0.1", {}},
};

TEST(InputActionMap, EveryBindingDrivesExactlyItsControl) {
    for (const BindingCase& c : kBindingCases) {
        SCOPED_TRACE(c.input);
        // A new world for each case, so nothing held in one case leaks into the next.
        MapWorld w(std::string("frame 0 pad 0 connect Gamepad\nframe 1 ") + c.input + "\n");
        // Runs frames 0 and 1 and stops on the frame of the input; one more step would already end
        // WasPressedThisFrame.
        w.rt.Run(2);
        for (const auto& action : w.map().actions()) {
            auto it = c.expected.find(action->name());
            const float want = it == c.expected.end() ? 0.0f : it->second;
            EXPECT_NEAR(action->ReadValue(), want, 1e-5f) << action->name();
            // Any value other than zero counts as pressed, so an axis at -1 is pressed too.
            EXPECT_EQ(action->IsPressed(), want != 0) << action->name();
            EXPECT_EQ(action->WasPressedThisFrame(), want != 0) << action->name();
        }
    }
}

// The device last used is the one of the last binding that went down or was pushed, or the
// mouse when it moved; held keys and a resting pointer change nothing.
TEST(InputActionMap, TheDeviceLastUsedFollowsThePresses) {
    MapWorld w(
        "frame 0 pad 0 connect Gamepad\n"
        "frame 0 mouse move 100 100\n"
        "frame 2 key down Down\n"
        "frame 4 pad 0 axis LeftX 1\n"
        "frame 5 pad 0 axis LeftX 0\n"
        "frame 6 mouse move 120 100\n"
        "frame 8 key down Escape\n"
        "frame 10 mouse down Left\n");
    using L = InputDeviceLayout;
    // One entry for each frame. Frame 0 stays at None: connecting a pad or giving the mouse its
    // first position is not use. In frame 4 the stick takes over although the Down key is still
    // held, and its return to zero in frame 5 changes nothing.
    const L expected[] = {L::None,  L::None,  L::Keyboard, L::Keyboard, L::Gamepad, L::Gamepad,
                          L::Mouse, L::Mouse, L::Keyboard, L::Keyboard, L::Mouse};
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        w.rt.Step();
        EXPECT_EQ(w.controls->LastUsedDevice(), expected[frame]) << "frame " << frame;
    }
}

// What one control reports in each of the script's frames.
struct Frame {
    bool held, pressed, released;
    // Lets whole recordings be compared with one EXPECT_EQ.
    bool operator==(const Frame&) const = default;
};

// Steps before each reading, so on a new world entry 0 is frame 0. A later call goes on from the
// frame where the last one stopped, which the tests use to change settings between recordings.
std::vector<Frame> Record(MapWorld& w, const InputPlayerAction& control, int frames) {
    std::vector<Frame> out;
    for (int i = 0; i < frames; ++i) {
        w.rt.Step();
        out.push_back({control.IsPressed(), control.WasPressed(), control.WasReleased()});
    }
    return out;
}

TEST(InputActionMap, WasPressedAndWasReleasedLastExactlyOneFrame) {
    // Z: down in frame 1, held to frame 3, up in frame 4; a tap inside frame 6.
    MapWorld w(
        "frame 1 key down Z\n"
        "frame 4 key up Z\n"
        "frame 6 key down Z\n"
        "frame 6 key up Z\n");
    // In frame 6 the key goes down and up before the reading: pressed and released are both true
    // while held is false, so a quick tap is not lost.
    const std::vector<Frame> expected = {
        {false, false, false}, {true, true, false},   {true, false, false}, {true, false, false},
        {false, false, true},  {false, false, false}, {false, true, true},  {false, false, false},
    };
    EXPECT_EQ(Record(w, w.controls->Z, 8), expected);
}

// Frames where no device changes reuse the last reading; a change to which devices or
// bindings count must still be read at once.
TEST(InputActionMap, AHeldKeyFollowsTheDevicesAndTheMaskWhileNothingMoves) {
    MapWorld w("frame 1 key down Z\n");
    GamepadControls& asset = *w.controls->GamepadControls;
    const std::vector<Frame> held = {{false, false, false}, {true, true, false},
                                     {true, false, false}, {true, false, false}};
    EXPECT_EQ(Record(w, w.controls->Z, 4), held);

    // Z stays physically down for the whole test. Shutting out the keyboard must read as a release
    // lasting one frame, then as rest.
    asset.SetDevices(std::vector<InputDeviceLayout>{InputDeviceLayout::Gamepad});
    EXPECT_EQ(Record(w, w.controls->Z, 2),
              (std::vector<Frame>{{false, false, true}, {false, false, false}}));
    // Lifting the limit makes the key that is still held count as a new press.
    asset.SetDevices(std::nullopt);
    EXPECT_EQ(Record(w, w.controls->Z, 2),
              (std::vector<Frame>{{true, true, false}, {true, false, false}}));

    // No binding matches this name, so the mask silences them all, with the same release and
    // renewed press as the device limit.
    asset.SetBindingMask("NoSuchScheme");
    EXPECT_EQ(Record(w, w.controls->Z, 1), (std::vector<Frame>{{false, false, true}}));
    asset.SetBindingMask(std::nullopt);
    EXPECT_EQ(Record(w, w.controls->Z, 1), (std::vector<Frame>{{true, true, false}}));
}

TEST(InputActionMap, KeysTypedIntoATextFieldDriveNoAction) {
    MapWorld w("frame 1 key down Space\nframe 3 key up Space\nframe 4 pad 0 button down A\n");
    // This state is reached through a static call rather than through the world, so the test
    // switches it off again at the end.
    engine::Input::state().SetTextWanted(true);
    // Space and the pad's A drive the same action, so the silence in frames 1 to 3 comes from the
    // text field and not from a missing binding.
    EXPECT_EQ(Record(w, w.controls->AButton, 5),
              (std::vector<Frame>{{false, false, false},
                                  {false, false, false},
                                  {false, false, false},
                                  {false, false, false},
                                  {true, true, false}}));  // the pad still plays
    engine::Input::state().SetTextWanted(false);
}

TEST(InputActionMap, ATriggerIsPressedFromHalfWay) {
    MapWorld w(
        "frame 0 pad 0 connect Gamepad\n"
        "frame 1 pad 0 axis RightTrigger 0.3\n"
        "frame 2 pad 0 axis RightTrigger 0.8\n"
        "frame 4 pad 0 axis RightTrigger 0.4\n");
    // The axis keeps its last value until the script changes it: 0.3 is not a press, 0.8 is held
    // through frame 3, and the fall to 0.4 in frame 4 is a release although the trigger is still
    // partly pulled.
    const std::vector<Frame> expected = {
        {false, false, false}, {false, false, false}, {true, true, false},
        {true, false, false},  {false, false, true},  {false, false, false},
    };
    EXPECT_EQ(Record(w, w.controls->RightTrigger, 6), expected);
}

TEST(InputActionMap, StickActionsReportAStickPushedBeforeTheMapIsEnabled) {
    // Built by hand, because MapWorld creates its controls before the first step and this test
    // needs them created after it.
    engine::Runtime rt;
    std::string error;
    ASSERT_TRUE(
        rt.GetSystem<engine::InputSystem>().UseScriptText("frame 0 pad 0 connect Gamepad\n"
                                                          "frame 0 pad 0 axis LeftX -1\n"
                                                          "frame 0 pad 0 axis RightY 1\n"
                                                          "frame 0 pad 0 button down A\n"
                                                          "frame 3 pad 0 button up A\n"
                                                          "frame 4 pad 0 button down A\n",
                                                          "script", error))
        << error;
    rt.Step();
    PlayerInputs controls;  // enabled now, with the stick already pushed
    // Read without another step, so the value can only come from the state found on enabling.
    EXPECT_EQ(controls.LeftStick.Value(), engine::Vector2(-1, 0));
    EXPECT_FLOAT_EQ(controls.LSLeft.Value(), 1);
    EXPECT_FLOAT_EQ(controls.RSUp.Value(), 1);
    EXPECT_FLOAT_EQ(controls.RSDown.Value(), 0);
    // A button held since before the map was enabled is not a press until it goes down anew.
    for (int frame = 1; frame <= 3; ++frame) {
        // Covers frames 1 to 3. The button comes up in frame 3, yet no release is reported, since
        // no press was ever seen.
        rt.Step();
        EXPECT_FALSE(controls.AButton.IsPressed()) << frame;
        EXPECT_FALSE(controls.AButton.WasPressed()) << frame;
        EXPECT_FALSE(controls.AButton.WasReleased()) << frame;
        EXPECT_FLOAT_EQ(controls.LSLeft.Value(), 1) << frame;
    }
    // Frame 4, where the button goes down again and counts at last.
    rt.Step();
    EXPECT_TRUE(controls.AButton.WasPressed());
}

TEST(InputActionMap, UnboundControlsAndAxesAreSilent) {
    MapWorld w(
        "frame 0 pad 0 connect Gamepad\n"
        "frame 1 pad 0 button down A\n"
        "frame 1 pad 0 button down DpadUp\n"
        "frame 1 pad 0 button down Back\n"
        "frame 1 key down Space\n");
    w.rt.Run(2);
    PlayerInputs& p = *w.controls;
    // The first two have actions with empty bindings and the third has no action at all; all must
    // read as rest. The pad's Back button is down here and still does not drive Select.
    for (const InputPlayerAction* c : {&p.FaceButton, &p.Select, &p.allButtons}) {
        EXPECT_FALSE(c->IsPressed());
        EXPECT_FALSE(c->WasPressed());
        EXPECT_FLOAT_EQ(c->Value(), 0);
    }
    // Zero although DpadUp is down: the pad's directions reach only the four separate controls,
    // not this one.
    EXPECT_EQ(p.Dpad.Value(), engine::Vector2());
    // True although nothing was pushed before, so here a release needs no earlier press, unlike on
    // the buttons.
    EXPECT_TRUE(p.Dpad.WasReleased());
}

TEST(InputActionMap, AnyConnectedPadDrivesTheMap) {
    MapWorld w(
        "frame 0 pad 0 connect Gamepad\n"
        "frame 0 pad 1 connect Gamepad\n"
        "frame 1 pad 1 button down Y\n"
        "frame 1 pad 0 axis LeftX 0.5\n"
        "frame 1 pad 1 axis LeftX -1\n");
    w.rt.Run(2);
    EXPECT_TRUE(w.controls->YButton.WasPressed());
    // The strongest push wins.
    EXPECT_FLOAT_EQ(w.controls->LeftStick.Value().x, -1);
}

TEST(InputActionMap, CallbacksFollowPressAndRelease) {
    struct Listener : GamepadControls::IDefaultActions {
        std::vector<std::string> seen;
// Writes one override for an action, recording its accessor and phase as text such as
// "Tab:started". The list macro below applies it to the default actions, so the listener follows
// that list without being edited.
#define FZ_ON(accessor, name)                                                    \
    void On##accessor(const InputActionCallbackContext& c) override {            \
        seen.push_back(std::string(#accessor) + ":" +                            \
                       (c.phase == InputActionPhase::Started     ? "started"     \
                        : c.phase == InputActionPhase::Performed ? "performed"   \
                                                                 : "canceled")); \
    }
        FZ_DEFAULT_ACTIONS(FZ_ON)
#undef FZ_ON
    };
    MapWorld w(
        "frame 1 key down Tab\n"
        "frame 2 key up Tab\n"
        "frame 4 key down Tab\n");
    Listener listener;
    w.controls->GamepadControls->Default().SetCallbacks(&listener);
    // Frames 0 to 2, with Tab down in 1 and up in 2. One press gives both started and performed,
    // and the release gives canceled.
    w.rt.Run(3);
    EXPECT_EQ(listener.seen,
              (std::vector<std::string>{"Tab:started", "Tab:performed", "Tab:canceled"}));
    // Detaches the listener, which is declared after the world and so destroyed before it. The
    // press in frame 4 must then add nothing, leaving the count at 3.
    w.controls->GamepadControls->Default().SetCallbacks(nullptr);
    w.rt.Run(3);
    EXPECT_EQ(listener.seen.size(), 3u);
}

TEST(InputActionMap, BadMapTextFailsNamingTheFault) {
    const struct {
        // Each text breaks one thing: the JSON itself, the map's name, a missing action, a
        // binding's path, an action's type or a binding's target.
        const char* text;
        // Only a part of the message, looked for anywhere in it.
        const char* fault;
    } cases[] = {
        {"not json", "GamepadControls: not a JSON object"},
        {R"({"maps": []})", "no action map \"Default\""},
        {R"({"maps": [{"name": "Default", "actions": [{"name": "A Button", "type": "Button"}]}]})",
         "no action \"B Button\" in the action map \"Default\""},
        {R"({"maps": [{"name": "Default", "actions": [{"name": "Z", "type": "Button"}],
             "bindings": [{"path": "<Keyboard>/nokey", "action": "Z"}]}]})",
         "map \"Default\", binding 0: binding path \"<Keyboard>/nokey\" names no control"},
        {R"({"maps": [{"name": "Default", "actions": [{"name": "Z", "type": "Toggle"}]}]})",
         "map \"Default\", action 0: unknown type \"Toggle\""},
        {R"({"maps": [{"name": "Default", "actions": [{"name": "Z", "type": "Button"}],
             "bindings": [{"path": "<Keyboard>/z", "action": "Q"}]}]})",
         "binding 0: names no action of the map (\"Q\")"},
    };
    // The order of the checks shows in the results. The texts with only a "Z" action also lack "A
    // Button", but the error names their bad binding or type, so the map is read in full before
    // the named actions are looked up.
    for (const auto& c : cases) {
        try {
            GamepadControls controls(c.text);
            // Reached only when the constructor throws nothing.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const InputMapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
