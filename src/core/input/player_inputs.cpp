/*
 * Builds the named controls that the rest of the game polls. The constructor creates the map
 * wrapper, enables it and hands pointers to its actions to the named controls, which do not own
 * them. A poll then goes straight from the named control to its action, so the wrapper is kept in
 * the same object.
 */
#include "core/input/player_inputs.h"

// The member GamepadControls hides the class of the same name in this scope, so the class has to
// be written with a leading `::`.
PlayerInputs::PlayerInputs() : GamepadControls(std::make_unique<::GamepadControls>()) {
    GamepadControls->Enable();
    ::GamepadControls::DefaultActions d = GamepadControls->Default();
    Click = InputPlayerAction(d.Click());
    RightClick = InputPlayerAction(d.RightClick());
    Shift = InputPlayerAction(d.Shift());
    Escape = InputPlayerAction(d.Escape());
    Z = InputPlayerAction(d.Z());
    X = InputPlayerAction(d.X());
    P = InputPlayerAction(d.P());
    A = InputPlayerAction(d.A());
    B = InputPlayerAction(d.B());
    AButton = InputPlayerAction(d.AButton());
    BButton = InputPlayerAction(d.BButton());
    XButton = InputPlayerAction(d.XButton());
    YButton = InputPlayerAction(d.YButton());
    FaceButton = InputPlayerAction(d.FaceButton());
    LeftTrigger = InputPlayerAction(d.LeftTrigger());
    RightTrigger = InputPlayerAction(d.RightTrigger());
    RightBumper = InputPlayerAction(d.RightBumper());
    LeftBumper = InputPlayerAction(d.LeftBumper());
    Start = InputPlayerAction(d.Start());
    Select = InputPlayerAction(d.Select());
    Tab = InputPlayerAction(d.Tab());
    CapsLock = InputPlayerAction(d.CapsLock());
    DpadUp = InputPlayerAction(d.DpadUp());
    DpadDown = InputPlayerAction(d.DpadDown());
    DpadRight = InputPlayerAction(d.DpadRight());
    DpadLeft = InputPlayerAction(d.DpadLeft());
    // The stick directions take the Move and Aim actions, so a stick can be polled like a button;
    // the axes below read separate X and Y actions.
    LSLeft = InputPlayerAction(d.MoveLeft());
    LSRight = InputPlayerAction(d.MoveRight());
    LSUp = InputPlayerAction(d.MoveUp());
    LSDown = InputPlayerAction(d.MoveDown());
    RSLeft = InputPlayerAction(d.AimLeft());
    RSRight = InputPlayerAction(d.AimRight());
    RSUp = InputPlayerAction(d.AimUp());
    RSDown = InputPlayerAction(d.AimDown());
    // Without actions its Value() is (0, 0); D-pad steps come from the four Dpad buttons through
    // DpadStepPressed().
    Dpad = InputPlayerAxis();
    RightStick = InputPlayerAxis(d.RightStickX(), d.RightStickY());
    LeftStick = InputPlayerAxis(d.LeftStickX(), d.LeftStickY());
    allButtons = InputPlayerAction();
}

PlayerInputs::~PlayerInputs() = default;
