#pragma once
// Pumps input once per frame, first thing in the frame, and keeps the frame's device state
// (read by game code through Input, engine/input/input.h). The same pump delivers the window's
// events: quit requests go to Runtime::RequestQuit, focus changes to Runtime::SetFocus, and size
// changes are kept here for the renderer.
//
// Made on first use. Windowed runtimes read the real devices through SDL; headless ones have no
// devices until the app calls UseScript (the executable's --input FILE) or UseDevices.
#include <memory>
#include <string>
#include <string_view>

#include "engine/input/input_state.h"
#include "engine/math/vector.h"
#include "engine/scene/runtime.h"

namespace engine {

class SdlInputBackend;
class ScriptedInputBackend;

class InputSystem : public System {
  public:
    InputSystem();
    ~InputSystem() override;

    int order() const override { return static_cast<int>(SystemOrder::Input); }
    void BeginFrame() override;

    // Real devices through SDL.
    void UseDevices();
    // Replays a script in place of the devices (when windowed, the window's events still come
    // from SDL). On a bad file or line returns false with `error` naming the file and line, and
    // input stays as it was.
    bool UseScript(const std::string& file, std::string& error);
    bool UseScriptText(std::string_view text, std::string_view label, std::string& error);
    // The script has no events left to apply (false without a script).
    bool scriptFinished() const;
    // The window size a script sets in its first frame (zero when it sets none): its positions
    // are pixels of that window, so the app opens its window or picture at that size.
    Vector2Int scriptWindowSize() const { return scriptWindowSize_; }

    const InputState& state() const { return state_; }

    // The window, as far as input knows it: its size in window pixels (zero until known), whether
    // the size changed this frame, and whether it has focus.
    Vector2Int windowSize() const { return windowSize_; }
    bool windowResized() const { return resized_; }
    bool focused() const { return focused_; }
    // The renderer tells the size of the window it made, so positions can be flipped from the
    // first event on.
    void SetWindowSize(Vector2Int size) { windowSize_ = size; }

  private:
    InputState state_;
    std::unique_ptr<SdlInputBackend> sdl_;
    std::unique_ptr<ScriptedInputBackend> script_;
    Vector2Int windowSize_;
    Vector2Int scriptWindowSize_;
    bool resized_ = false;
    bool focused_ = true;
};

}  // namespace engine
