#pragma once
// What the placing controller and the tools need of the pointer cursor, the camera and its rig
// (through the game manager's references, with their absence tolerated), and the entries for
// level objects that live in another library, which fills them in when it registers its types.
// An empty entry means the part is not there.
#include <functional>

#include "engine/platform/hook.h"

#include "engine/math/vector.h"

namespace engine {
class Transform;
}

// GameCursor.Instance as the tools read it.
struct ToolCursor {
    // A stand-in for the cursor's position (tests); empty: the cursor's own.
    static inline engine::Hook<engine::Vector2()> standIn{"tools: cursor stand-in",
                                                         engine::HookNeed::Optional};

    // cursorPos; without a cursor, the mouse's world point through the main camera.
    static engine::Vector2 CursorPos();
    // adjustedPos, where the hand sprite stands; the stand-in or CursorPos() without a cursor.
    static engine::Vector2 AdjustedPos();
    static bool CantPlaceObj();
    // Without a cursor: the game manager's copy (GameManager.mouseMode).
    static bool MouseMode();
    // GameCursor.allowDpad: the D-pad moves the cursor (true without a cursor).
    static bool AllowDpad();
    static void ShowCursor();
    static void HideCursor();
};

// The game camera (GameManager.cam) and the camera rig (GameManager.cameraMan).
struct ToolCamera {
    static void SetCameraMovePercent(float percent);
    static void SetTimeSlowFreezeCam(float value);
    static void HoldPosition(int holdFrames);
    static void SmoothLookAtPlayer(float time, bool unscaledTime);
    // The rig's playerCameraOffset, or null without a rig.
    static engine::Vector2* PlayerCameraOffset();
    // Puts the rig at a world position (free-camera mode).
    static void PlaceRig(engine::Vector3 position);
};

// Level objects the tools consult.
struct ToolLevel {
    // Balloon.Instance is set: a balloon is being ridden. Empty (a run without the level
    // mechanics), a placed balloon tool (a live copy of the template) counts.
    static inline engine::Hook<bool()> balloonPresent{"tools: balloon present"};
    // CaterpillarHead.Instance.AddBerry(berry); in a level without a caterpillar it does
    // nothing and the berry is a plain placed object.
    static inline engine::Hook<void(engine::Transform& berry)> addBerry{"tools: add berry"};

    static bool BalloonPresent() { return balloonPresent.OrElse(&BalloonPlaced); }
    static bool BalloonPlaced();
    // RotatingLevelManager.Instance.rotationContainer; null in a level that does not rotate.
    static engine::Transform* RotationContainer();
};

// Empties every entry above (tests).
void ResetToolLinks();
