// The interstitial's hand-over and music, and the overlay player's once-per-slot rule, in the
// shipped scenes and templates.
#include <gtest/gtest.h>

#include <string>

#include "core/audio/audio_manager.h"
#include "core/flow/level_results.h"
#include "core/manager/game_manager.h"
#include "core/save/game_save_data.h"
#include "cutscene_world.h"
#include "cutscenes/interstitials/interstital_player.h"
#include "cutscenes/interstitials/interstitial.h"
#include "cutscenes/scenes/grass_scene_actors.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Shared start for the interstitial tests: one frame has run, so the components have started. The
// three pointers may still be null, so the tests assert the ones they need first.
struct GrassScene {
    CutsceneWorld w;
    Interstitial* inter = nullptr;
    FuzzleActorGrassScene* hero = nullptr;
    AudioManager* am = nullptr;

    GrassScene() {
        EXPECT_TRUE(w.Load("Grass Zone"));
        w.rt.Step();
        inter = Interstitial::Instance.get();
        hero = w.Find<FuzzleActorGrassScene>("Fuzzle");
        am = GameManager::Instance ? GameManager::Instance->am.get() : nullptr;
    }
    engine::AudioSource& Music() { return *am->bmg.get(); }
};

TEST(Interstitial, StartsItsMusicAndHandsOverOnceThoughTheSceneEndStaysSet) {
    GrassScene s;
    ASSERT_TRUE(s.inter && s.hero && s.am);
    EXPECT_EQ(s.inter->mainActor.get(), s.hero);
    EXPECT_TRUE(s.Music().isPlaying());
    ASSERT_TRUE(GameManager::Instance->levelResults);
    GameManager::Instance->levelResults->levelFileName = "first_steps";
    int loads = 0;
    // Counting by scene name leaves loads of other scenes out. sceneEnd is not cleared below, so a
    // hand-over repeated on later frames would show as more than one.
    s.w.rt.scenes().AddSceneLoadedListener(
        [&](const engine::Scene& scene) { loads += scene.name == "first_steps"; });
    s.hero->sceneEnd = true;
    s.w.rt.Run(3);
    EXPECT_TRUE(s.inter->exitingScene);
    EXPECT_TRUE(GameManager::Instance->gameplayLevel);
    s.w.rt.Run(120);
    EXPECT_EQ(loads, 1) << "the level is entered once";
    EXPECT_EQ(s.w.Scene(), "first_steps");
}

TEST(Interstitial, MusicPlaysHalfASecondOnFadesOverTheFadeTimeAndPausesAtFullVolume) {
    GrassScene s;
    ASSERT_TRUE(s.inter && s.hero && s.am);
    const float full = s.am->bmgVolue;
    s.hero->sceneEnd = true;
    s.w.rt.Run(29);  // 0.48 s
    EXPECT_FLOAT_EQ(s.Music().volume(), full);
    // That makes 41 frames, 0.683 s, or 0.183 s into the fade after the half second. With a fade
    // of 0.35 s the volume would be about 0.48 of full, inside the tolerance of 0.1.
    s.w.rt.Run(12);  // 0.68 s: half way into the fade
    EXPECT_NEAR(s.Music().volume(), full * 0.5f, full * 0.1f);
    EXPECT_TRUE(s.Music().isPlaying());
    // At 55 frames a fade of 0.35 s, which would end at 0.85 s, is over.
    s.w.rt.Run(14);  // 0.92 s
    EXPECT_TRUE(s.Music().isPaused());
    EXPECT_FLOAT_EQ(s.Music().volume(), full) << "the volume is back for the next music";
}

TEST(Interstitial, WithoutAFadeTheMusicStopsAtTheEnd) {
    // The zero-length fade still waits the half second before it, 30 frames, so 32 is just past
    // it. Without a fade the pause is there after a single frame.
    struct Row {
        const char* what;
        bool fadeOut;
        float fadeTime;
        int frames;  // after the end, when the music is paused
    } rows[] = {{"no fade", false, 0.35f, 1}, {"a fade of no length", true, 0, 32}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh scene for each row, as the one before has its end set and its music paused.
        GrassScene s;
        ASSERT_TRUE(s.inter && s.hero && s.am);
        s.inter->fadeOutMusic = row.fadeOut;
        s.inter->fadeBmgTime = row.fadeTime;
        s.hero->sceneEnd = true;
        s.w.rt.Run(row.frames);
        EXPECT_TRUE(s.Music().isPaused());
        // A NaN equals nothing, so this comparison also fails if a fade divides by its zero
        // length.
        EXPECT_FLOAT_EQ(s.Music().volume(), s.am->bmgVolue) << "never a volume of NaN";
    }
}

TEST(Interstitial, OnItsOwnOrWithoutAMainActorItLeavesAtOnceForWhereItCan) {
    {
        GrassScene s;  // started on its own: no level is waiting
        ASSERT_TRUE(s.hero);
        s.hero->sceneEnd = true;
        // At most 600 frames, 10 s, so a scene that never arrives fails the check below rather
        // than hanging the test.
        for (int i = 0; i < 600 && s.w.Scene() != "World Select"; ++i) s.w.rt.Step();
        EXPECT_EQ(s.w.Scene(), "World Select");
    }
    {
        GrassScene s;
        ASSERT_TRUE(s.inter);
        EXPECT_FALSE(s.inter->exitingScene);
        s.inter->mainActor = nullptr;
        s.w.rt.Step();
        EXPECT_TRUE(s.inter->exitingScene) << "no main actor: it hands back at once";
    }
}

TEST(InterstitalPlayer, PlaysEachAcceptedNameOnceASlot) {
    CutsceneWorld w;
    ASSERT_TRUE(w.Load("Grass Zone"));
    std::string error;
    engine::GameObject* t = w.rt.loader().Template("Prefabs/Cutscenes/Interstital_Player", error);
    ASSERT_NE(t, nullptr) << error;
    engine::Instantiate(*t);
    w.rt.Step();
    InterstitalPlayer* player = InterstitalPlayer::Instance.get();
    ASSERT_NE(player, nullptr);
    GameSaveData::GameData& slot = *GameManager::Instance->gameData->gameData;
    // Marks this name as played before the player is asked, so the first TryPlay meets a name the
    // slot already holds.
    slot.interstitals.Add("toy");
    // Counts the sprite renderers on objects carrying the clone's name, which tells how many
    // overlays are in the scene now, not how many were ever played.
    auto overlays = [&] {
        int n = 0;
        for (auto* r : engine::World::Current().FindObjectsOfType<engine::SpriteRenderer>())
            n += r->gameObject().name == "Space_Overlay(Clone)";
        return n;
    };
    player->TryPlay("toy");
    player->TryPlay("nowhere");
    w.rt.Step();
    EXPECT_EQ(overlays(), 0) << "a played or unknown name plays nothing";
    // An unknown name leaves no mark in the slot, unlike an accepted one.
    EXPECT_FALSE(slot.interstitals.Contains("nowhere"));
    EXPECT_TRUE(w.log.Contains("scene has alreadya been palyed once"));
    player->TryPlay("beach");
    w.rt.Step();
    EXPECT_EQ(overlays(), 1);
    EXPECT_TRUE(slot.interstitals.Contains("beach"));
    player->TryPlay("beach");
    w.rt.Step();
    EXPECT_EQ(overlays(), 1) << "once a slot";
}

}  // namespace
