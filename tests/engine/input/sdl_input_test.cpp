/*
 * Checks how SDL events turn into the engine's input state: key edges, flipped positions, small
 * finger ids, window changes and controller values. Most tests push events into SDL's queue and
 * then call rt.Step(), which reads them, so a push has to come before the step whose state is
 * checked. The controller test sets values on a virtual joystick instead. SDL's queue is shared by
 * the whole process, which is why the fixture empties it before each test.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_input_backend.h"
#include "engine/scene/runtime.h"

using namespace engine;

namespace {

// The SDL path, fed with events pushed into SDL's own queue and a virtual game controller.
class SdlInput : public ::testing::Test {
  protected:
    void SetUp() override {
        input.UseDevices();
        // The position checks below are worked out from this size.
        input.SetWindowSize({640, 480});
        // Comes last so that events raised by the setup above, or left by an earlier test, don't
        // reach the first step.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    static void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Shares its name with the engine's Key enum. Key::Space still means the enum in these tests,
    // because C++ ignores functions when it looks up a name before "::".
    static void Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        Push(e);
    }
    // For a size change SDL carries width and height in data1 and data2; focus events leave them
    // 0.
    static void Window(Uint8 event, int w = 0, int h = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = w;
        e.window.data2 = h;
        Push(e);
    }
    Runtime rt;
    // Must stay below rt: members are initialized in declaration order, and this one is taken from
    // rt.
    InputSystem& input = rt.GetSystem<InputSystem>();
};

TEST_F(SdlInput, KeysIgnoreRepeats) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    rt.Step();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1);
    rt.Step();
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Space)) << "a held key's repeats are not presses";
    Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    rt.Step();
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(SdlInput, MouseAndTouchPositionsAreFlippedToBottomLeft) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 0;
    Push(e);
    rt.Step();
    // SDL counts rows down from the top, so row 0 of 480 becomes 479 - 0 = 479.
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 479)) << "the top row is the highest";

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.which = SDL_TOUCH_MOUSEID;  // made up by SDL from a touch: not a click
    click.button.button = SDL_BUTTON_LEFT;
    Push(click);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 77;
    finger.tfinger.fingerId = 123456789;
    // SDL gives finger positions as fractions of the window, from 0 to 1, with y growing
    // downwards.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    rt.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "SDL's finger ids become small stable ones";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // x is 0.5 * 639 = 319.5, and y is flipped first: (1 - 0.25) * 479 = 359.25.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.5f * 639, 0.75f * 479));

    // The same struct is sent again so that the touch and finger ids match, which ties the lift to
    // the finger that went down.
    finger.type = SDL_FINGERUP;
    Push(finger);
    rt.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(SdlInput, WindowEventsReachTheRuntime) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
    rt.Step();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    rt.Step();
    EXPECT_FALSE(input.focused());
    // No SDL_KEYUP was pushed; losing focus is what lets the shift key go.
    EXPECT_TRUE(Input::GetKeyUp(Key::LeftShift));
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Pushed together with the focus event, so a single step has to handle both.
    Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 768);
    rt.Step();
    EXPECT_TRUE(input.focused());
    EXPECT_TRUE(input.windowResized());
    EXPECT_EQ(input.windowSize(), (Vector2Int{1024, 768}));
    EXPECT_FALSE(rt.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    rt.Step();
    EXPECT_TRUE(rt.quitRequested());
}

TEST_F(SdlInput, ScriptStandsInForDevicesButWindowEventsStillCount) {
    std::string error;
    // The fixture has already chosen devices; the script takes over from them for keys, so the A
    // pushed below isn't seen while B is.
    ASSERT_TRUE(input.UseScriptText("frame 0 key down B\n", "s", error)) << error;
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    rt.Step();
    EXPECT_TRUE(Input::GetKey(Key::B));
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_TRUE(rt.quitRequested());
}

TEST_F(SdlInput, VirtualControllerPlugsInReadsAndUnplugs) {
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The device index is only a place in SDL's current list and is what detaching takes; the
    // instance id names this joystick itself.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    rt.Step();
    ASSERT_EQ(Input::gamepads().size(), 1u);
    EXPECT_EQ(Input::gamepads()[0].slot, 0);
    EXPECT_FALSE(Input::gamepads()[0].name.empty());
    EXPECT_FALSE(Input::gamepads()[0].accelerometer) << "no sensor on this pad";

    // SDL finds only joysticks that are open by instance id, so this has to follow the step in
    // which the engine picks up the pad.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    ASSERT_TRUE(stick);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    rt.Step();
    const Gamepad* pad = Input::gamepad(0);
    ASSERT_TRUE(pad);
    // Raw axes run from -32768 to 32767 and SDL's y points down, so -32768 on LEFTY reads as +1
    // and 32767 on LEFTX as 1.
    EXPECT_EQ(pad->leftStick(), Vector2(1, 1));
    EXPECT_EQ(pad->rightTrigger(), 1.0f);
    EXPECT_TRUE(pad->GetButtonDown(PadButton::A));
    EXPECT_TRUE(pad->GetButton(PadButton::RightTrigger));

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    // The pad leaves the list in the first step after it is detached.
    rt.Step();
    EXPECT_TRUE(Input::gamepads().empty());
}

TEST(GamepadDisplayName, NamesTheFamilyPromptsLookFor) {
    // The product text isn't simply passed on: "PS4 Controller" becomes the DUALSHOCK 4 name,
    // while "Xbox One Controller" stays as it is. An unknown type with a null product gives
    // "Gamepad".
    struct Case {
        SDL_GameControllerType type;
        const char* product;
        const char* name;
    } cases[] = {
        {SDL_CONTROLLER_TYPE_PS4, "PS4 Controller", "DUALSHOCK 4 Wireless Controller"},
        {SDL_CONTROLLER_TYPE_PS3, "PS3 Controller", "DUALSHOCK 3 Controller"},
        {SDL_CONTROLLER_TYPE_PS5, "PS5 Controller", "DualSense Wireless Controller"},
        {SDL_CONTROLLER_TYPE_XBOXONE, "Xbox One Controller", "Xbox One Controller"},
        {SDL_CONTROLLER_TYPE_XBOX360, "X-Box pad", "Xbox Controller"},
        {SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO, "Nintendo Switch Pro Controller",
         "Nintendo Switch Pro Controller"},
        {SDL_CONTROLLER_TYPE_UNKNOWN, nullptr, "Gamepad"},
    };
    for (const auto& c : cases) EXPECT_EQ(GamepadDisplayName(c.type, c.product), c.name);
}

}  // namespace
