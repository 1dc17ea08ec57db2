/*
 * The public fields hold both the answers given to the engine and what it applied: a new size goes
 * into mode and a vertical-sync count into vsync, with no real window involved.
 */
#pragma once
#include "engine/platform/display_backend.h"

// A display that reports what a test sets.
class FakeDisplay final : public engine::DisplayBackend {
  public:
    engine::DisplayMode mode;
    int graphicsMemory = 2048;
    bool imageEffects = true;
    // Stays -1 until a count is applied.
    int vsync = -1;
    engine::DisplayMode CurrentMode() override { return mode; }
    engine::FullScreenMode CurrentFullScreenMode() override {
        return engine::FullScreenMode::Windowed;
    }
    void ApplyMode(int width, int height, engine::FullScreenMode) override {
        mode.width = width;
        mode.height = height;
    }
    void ApplyVSyncCount(int count) override { vsync = count; }
    int GraphicsMemoryMB() override { return graphicsMemory; }
    bool SupportsImageEffects() override { return imageEffects; }
};
