#pragma once
// The 38 actions of the map "Default": the accessor name the game uses and the action's name in
// the map text, in map order. Expanded with ENTRY(Accessor, "Action name").
#define FZ_DEFAULT_ACTIONS(ENTRY)        \
    ENTRY(AButton, "A Button")           \
    ENTRY(BButton, "B Button")           \
    ENTRY(XButton, "X Button")           \
    ENTRY(YButton, "Y Button")           \
    ENTRY(LeftTrigger, "Left Trigger")   \
    ENTRY(RightTrigger, "Right Trigger") \
    ENTRY(RightBumper, "Right Bumper")   \
    ENTRY(LeftBumper, "Left Bumper")     \
    ENTRY(DpadUp, "D-pad Up")            \
    ENTRY(DpadDown, "D-pad Down")        \
    ENTRY(DpadRight, "D-pad Right")      \
    ENTRY(DpadLeft, "D-pad Left")        \
    ENTRY(Start, "Start")                \
    ENTRY(RightStickX, "Right Stick X")  \
    ENTRY(LeftStickX, "Left Stick X")    \
    ENTRY(RightStickY, "Right Stick Y")  \
    ENTRY(LeftStickY, "Left Stick Y")    \
    ENTRY(Escape, "Escape")              \
    ENTRY(Click, "Click")                \
    ENTRY(RightClick, "RightClick")      \
    ENTRY(AimLeft, "Aim Left")           \
    ENTRY(AimRight, "Aim Right")         \
    ENTRY(AimUp, "Aim Up")               \
    ENTRY(AimDown, "Aim Down")           \
    ENTRY(MoveLeft, "Move Left")         \
    ENTRY(MoveRight, "Move Right")       \
    ENTRY(MoveUp, "Move Up")             \
    ENTRY(MoveDown, "Move Down")         \
    ENTRY(Shift, "Shift")                \
    ENTRY(Z, "Z")                        \
    ENTRY(X, "X")                        \
    ENTRY(P, "P")                        \
    ENTRY(A, "A")                        \
    ENTRY(B, "B")                        \
    ENTRY(Tab, "Tab")                    \
    ENTRY(CapsLock, "CapsLock")          \
    ENTRY(FaceButton, "FaceButton")      \
    ENTRY(Select, "Select")
