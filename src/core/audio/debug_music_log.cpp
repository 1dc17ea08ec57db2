#include "core/audio/debug_music_log.h"

#include <charconv>
#include <cmath>

#include "engine/time/time.h"

namespace DebugStuff {

namespace {

// Rounded to `digits` decimals, halves to even, in the shortest form that reads back the same.
std::string Rounded(double value, int digits) {
    double scale = std::pow(10.0, digits);
    double rounded = std::nearbyint(value * scale) / scale;
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, rounded);
    return std::string(text, result.ptr);
}

}  // namespace

void DebugMusicLog::Update() {
    timer += engine::Time::unscaledDeltaTime;
    myLog = LogText(timer);
}

std::string DebugMusicLog::LogText(float timer) {
    return "Time: " + Rounded(timer, 4) + "\n" + "Section " + Rounded(timer / 3.75f, 2);
}

}  // namespace DebugStuff
