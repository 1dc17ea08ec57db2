#pragma once
// Classifies the device once per run from what the display reports, and holds the performance
// mode in force. Everything is static and set up at the first use of any member.
#include <cstdint>
#include <functional>

#include "engine/math/vector.h"

enum class PerformanceMode : int32_t { ULTRA_LOW = 0, LOW = 1, MEDIUM = 2, HIGH = 3 };

class DevicePerformanceUtils {
  public:
    using Callback = std::function<void()>;

    static PerformanceMode PreferredPerformanceMode();
    static PerformanceMode CurrentPerformanceMode();
    static bool IsPPESupported();
    static bool IsStandalonePlatform();
    static engine::Vector2Int RenderTextureSize();
    static engine::Vector2Int NativeScreenResolution();
    static engine::Vector2Int MinScreenResolution();
    static engine::Vector2Int MaxScreenResolution();

    // Raises PerformanceModeChanged once when the mode really changes.
    static void ChangePerformanceMode(PerformanceMode mode);

    // PerformanceModeChanged: the id removes the callback again. A change of subscribers while
    // the event is being raised leaves the callbacks of that raise as they were.
    static int SubscribePerformanceModeChanged(Callback callback);
    static void UnsubscribePerformanceModeChanged(int id);

    // Graphics memory in MB -> preferred mode: up to 1024 LOW, up to 2047 MEDIUM, else HIGH.
    static PerformanceMode ModeForGraphicsMemory(int megabytes);

    // Forgets the classification (the runtime calls this when it ends, so tests start fresh).
    static void Reset();
};
