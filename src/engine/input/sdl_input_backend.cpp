/*
 * Turns SDL's event queue into the engine's input state and window events. Each pump first does
 * the setup that depends on what the game has asked for, then drains the queue, then reads the
 * motion sensors, which are polled rather than taken from events. Window events are handled even
 * while the devices are off, so a script can replace the controls without cutting off the window.
 * Along the way, positions change from a top-left to a bottom-left origin, and SDL's finger and
 * pad ids are mapped to small ids and slots.
 */
#include "engine/input/sdl_input_backend.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/log.h"

namespace engine {

namespace {

// Used for both starting and quitting, which have to match because SDL counts the users of each
// subsystem.
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;

// The range of Sint16 is lopsided: -32768 / 32767 is slightly below -1, so it is clamped.
// Triggers, which SDL reports from 0 upwards, come out as 0 to 1.
float StickValue(Sint16 raw) {
    return std::clamp(raw / 32767.0f, -1.0f, 1.0f);
}

// Only the text is converted, so word must be given in upper case already.
bool ContainsUpper(std::string_view text, std::string_view word) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper.find(word) != std::string::npos;
}

// Buttons beyond the five known ones give nullopt, and the caller then leaves the button state
// alone.
std::optional<MouseButton> FromSdlButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_X1:
            return MouseButton::X1;
        case SDL_BUTTON_X2:
            return MouseButton::X2;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Button and axis numbers from SDL are cast directly to these enums, so their order must match
// SDL's.
static_assert(static_cast<int>(PadButton::Touchpad) == SDL_CONTROLLER_BUTTON_TOUCHPAD);
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

// Keeps the product's own name when it already shows the family and replaces it otherwise: a PS4
// pad called "Wireless Controller" becomes "DUALSHOCK 4 Wireless Controller". A null or empty name
// counts as "Gamepad", which is what an unrecognized type then returns.
std::string GamepadDisplayName(SDL_GameControllerType type, const char* productName) {
    std::string product = productName && *productName ? productName : "Gamepad";
    switch (type) {
        // Prompts pick their art by family, so the family must show in the name.
        case SDL_CONTROLLER_TYPE_PS3:
            return ContainsUpper(product, "DUALSHOCK") ? product : "DUALSHOCK 3 Controller";
        case SDL_CONTROLLER_TYPE_PS4:
            return ContainsUpper(product, "DUALSHOCK") ? product
                                                       : "DUALSHOCK 4 Wireless Controller";
        case SDL_CONTROLLER_TYPE_PS5:
            return ContainsUpper(product, "DUALSENSE") ? product : "DualSense Wireless Controller";
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return ContainsUpper(product, "XBOX") ? product : "Xbox Controller";
        default:
            return product;
    }
}

SdlInputBackend::SdlInputBackend() {
    // On failure initialized_ is not set, and the pump and destructor then do nothing.
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error(std::string("Input: SDL could not start its input devices: ") + SDL_GetError());
        return;
    }
    initialized_ = true;
    // Pads already plugged in arrive as device-added events on the first pump.
}

SdlInputBackend::~SdlInputBackend() {
    if (!initialized_) return;
    // After an SDL_Quit elsewhere SDL has already closed (and freed) our devices.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    if (SDL_WasInit(SDL_INIT_SENSOR))
        for (auto& [sensor, kind] : sensors_) SDL_SensorClose(sensor);
    // Comes after the devices are closed, and gives up only the use taken in the constructor.
    SDL_QuitSubSystem(kSubsystems);
}

// Asks SDL for the window's size and remembers it. If there is no such window, or its size is not
// positive, the last known size is kept and returned, so the result may still be zero.
Vector2Int SdlInputBackend::SizeOf(Uint32 windowId) {
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        Vector2Int size;
        SDL_GetWindowSize(w, &size.x, &size.y);
        if (size.x > 0 && size.y > 0) windowSize_ = size;
    }
    return windowSize_;
}

Vector2 SdlInputBackend::FromTopLeft(Uint32 windowId, float x, float y) {
    Vector2Int size = windowSize_.y > 0 ? windowSize_ : SizeOf(windowId);
    if (size.y <= 0) return {x, y};  // no window to measure: nothing better to give
    // Rows run from 0 to height - 1: in a window 720 high, y = 0 becomes 719 and y = 719 becomes
    // 0.
    return {x, static_cast<float>(size.y - 1) - y};
}

// Gives a finger the lowest free small number and keeps it until the finger lifts. Without
// allocate, a finger that has no number gives -1, so a move or lift whose press was not seen is
// ignored.
int SdlInputBackend::FingerId(SDL_TouchID touch, SDL_FingerID finger, InputState& state,
                              bool allocate) {
    auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    int id = 0;
    // Checks both places: the touch state may still be using a number after its finger has left
    // the map, and the map may hold one that the state does not report as in use.
    auto taken = [&](int candidate) {
        if (state.touch().InUse(candidate)) return true;
        for (auto& [k, v] : fingers_)
            if (v == candidate) return true;
        return false;
    };
    while (taken(id)) ++id;
    fingers_[key] = id;
    return id;
}

