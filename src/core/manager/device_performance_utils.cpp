/*
 * Holds one process-wide profile of the device and tells subscribers when its performance mode
 * changes. The first getter, mode change or subscription call reads the display through SetUp;
 * later calls reuse the stored answers, so a screen that is resized afterwards keeps its first
 * size here. Reset throws the whole profile away, and the next use reads the display again.
 */
#include "core/manager/device_performance_utils.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/display.h"
#include "engine/scene/runtime.h"

namespace {

struct Subscriber {
    int id;
    DevicePerformanceUtils::Callback callback;
};
using SubscriberList = std::vector<Subscriber>;

struct Profile {
    bool setUp = false;
    bool isPPESupported = false;
    bool isStandalonePlatform = false;
    engine::Vector2Int screen;
    // Setting up fills only preferred; this one stays ULTRA_LOW until ChangePerformanceMode moves
    // it.
    PerformanceMode current = PerformanceMode::ULTRA_LOW;
    PerformanceMode preferred = PerformanceMode::ULTRA_LOW;
    // Replaced whole on every change, so a raise keeps iterating the list it started with.
    std::shared_ptr<const SubscriberList> subscribers = std::make_shared<SubscriberList>();
    int nextId = 1;
};

Profile& State() {
    static Profile profile;
    return profile;
}

Profile& SetUp() {
    Profile& p = State();
    if (p.setUp) return p;
    p.setUp = true;
    p.isStandalonePlatform = engine::Display::IsDesktopPlatform();
    p.isPPESupported = engine::Display::SupportsImageEffects();
    // From here on the target frame rate alone paces the frames.
    engine::Display::SetVSyncCount(0);
    p.screen = {engine::Display::Width(), engine::Display::Height()};
    p.preferred =
        DevicePerformanceUtils::ModeForGraphicsMemory(engine::Display::GraphicsMemoryMB());
    // With no current runtime no hook is added, and the profile lasts until Reset is called
    // directly.
    if (engine::Runtime* rt = engine::Runtime::CurrentOrNull())
        rt->OnShutdown([] { DevicePerformanceUtils::Reset(); });
    return p;
}

}  // namespace

PerformanceMode DevicePerformanceUtils::PreferredPerformanceMode() {
    return SetUp().preferred;
}
PerformanceMode DevicePerformanceUtils::CurrentPerformanceMode() {
    return SetUp().current;
}
bool DevicePerformanceUtils::IsPPESupported() {
    return SetUp().isPPESupported;
}
bool DevicePerformanceUtils::IsStandalonePlatform() {
    return SetUp().isStandalonePlatform;
}
engine::Vector2Int DevicePerformanceUtils::RenderTextureSize() {
    return SetUp().screen;
}
engine::Vector2Int DevicePerformanceUtils::NativeScreenResolution() {
    return SetUp().screen;
}
engine::Vector2Int DevicePerformanceUtils::MinScreenResolution() {
    return SetUp().screen;
}
engine::Vector2Int DevicePerformanceUtils::MaxScreenResolution() {
    return SetUp().screen;
}

void DevicePerformanceUtils::ChangePerformanceMode(PerformanceMode mode) {
    Profile& p = SetUp();
    if (mode == p.current) return;
    p.current = mode;
    // The mode is stored first, so callbacks already read the new one. This copy of the pointer
    // keeps the list alive if a callback subscribes or unsubscribes; one removed mid-raise is
    // still called this time.
    std::shared_ptr<const SubscriberList> snapshot = p.subscribers;
    for (const Subscriber& s : *snapshot) s.callback();
}

int DevicePerformanceUtils::SubscribePerformanceModeChanged(Callback callback) {
    Profile& p = SetUp();
    auto list = std::make_shared<SubscriberList>(*p.subscribers);
    int id = p.nextId++;
    list->push_back({id, std::move(callback)});
    p.subscribers = std::move(list);
    return id;
}

void DevicePerformanceUtils::UnsubscribePerformanceModeChanged(int id) {
    Profile& p = SetUp();
    auto list = std::make_shared<SubscriberList>();
    for (const Subscriber& s : *p.subscribers)
        if (s.id != id) list->push_back(s);
    p.subscribers = std::move(list);
}

PerformanceMode DevicePerformanceUtils::ModeForGraphicsMemory(int megabytes) {
    // Zero and negative sizes land here too; 1025 gives MEDIUM and 2048 HIGH. ULTRA_LOW is never
    // returned.
    if (megabytes <= 1024) return PerformanceMode::LOW;
    if (megabytes <= 2047) return PerformanceMode::MEDIUM;
    return PerformanceMode::HIGH;
}

void DevicePerformanceUtils::Reset() {
    // Subscribers go as well and ids restart at 1, so an id from before may name a different
    // callback afterwards.
    State() = Profile{};
}
