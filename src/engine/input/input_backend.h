#pragma once
// A source of input: real devices (SDL) or a replayed script. Pumped once at the start of every
// frame; it writes device changes into the state and reports window events.
#include <optional>

#include "engine/input/input_state.h"
#include "engine/math/vector.h"

namespace engine {

struct WindowEvents {
    bool quit = false;
    std::optional<bool> focus;       // the last focus change of the frame
    bool focusLost = false;          // focus went away at some point of the frame
    std::optional<Vector2Int> size;  // the last size change of the frame
};

struct PumpContext {
    int frame = 0;          // the runtime's frame number, 0 for the first
    double time = 0;        // real seconds at the start of this frame
    Vector2Int windowSize;  // as known before this frame; zero when unknown
};

class InputBackend {
  public:
    virtual ~InputBackend() = default;
    virtual void Pump(InputState& state, WindowEvents& window, const PumpContext& context) = 0;
};

}  // namespace engine
