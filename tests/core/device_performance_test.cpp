/*
 * Checks how the device's performance mode is chosen from graphics memory, and how a change of
 * mode reaches subscribers. The first query sets things up from the attached display, and the
 * answers then hold for the rest of that run. Preferred and current mode are separate: classifying
 * the device sets the first and leaves the second alone. Tests therefore fill in the fake display
 * before they ask anything, and take a new Device for a new run.
 */
#include <gtest/gtest.h>

#include "core/manager/device_performance_utils.h"
#include "engine/platform/display.h"
#include "engine/scene/runtime.h"
#include "fake_display.h"

namespace {

// A run whose display reports what the test sets.
struct Device {
    Device() { engine::Display::Attach(&display); }
    // Runs before the members are destroyed, so the engine lets go of the display while it still
    // exists.
    ~Device() { engine::Display::Attach(nullptr); }
    FakeDisplay display;
    engine::Runtime rt;
};

// Both limits are tested from each side: 1024 is still LOW, 2048 is already HIGH, and zero or a
// negative size counts as LOW.
TEST(DevicePerformance, MemoryThresholds) {
    const struct {
        int megabytes;
        PerformanceMode mode;
    } cases[] = {
        {-1, PerformanceMode::LOW},      {0, PerformanceMode::LOW},
        {512, PerformanceMode::LOW},     {1024, PerformanceMode::LOW},
        {1025, PerformanceMode::MEDIUM}, {2047, PerformanceMode::MEDIUM},
        {2048, PerformanceMode::HIGH},   {16384, PerformanceMode::HIGH},
    };
    for (auto c : cases)
        EXPECT_EQ(DevicePerformanceUtils::ModeForGraphicsMemory(c.megabytes), c.mode)
            << c.megabytes;
}

TEST(DevicePerformance, SetUpOnceFromTheDisplay) {
    Device w;
    w.display.mode = {1280, 720, 60};
    w.display.graphicsMemory = 1500;
    engine::Display::SetVSyncCount(1);
    // This query does the set-up: 1500 lies between 1024 and 2048, hence MEDIUM, and the
    // vertical-sync count drops from 1 to 0.
    EXPECT_EQ(DevicePerformanceUtils::PreferredPerformanceMode(), PerformanceMode::MEDIUM);
    EXPECT_EQ(engine::Display::VSyncCount(), 0);
    EXPECT_EQ(DevicePerformanceUtils::CurrentPerformanceMode(), PerformanceMode::ULTRA_LOW);
    EXPECT_EQ(DevicePerformanceUtils::NativeScreenResolution(), (engine::Vector2Int{1280, 720}));
    EXPECT_EQ(DevicePerformanceUtils::RenderTextureSize(), (engine::Vector2Int{1280, 720}));

    // Never classified again in this run.
    w.display.graphicsMemory = 4096;
    // A second set-up would put this back to 0, so the 2 read below shows that none ran.
    engine::Display::SetVSyncCount(2);
    EXPECT_EQ(DevicePerformanceUtils::PreferredPerformanceMode(), PerformanceMode::MEDIUM);
    EXPECT_EQ(engine::Display::VSyncCount(), 2);
}

// Image-effect support is what the display reports at the one set-up, not changed later.
TEST(DevicePerformance, ImageEffectSupportComesFromTheDisplay) {
    for (bool supported : {true, false}) {
        // A new run for each value, since support is read once per run.
        Device w;
        w.display.imageEffects = supported;
        EXPECT_EQ(DevicePerformanceUtils::IsPPESupported(), supported);
        w.display.imageEffects = !supported;
        EXPECT_EQ(DevicePerformanceUtils::IsPPESupported(), supported);
    }
}

TEST(DevicePerformance, ChangeRaisesTheEventOnlyOnARealChange) {
    Device w;
    int raised = 0;
    DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::HIGH);  // nobody listens
    EXPECT_EQ(DevicePerformanceUtils::CurrentPerformanceMode(), PerformanceMode::HIGH);
    int id = DevicePerformanceUtils::SubscribePerformanceModeChanged([&] { ++raised; });
    // HIGH is already current, so the subscriber must not be called.
    DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::HIGH);
    EXPECT_EQ(raised, 0);
    DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::LOW);
    DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::LOW);
    EXPECT_EQ(raised, 1);
    DevicePerformanceUtils::UnsubscribePerformanceModeChanged(id);
    DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::MEDIUM);
    EXPECT_EQ(raised, 1);
}

TEST(DevicePerformance, SubscribingDuringARaiseWaitsForTheNextOne) {
    Device w;
    int inner = 0, outer = 0;
    DevicePerformanceUtils::SubscribePerformanceModeChanged([&] {
        ++outer;
        // Each raise adds one more inner subscriber, which must not be called by the raise that
        // added it. After two raises only the first of them has run, so inner is 1.
        DevicePerformanceUtils::SubscribePerformanceModeChanged([&] { ++inner; });
    });
    DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::HIGH);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::LOW);
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 1);
}

TEST(DevicePerformance, EachRunStartsUnclassified) {
    {
        Device w;
        // This mode must end with the inner run and not carry over into the next.
        DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode::HIGH);
    }
    Device w;
    EXPECT_EQ(DevicePerformanceUtils::CurrentPerformanceMode(), PerformanceMode::ULTRA_LOW);
}

}  // namespace
