#include "core/input/input_action_system.h"

#include <algorithm>

#include "core/input/input_action_map.h"

namespace {
std::vector<InputActionAsset*>& Assets() {
    static std::vector<InputActionAsset*> assets;
    return assets;
}
}  // namespace

void InputActionSystem::BeginFrame() {
    // Index loop: sampling never adds assets, but stay safe if a callback does.
    auto& assets = Assets();
    for (size_t i = 0; i < assets.size(); ++i) assets[i]->Sample();
}

void InputActionSystem::Register(InputActionAsset* asset) {
    Assets().push_back(asset);
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull()) rt->GetSystem<InputActionSystem>();
}

void InputActionSystem::Unregister(InputActionAsset* asset) {
    std::erase(Assets(), asset);
}
