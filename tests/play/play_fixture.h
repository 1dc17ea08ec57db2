#pragma once
// Scripted play: a headless runtime that plays one level from assets/levels/ and steps it
// frame by frame, watching the hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