void SdlInputBackend::Pump(InputState& state, WindowEvents& window, const PumpContext& context) {
    if (!initialized_) return;
    // The caller's size may come from the renderer before any size event, and it is the one needed
    // to flip positions.
    if (context.windowSize.y > 0) windowSize_ = context.windowSize;
    if (devicesEnabled_) state.SetTouchscreenPresent(SDL_GetNumTouchDevices() > 0);
    if (devicesEnabled_ && !sensorsProbed_) ProbeSensors(state);
    // Sensors are opened only once something wants them; the probe above has already reported
    // which exist.
    if (devicesEnabled_ && state.sensorsWanted() && !sensorsStarted_) StartSensors(state);
    // Desktops type into the window all the time; where typing needs the on-screen keyboard,
    // it shows only while a text field has the focus.
    if (devicesEnabled_ && SDL_HasScreenKeyboardSupport() && state.textWanted() != textShown_) {
        // Remembered so that SDL is told only when the wish changes, not every frame.
        textShown_ = state.textWanted();
        if (textShown_)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, state, window);
    // SDL refreshes its sensors while events are pumped, so reading after the loop gives this
    // frame's values.
    if (devicesEnabled_ && sensorsStarted_) ReadSensors(state);
}

// Works in two stages: the first switch deals with quitting, the window and the app's lifecycle
// whatever the device setting, and the second deals with the controls.
void SdlInputBackend::Handle(const SDL_Event& e, InputState& state, WindowEvents& window) {
    switch (e.type) {
        case SDL_QUIT:
            window.quit = true;
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    window.focus = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    window.focus = false;
                    // Kept apart from focus, which a gain later in the same pump overwrites. Keys
                    // must still be released then, as their key-up events may have gone to another
                    // window.
                    window.focusLost = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    windowSize_ = {e.window.data1, e.window.data2};
                    window.size = windowSize_;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    // Reports a size only if none is known yet, so showing a window again does not
                    // replace a known one.
                    if (windowSize_.y <= 0 && SizeOf(e.window.windowID).y > 0)
                        window.size = windowSize_;
                    break;
                default:
                    break;
            }
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            // With the devices off, the touches in the state belong to the script and are left
            // alone. SDL's finger numbers are forgotten either way.
            if (devicesEnabled_) state.touch().CancelAll();
            fingers_.clear();
            return;
        default:
            break;
    }
    // Device events have still been taken off the queue, so they do not pile up and burst in when
    // the devices are turned back on.
    if (!devicesEnabled_) return;

    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat sends further key-down events while a key is held; dropping them leaves
            // one press per hold.
            if (!e.key.repeat) state.SetKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            state.AddTypedText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. Fingers are handled below, so letting
            // these through would count a touch twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                state.SetMousePosition(FromTopLeft(e.motion.windowID,
                                                   static_cast<float>(e.motion.x),
                                                   static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // Set before the button so that the press happens where the click was, even if no
            // motion event came first.
            state.SetMousePosition(FromTopLeft(e.button.windowID, static_cast<float>(e.button.x),
                                               static_cast<float>(e.button.y)));
            if (auto b = FromSdlButton(e.button.button))
                state.SetMouseButton(*b, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports opposite signs, and the factor turns them back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            state.AddScroll(Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A finger event proves there is a touch screen, even if the device count at the start
            // of the pump was zero.
            state.SetTouchscreenPresent(true);
            Vector2Int size = windowSize_.y > 0 ? windowSize_ : SizeOf(e.tfinger.windowID);
            auto span = [](int pixels) { return static_cast<float>(std::max(pixels - 1, 0)); };
            // SDL gives fingers as fractions of the window from the top left. In a 1280 by 720
            // window, (0.5, 0.25) becomes (639.5, 539.25), that is 0.5 * 1279 and 0.75 * 719. The
            // span stops at 0 so that an unknown size cannot give negative positions.
            Vector2 p{e.tfinger.x * span(size.x), (1 - e.tfinger.y) * span(size.y)};
            int id =
                FingerId(e.tfinger.touchId, e.tfinger.fingerId, state, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                state.touch().Down(id, p);
            } else if (e.type == SDL_FINGERMOTION) {
                state.touch().Move(id, p);
            } else {
                state.touch().Up(id, p);
                // Frees the number for a later finger, and must follow the lift, which still needs
                // it.
                fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends a device index here, but an instance id with removals, buttons and axes.
            // The two must not be mixed up.
            OpenPad(e.cdevice.which, state);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which, state);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Events from pads that were not opened, for instance because no slot was free, are
            // skipped. The range check keeps the cast inside the enum.
            if (auto it = pads_.find(e.cbutton.which);
                it != pads_.end() && e.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
                state.SetPadButton(it->second.slot, static_cast<PadButton>(e.cbutton.button),
                                   e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto it = pads_.find(e.caxis.which);
                it != pads_.end() && e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
                auto axis = static_cast<PadAxis>(e.caxis.axis);
                float v = StickValue(e.caxis.value);
                // SDL's sticks point down for positive y; ours point up.
                if (axis == PadAxis::LeftY || axis == PadAxis::RightY) v = -v;
                state.SetPadAxis(it->second.slot, axis, v);
            }
            break;
        default:
            break;
    }
}

void SdlInputBackend::OpenPad(int deviceIndex, InputState& state) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // Pads are stored by instance id because device indices shift as devices come and go.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (pads_.count(id)) return;  // SDL may announce a pad twice
    // Found before opening the device, so giving up here leaves nothing to close.
    int slot = state.FreeSlot();
    if (slot < 0) return;
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::Warning(std::string("Input: cannot open gamepad: ") + SDL_GetError());
        return;
    }
    const char* product = SDL_GameControllerName(gc);
    Gamepad& pad = state.ConnectPad(
        slot, GamepadDisplayName(SDL_GameControllerGetType(gc), product), product ? product : "");
    // What is already held or pushed counts at once, without a press edge.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        pad.buttons.SetQuietly(
            static_cast<size_t>(b),
            SDL_GameControllerGetButton(gc, static_cast<SDL_GameControllerButton>(b)) != 0);
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        auto axis = static_cast<PadAxis>(a);
        float v = StickValue(SDL_GameControllerGetAxis(gc, static_cast<SDL_GameControllerAxis>(a)));
        if (axis == PadAxis::LeftY || axis == PadAxis::RightY) v = -v;
        state.SetPadAxis(slot, axis, v, true);
    }
    // A value, even zero, marks the sensor as present; ReadSensors relies on this to know what to
    // switch on and read.
    if (SDL_GameControllerHasSensor(gc, SDL_SENSOR_ACCEL)) pad.accelerometer = Vector3{};
    if (SDL_GameControllerHasSensor(gc, SDL_SENSOR_GYRO)) pad.gyroscope = Vector3{};
    pads_[id] = Pad{gc, slot, false};
}

