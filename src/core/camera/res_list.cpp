/*
 * Turns a resolution preset into a game width in pixels for a picture 224 lines high. A preset key
 * picks four numbers, and GetStretch works out how much of the display's width they fill.
 */
#include "core/camera/res_list.h"

#include "engine/platform/log.h"

// resY and displayX are divisors and must not be zero. For zdv, 273 x (480 / 224) is 585, which is
// 0.914 of 640; 224 lines at 16:9 are 398.2 wide, giving 364.
float ResList::GetStretch(float resX, float resY, float displayX, float displayY) {
    float v = resX * (displayY / resY);
    v = v / displayX;
    float base = displayHeight / 1080.0f;
    base = base * 1920.0f;
    return v * base;
}

float ResList::GetStretch(Preset r) {
    return GetStretch(r.x, r.y, r.z, r.w);
}

float ResList::GetGameResStretch(int optionNo) {
    if (optionNo < 0 || optionNo >= static_cast<int>(resOptions.size()))
        return GetStretch(noStrech);
    const std::string& key = resOptions[static_cast<size_t>(optionNo)];
    engine::Log::Info(key);
    // The one preset used as it stands: 256, where the same numbers under "snes" stretch to about
    // 341.3.
    if (key == "trueSnes") return trueSnes.x;
    if (key == "snesWide") return GetStretch(snesWide);
    if (key == "snes") return GetStretch(snes);
    if (key == "shovelKnigt") return GetStretch(shovelKnight);
    if (key == "noStrech") return GetStretch(noStrech);
    // The "zdv" key has no test of its own and lands here.
    return GetStretch(zdv);
}
