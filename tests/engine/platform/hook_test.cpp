// Hooks name themselves when made, so the start-up check and the reset see every one of them.
#include "engine/platform/hook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// These are globals, so they join the process-wide list of hooks before main runs. This one names
// no need and is listed under Connected, which is therefore the default.
engine::Hook<int(int)> required{"test: required"};
engine::Hook<void()> waiting{"test: waiting", engine::HookNeed::Waiting, "a later part"};
engine::Hook<int(int)> seam{"test: seam", engine::HookNeed::Optional};

// The tests ask for single names rather than compare whole lists, because other hooks linked into
// the program may be listed as well.
bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Hook, EachHookIsListedUnderItsNeedUntilFilledAndResetAllEmptiesThemAll) {
    EXPECT_TRUE(Has(engine::HookBase::Empty(engine::HookNeed::Connected), "test: required"));
    EXPECT_TRUE(Has(engine::HookBase::Empty(engine::HookNeed::Waiting), "test: waiting"));
    EXPECT_FALSE(Has(engine::HookBase::Empty(engine::HookNeed::Connected), "test: seam"));
    EXPECT_EQ(required.OrElse([](int v) { return -v; }, 3), -3) << "empty: the fallback answers";

    // Filling a hook takes it off the Empty list and silences the fallback: OrElse with 3 now
    // gives 3 * 2 = 6 instead of -3.
    required = [](int v) { return v * 2; };
    seam = [](int v) { return v + 1; };
    EXPECT_FALSE(Has(engine::HookBase::Empty(engine::HookNeed::Connected), "test: required"));
    EXPECT_EQ(required(4), 8);
    EXPECT_EQ(required.OrElse([](int v) { return -v; }, 3), 6);

    // Acts on every hook in the process, not just the three here.
    engine::HookBase::ResetAll();
    EXPECT_FALSE(required);
    EXPECT_FALSE(seam);
    EXPECT_TRUE(Has(engine::HookBase::Empty(engine::HookNeed::Connected), "test: required"));
}

}  // namespace
