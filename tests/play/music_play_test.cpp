// The music loops as the shipped game plays them: the title loop on the title screen and the
// level loop in a level, each looping on the audio manager's music source.
#include <gtest/gtest.h>

#include <string>

#include "app/open_renderer.h"
#include "app/register_types.h"
#include "core/audio/audio_manager.h"
#include "core/manager/game_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/runtime.h"
#include "support/game_level.h"

namespace {

// The clip the music source loops, or why it doesn't.
std::string LoopingMusic() {
    GameManager* gm = GameManager::Instance.get();
    AudioManager* am = gm ? gm->am.get() : nullptr;
    engine::AudioSource* bmg = am ? am->bmg.get() : nullptr;
    if (!bmg) return "(no music source)";
    if (!bmg->clip()) return "(no clip)";
    if (!bmg->isPlaying()) return bmg->clip()->name + " (stopped)";
    return bmg->clip()->name + (bmg->loop() ? "" : " (once)");
}

TEST(MusicPlay, TheTitleScreenLoopsTheTitleMusic) {
    engine::Runtime rt;
    app::RegisterAllTypes();
    std::string error, ignored;
    app::OpenRenderer(true, false, ignored);
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Title Screen", error)) << error;
    rt.Run(5);
    EXPECT_EQ(LoopingMusic(), "title");
}

TEST(MusicPlay, AShippedLevelLoopsTheLevelMusic) {
    for (const char* level : {"slope_and_turn.tmj", "tools/umbrella_pit.tmj"}) {
        engine::Runtime rt;
        std::string error;
        ASSERT_TRUE(game_level::Start(std::string(FZ_ASSETS_DIR) + "/levels/" + level, "", error))
            << error;
        rt.Run(30);
        EXPECT_EQ(LoopingMusic(), "level") << level;
    }
}

}  // namespace
