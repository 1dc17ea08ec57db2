#pragma once
// Replays a parsed input script: each frame applies, in file order, every event whose frame or
// time has come. A replay of the same script gives the same input frame for frame.
#include <vector>

#include "engine/input/input_backend.h"
#include "engine/input/input_script.h"

namespace engine {

class ScriptedInputBackend final : public InputBackend {
  public:
    explicit ScriptedInputBackend(std::vector<InputScriptEvent> events);

    void Pump(InputState& state, WindowEvents& window, const PumpContext& context) override;
    // Every event has been applied.
    bool finished() const;

  private:
    void Apply(const InputScriptEvent& e, InputState& state, WindowEvents& window);

    std::vector<InputScriptEvent> events_;
    // Indices into events_, each list in (stable) order of when they are due.
    std::vector<size_t> byFrame_, byTime_;
    size_t nextFrame_ = 0, nextTime_ = 0;
    bool hasTouches_ = false;
};

}  // namespace engine
