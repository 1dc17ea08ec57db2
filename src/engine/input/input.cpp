/*
 * Finds the input state of the current runtime for the static accessors, with an empty state or a
 * default Touch as the fallback.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"
#include "engine/scene/runtime.h"

namespace engine {

const InputState& Input::state() {
    static const InputState kNothing;
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<InputSystem>().state() : kNothing;
}

Touch Input::GetTouch(int index) {
    const auto& t = touches();
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

}  // namespace engine
