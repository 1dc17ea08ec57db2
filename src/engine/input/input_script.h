#pragma once
// The line format of input scripts (docs/input-scripts.md): one timed event per line,
//
//   frame 10 key down Space
//   t 1.5 touch began 1 200 100
//   frame 20 pad 0 button down A
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/touch.h"
#include "engine/math/vector.h"

namespace engine {

struct InputScriptEvent {
    enum class Kind {
        Key,
        MouseMove,
        MouseButton,
        MouseScroll,
        Touch,
        PadConnect,
        PadDisconnect,
        PadButton,
        PadAxis,
        Sensor,
        WindowSize,
        WindowFocus,
        Quit,
        Text,
    };

    int line = 0;
    bool byTime = false;
    int frame = 0;    // when !byTime
    double time = 0;  // real seconds, when byTime
    Kind kind = Kind::Quit;
    int code = 0;  // scancode, MouseButton, PadButton, PadAxis, finger id or MotionSensor
    int pad = 0;
    bool down = false;  // key or button down; focus gained
    TouchPhase phase = TouchPhase::Began;
    bool hasPosition = false;
    Vector3 value;     // position, scroll, axis value (x), sensor reading or window size
    std::string name;  // a connected pad's name, or the typed text
};

// The whole script, or false with `error` = "<label>:<line>: <fault>" for the first bad line.
bool ParseInputScript(std::string_view text, std::string_view label,
                      std::vector<InputScriptEvent>& out, std::string& error);

}  // namespace engine
