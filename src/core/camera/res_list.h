#pragma once
// The resolution presets that give the game's default width, and the window heights offered by
// the resolution setting. Both tables are fixed.
#include <array>
#include <string>

#include "engine/render/vector4.h"

class ResList {
  public:
    // (resX, resY, displayX, displayY) of each preset.
    using Preset = engine::Vector4;

    static inline const float displayHeight = 224;
    static inline const Preset zdv{273, 224, 640, 480};
    static inline const Preset trueSnes{256, 224, 640, 480};
    static inline const Preset snesWide{256, 224, 640, 480};
    static inline const Preset snes{256, 224, 640, 480};
    static inline const Preset shovelKnight{400, 240, 1920, 1080};
    static inline const Preset noStrech{displayHeight * 1.7777778f, displayHeight, 1920, 1080};
    static inline const std::array<std::string, 6> resOptions{"zdv",  "trueSnes",    "snesWide",
                                                              "snes", "shovelKnigt", "noStrech"};

    // The game width of preset number optionNo (out of range: "noStrech"); logs the key.
    static float GetGameResStretch(int optionNo);
    // resX x (displayY / resY) / displayX x (displayHeight / 1080 x 1920), in that order.
    static float GetStretch(Preset r);
    static float GetStretch(float resX, float resY, float displayX, float displayY);
};

class ScreenSizes {
  public:
    // Window heights in pixels, in stored order; GameManager.screenSizeInt indexes it.
    static inline const std::array<float, 7> sizes{1440, 2160, 2880, 640, 720, 900, 1080};
};
