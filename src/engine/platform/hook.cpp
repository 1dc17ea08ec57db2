#include "engine/platform/hook.h"

#include <algorithm>

namespace engine {
namespace {

// Made on first use: hooks are statics of many files, made in no fixed order.
std::vector<HookBase*>& Registry() {
    static std::vector<HookBase*> hooks;
    return hooks;
}

}  // namespace

HookBase::HookBase(std::string name, HookNeed need, std::string waitsFor)
    : name_(std::move(name)), need_(need), waitsFor_(std::move(waitsFor)) {
    Registry().push_back(this);
}

HookBase::~HookBase() {
    std::vector<HookBase*>& hooks = Registry();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

const std::vector<HookBase*>& HookBase::All() { return Registry(); }

std::vector<std::string> HookBase::Empty(HookNeed need) {
    std::vector<std::string> out;
    for (const HookBase* h : Registry())
        if (h->need() == need && !h->connected()) out.push_back(h->name());
    return out;
}

void HookBase::ResetAll() {
    for (HookBase* h : Registry()) h->Reset();
}

}  // namespace engine
