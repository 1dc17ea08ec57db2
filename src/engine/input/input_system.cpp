/*
 * Merges two input sources into one state once per frame: the SDL backend and the script backend,
 * either of which may be absent. Choosing devices drops the script, while choosing a script keeps
 * an existing SDL backend for its window events but turns its devices off. After both have been
 * pumped, the collected window events update the size and focus kept here and are passed on to the
 * runtime.
 */
#include "engine/input/input_system.h"

#include <optional>

#include "engine/input/scripted_input_backend.h"
#include "engine/input/sdl_input_backend.h"
#include "engine/platform/files.h"
#include "engine/time/time.h"

namespace engine {

InputSystem::InputSystem() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (rt && !rt->options().headless) UseDevices();
}

InputSystem::~InputSystem() = default;

void InputSystem::UseDevices() {
    if (!sdl_) sdl_ = std::make_unique<SdlInputBackend>();
    sdl_->SetDevicesEnabled(true);
    script_.reset();
}

bool InputSystem::UseScript(const std::string& file, std::string& error) {
    std::optional<std::string> text = Files::Read(file);
    if (!text) {
        error = file + ": cannot open input script";
        return false;
    }
    return UseScriptText(*text, file, error);
}

bool InputSystem::UseScriptText(std::string_view text, std::string_view label, std::string& error) {
    std::vector<InputScriptEvent> events;
    if (!ParseInputScript(text, label, events, error)) return false;
    // Reached only after a successful parse, so a bad script leaves the previous one and its
    // window size in place.
    scriptWindowSize_ = {};
    for (const InputScriptEvent& e : events) {
        const bool first = e.byTime ? e.time <= 0 : e.frame <= 0;
        if (first && e.kind == InputScriptEvent::Kind::WindowSize)
            scriptWindowSize_ = {static_cast<int>(e.value.x), static_cast<int>(e.value.y)};
    }
    script_ = std::make_unique<ScriptedInputBackend>(std::move(events));
    if (sdl_) sdl_->SetDevicesEnabled(false);
    return true;
}

bool InputSystem::scriptFinished() const {
    return script_ && script_->finished();
}

void InputSystem::BeginFrame() {
    Runtime* rt = Runtime::CurrentOrNull();
    PumpContext context;
    context.frame = rt ? rt->framesRun() : 0;
    context.time = Time::unscaledTimeD;
    context.windowSize = windowSize_;

    WindowEvents window;
    state_.BeginFrame();
    // SDL goes first, so a size or focus set by the script in the same frame wins.
    if (sdl_) sdl_->Pump(state_, window, context);
    if (script_) script_->Pump(state_, window, context);
    // Waits for both pumps, so presses from the frame that lost focus are covered too.
    if (window.focusLost) state_.ReleaseAll();
    state_.EndFrame();

    // Must precede the assignment below, and an event repeating the known size does not count as a
    // resize.
    resized_ = window.size && *window.size != windowSize_;
    if (window.size) windowSize_ = *window.size;
    if (!rt) return;
    if (window.focus && *window.focus != focused_) {
        focused_ = *window.focus;
        rt->SetFocus(focused_);
    }
    if (window.quit) rt->RequestQuit();
}

}  // namespace engine
