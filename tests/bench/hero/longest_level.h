#pragma once
// The longest shipped level: the one the hero, walking alone, takes the most frames to win
// (headless, without the game manager). Shared by the level benchmarks.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "core/backgrounds/register_core_background_types.h"
#include "engine/scene/runtime.h"
#include "level/register_level_types.h"
#include "player/session/level_session.h"
#include "player/hero/player.h"
#include "text/register_text_types.h"

namespace longest_level {

inline constexpr int kMaxFrames = 60 * 120;

inline void RegisterAll() {
    engine::RegisterPhysicsTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    engine::RegisterAudioTypes();
    RegisterPlayerTypes();
    RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
    RegisterTextTypes();   // the HUD and the coins of the levels
    RegisterCoreBackgroundTypes();  // water and darkness: without them such levels don't start
}

inline LevelSessionOptions Options() {
    LevelSessionOptions o;
    o.withGameManager = false;
    o.quitOnExit = false;
    return o;
}

// Frames the hero needs to win the level (0 when it doesn't).
inline int FramesToWin(const std::string& path) {
    engine::Runtime rt;
    RegisterAll();
    std::string error;
    LevelSession& s = rt.GetSystem<LevelSession>();
    if (!s.Start(path, Options(), error)) return 0;
    for (int i = 0; i < kMaxFrames; ++i) {
        rt.Step();
        if (s.won()) return i + 1;
    }
    return 0;
}

// FZ_BENCH_LEVEL names the level instead, which spares a profiler the search.
inline const std::string& LongestLevel() {
    static std::string longest = []() -> std::string {
        if (const char* given = std::getenv("FZ_BENCH_LEVEL")) return given;
        std::string best;
        int bestFrames = -1;
        for (const auto& e :
             std::filesystem::directory_iterator(std::string(FZ_ASSETS_DIR) + "/levels")) {
            if (e.path().extension() != ".tmj") continue;
            int frames = FramesToWin(e.path().string());
            if (frames > bestFrames) {
                bestFrames = frames;
                best = e.path().string();
            }
        }
        return best;
    }();
    return longest;
}

}  // namespace longest_level
