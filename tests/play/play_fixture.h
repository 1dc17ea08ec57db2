#pragma once
// Scripted play: a headless runtime that plays one level from assets/levels/ and steps it
// frame by frame, watching the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/links/hero_links.h"
#include "engine/anim/anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/runtime.h"
#include "player/hero/player.h"
#include "player/session/level_session.h"
#include "support/game_level.h"
#include "level/register_level_types.h"
#include "text/register_text_types.h"

namespace play_test {

inline std::string LevelPath(const std::string& name) {
    return std::string(FZ_ASSETS_DIR) + "/levels/" + name;
}

// Every level under assets/levels/, as paths relative to it ("tools/block_step.tmj"), sorted.
inline std::vector<std::string> ShippedLevels() {
    const std::filesystem::path root = std::string(FZ_ASSETS_DIR) + "/levels";
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.path().extension() == ".tmj")
            out.push_back(std::filesystem::relative(e.path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// The solution script beside a level ("tools/block_step.input").
inline std::string SolutionOf(const std::string& level) {
    return LevelPath(level.substr(0, level.size() - 4) + ".input");
}

class PlayTest : public ::testing::Test {
  protected:
    PlayTest() { Fresh(); }

    // A new runtime in place of the current one (one level per runtime).
    void Fresh() {
        rt_.reset();
        rt_ = std::make_unique<engine::Runtime>();
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterPlayerTypes();
        RegisterLevelTypes();  // the hero's template carries the wrong-way arrow
        RegisterTextTypes();  // the HUD and the coins of the levels
    }

    engine::Runtime& rt() { return *rt_; }
    LevelSession& session() { return rt_->GetSystem<LevelSession>(); }

    static LevelSessionOptions Options() {
        LevelSessionOptions o;
        o.withGameManager = false;
        o.quitOnExit = false;
        return o;
    }

    void Play(const std::string& file) {
        std::string error;
        ASSERT_TRUE(session().Start(LevelPath(file), Options(), error)) << error;
    }

    // Steps until the hero wins or dies; false on timeout.
    bool RunUntilOutcome(int maxFrames) {
        return game_level::RunUntil(
            true, [] {}, maxFrames);
    }

    Player& hero() { return *Player::Instance; }

  private:
    std::unique_ptr<engine::Runtime> rt_;
};

}  // namespace play_test
