/*
 * Feeds script events into the input state when their frame or time arrives. The constructor sorts
 * the event indices into two queues, one by frame and one by time, and each pump advances a cursor
 * through both, puts what is due back into file order and applies it. The cursors only move
 * forward, so an event is applied once and a replay cannot be rewound.
 */
#include "engine/input/scripted_input_backend.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of float steps; an event at t 1.5 belongs to the frame starting then.
constexpr double kTimeSlack = 1e-6;
}  // namespace

ScriptedInputBackend::ScriptedInputBackend(std::vector<InputScriptEvent> events)
    : events_(std::move(events)) {
    // The queues hold indices because an index is also the event's place in the file, which Pump
    // needs later.
    for (size_t i = 0; i < events_.size(); ++i) {
        (events_[i].byTime ? byTime_ : byFrame_).push_back(i);
        if (events_[i].kind == InputScriptEvent::Kind::Touch) hasTouches_ = true;
    }
    // For events at frames 5, 2 and 5 the queue becomes 1, 0, 2: earliest first, with ties left in
    // file order.
    std::stable_sort(byFrame_.begin(), byFrame_.end(),
                     [&](size_t a, size_t b) { return events_[a].frame < events_[b].frame; });
    std::stable_sort(byTime_.begin(), byTime_.end(),
                     [&](size_t a, size_t b) { return events_[a].time < events_[b].time; });
}

// True from the start for an empty script, and otherwise from the pump that applies the last
// event.
bool ScriptedInputBackend::finished() const {
    return nextFrame_ == byFrame_.size() && nextTime_ == byTime_.size();
}

void ScriptedInputBackend::Pump(InputState& state, WindowEvents& window,
                                const PumpContext& context) {
    // A replay with touches stands for a device with a touch screen.
    if (hasTouches_) state.SetTouchscreenPresent(true);
    // Uses "at or before" and not equality, so when frames or time jump ahead the skipped events
    // are applied together now and not lost.
    std::vector<size_t> due;
    while (nextFrame_ < byFrame_.size() && events_[byFrame_[nextFrame_]].frame <= context.frame)
        due.push_back(byFrame_[nextFrame_++]);
    while (nextTime_ < byTime_.size() &&
           events_[byTime_[nextTime_]].time <= context.time + kTimeSlack)
        due.push_back(byTime_[nextTime_++]);
    // Needed because frame events were collected before timed ones. If event 0 is timed and event
    // 1 is by frame, due holds 1, 0 until this sort.
    std::sort(due.begin(), due.end());  // file order
    for (size_t i : due) Apply(events_[i], state, window);
}

void ScriptedInputBackend::Apply(const InputScriptEvent& e, InputState& state,
                                 WindowEvents& window) {
    using Kind = InputScriptEvent::Kind;
    Vector2 xy{e.value.x, e.value.y};
    bool padEvent = e.kind == Kind::PadButton || e.kind == Kind::PadAxis;
    // Lets a script use a pad without connecting it first. A pad already connected keeps its name,
    // and one that was disconnected comes back on its next button or axis event.
    if (padEvent && !state.FindPad(e.pad)) state.ConnectPad(e.pad, "Gamepad");
    switch (e.kind) {
        case Kind::Key:
            state.SetKey(e.code, e.down);
            break;
        case Kind::MouseMove:
            state.SetMousePosition(xy);
            break;
        case Kind::MouseButton:
            state.SetMouseButton(static_cast<MouseButton>(e.code), e.down);
            break;
        case Kind::MouseScroll:
            state.AddScroll(xy);
            break;
        case Kind::Touch:
            switch (e.phase) {
                case TouchPhase::Began:
                    state.touch().Down(e.code, xy);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    state.touch().Move(e.code, xy);
                    break;
                case TouchPhase::Ended:
                    // A lift may leave out its position; xy is then not meaningful and must not be
                    // passed on.
                    if (e.hasPosition)
                        state.touch().Up(e.code, xy);
                    else
                        state.touch().Up(e.code);
                    break;
                case TouchPhase::Cancelled:
                    state.touch().Cancel(e.code);
                    break;
            }
            break;
        case Kind::PadConnect:
            state.ConnectPad(e.pad, e.name);
            break;
        case Kind::PadDisconnect:
            state.DisconnectPad(e.pad);
            break;
        // Triggers are axes in the input state, so naming one as a button has to be turned into an
        // axis value.
        case Kind::PadButton: {
            auto b = static_cast<PadButton>(e.code);
            // A trigger named as a button is pulled all the way or let go.
            if (b == PadButton::LeftTrigger || b == PadButton::RightTrigger)
                state.SetPadAxis(
                    e.pad,
                    b == PadButton::LeftTrigger ? PadAxis::LeftTrigger : PadAxis::RightTrigger,
                    e.down ? 1.0f : 0.0f);
            else
                state.SetPadButton(e.pad, b, e.down);
            break;
        }
        case Kind::PadAxis:
            state.SetPadAxis(e.pad, static_cast<PadAxis>(e.code), e.value.x);
            break;
        case Kind::Sensor:
            state.SetSensor(static_cast<MotionSensor>(e.code), e.value);
            break;
        case Kind::WindowSize:
            window.size = Vector2Int{static_cast<int>(e.value.x), static_cast<int>(e.value.y)};
            break;
        case Kind::WindowFocus:
            window.focus = e.down;
            if (!e.down) window.focusLost = true;
            break;
        case Kind::Quit:
            window.quit = true;
            break;
        case Kind::Text:
            state.AddTypedText(e.name);
            break;
    }
}

}  // namespace engine