void SdlInputBackend::ClosePad(SDL_JoystickID id, InputState& state) {
    auto it = pads_.find(id);
    // A removal can also arrive for a device that was not opened as a pad.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second.controller);
    state.DisconnectPad(it->second.slot);
    pads_.erase(it);
}

// Reports which sensors exist without opening them, so the game can tell before it asks for
// readings.
void SdlInputBackend::ProbeSensors(InputState& state) {
    sensorsProbed_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_SensorType type = SDL_SensorGetDeviceType(i);
        if (type == SDL_SENSOR_ACCEL) state.SetSensorPresent(MotionSensor::Accelerometer, true);
        if (type == SDL_SENSOR_GYRO) state.SetSensorPresent(MotionSensor::Gyroscope, true);
    }
}

void SdlInputBackend::StartSensors(InputState& state) {
    // Set before trying, so a sensor that fails to open is not retried every frame.
    sensorsStarted_ = true;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_SensorType type = SDL_SensorGetDeviceType(i);
        if (type != SDL_SENSOR_ACCEL && type != SDL_SENSOR_GYRO) continue;
        MotionSensor kind =
            type == SDL_SENSOR_ACCEL ? MotionSensor::Accelerometer : MotionSensor::Gyroscope;
        // One sensor of each kind is enough. Only opened ones are listed, so if the first
        // accelerometer fails to open the next one is tried.
        bool have = std::any_of(sensors_.begin(), sensors_.end(),
                                [&](auto& s) { return s.second == kind; });
        if (have) continue;
        if (SDL_Sensor* s = SDL_SensorOpen(i)) {
            sensors_.push_back({s, kind});
            state.SetSensorPresent(kind, true);
        }
    }
}

// Copies the latest readings of the device's own sensors and of each pad. A failed read keeps the
// previous value.
void SdlInputBackend::ReadSensors(InputState& state) {
    float d[3];
    for (auto& [sensor, kind] : sensors_)
        if (SDL_SensorGetData(sensor, d, 3) == 0) state.SetSensor(kind, {d[0], d[1], d[2]});
    for (auto& [id, pad] : pads_) {
        Gamepad* g = state.FindPad(pad.slot);
        if (!g) continue;
        // Switched on at the pad's first reading and not in StartSensors, so pads plugged in later
        // get their sensors too.
        if (!pad.sensorsOn) {
            pad.sensorsOn = true;
            if (g->accelerometer)
                SDL_GameControllerSetSensorEnabled(pad.controller, SDL_SENSOR_ACCEL, SDL_TRUE);
            if (g->gyroscope)
                SDL_GameControllerSetSensorEnabled(pad.controller, SDL_SENSOR_GYRO, SDL_TRUE);
        }
        if (g->accelerometer &&
            SDL_GameControllerGetSensorData(pad.controller, SDL_SENSOR_ACCEL, d, 3) == 0)
            g->accelerometer = Vector3{d[0], d[1], d[2]};
        if (g->gyroscope &&
            SDL_GameControllerGetSensorData(pad.controller, SDL_SENSOR_GYRO, d, 3) == 0)
            g->gyroscope = Vector3{d[0], d[1], d[2]};
    }
}

}  // namespace engine
