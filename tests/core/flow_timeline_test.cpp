// Scene changes on a virtual real-time clock: the standard entry into a level, dropped requests,
// the interstitial, preloads held and activated, retries, the pixelated fade and the preloaders.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/camera/pixel_perfect_renderer.h"
#include "core/flow/scene_preloader.h"
#include "cutscenes/slides/cutscene_manager.h"
#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "flow_world.h"

namespace flow_test {
namespace {

using ::testing::Contains;

class SceneFlowTest : public FlowTest {
  protected:
    void SetUp() override {
        WriteScene("Menu", R"({"objects": [)" + CameraObject() + "]}");
        WriteScene("Level A", LevelScene(R"({"startPosition": [1, 0]})"));
        WriteScene("Level B", LevelScene(R"({"interstital": "Interstitial B"})"));
        WriteScene("Level C", LevelScene());
        WriteScene("Interstitial B", R"({"objects": [)" + CameraObject() + "]}");
    }
    // Frames at which the flow's state changes, for a readable failure.
    static std::string Timeline(const std::vector<Sample>& samples) {
        std::string out;
        const Sample* last = nullptr;
        for (const Sample& s : samples) {
            if (!last || s.transitioning != last->transitioning || s.blackout != last->blackout ||
                s.timeScale != last->timeScale || s.scene != last->scene)
                out += "t=" + std::to_string(s.t) +
                       " transitioning=" + std::to_string(s.transitioning) +
                       " blackout=" + std::to_string(s.blackout) +
                       " timeScale=" + std::to_string(s.timeScale) + " scene=" + s.scene + "\n";
            last = &s;
        }
        return out;
    }
};

TEST_F(SceneFlowTest, EnterLevelFadesOutLoadsShowsGetReadyAndFadesIn) {
    Start("Menu");
    engine::Animator* heroClips = hero()->animator.get();
    ASSERT_NE(heroClips, nullptr);
    bool unscaledWhileDark = false, unscaledDuringGetReady = false;
    int bannerDuringGetReady = 0;
    onFrame = [&](const Sample& s) {
        if (s.blackout && heroClips->unscaledTime) unscaledWhileDark = true;
        if (s.t > 3.0f && s.t < 4.0f && heroClips->unscaledTime) unscaledDuringGetReady = true;
        if (s.t > 3.0f && s.t < 4.0f)
            bannerDuringGetReady = std::max(bannerDuringGetReady, CountObjects("Get Ready(Clone)"));
    };

    gm().EnterLevel("Level A", true);
    EXPECT_EQ(gm().levelResults->levelFileName, "Level A");
    EXPECT_TRUE(gm().levelTransitioning);
    EXPECT_TRUE(log.Contains("going to level: Level A"));
    std::vector<Sample> s = Advance(6);
    SCOPED_TRACE(Timeline(s));

    // Every sample holds the invariants of its phase.
    const float kSlack = 2 * kFrame;
    for (const Sample& x : s) {
        SCOPED_TRACE("t=" + std::to_string(x.t));
        if (x.t < 4.6f - kSlack) {
            EXPECT_TRUE(x.transitioning);
        }
        if (x.t > 4.6f + kSlack) {
            EXPECT_FALSE(x.transitioning);
            EXPECT_EQ(x.timeScale, 1);
            EXPECT_FLOAT_EQ(x.fade, 0);
        }
        if (x.t < 0.4f - kSlack) {
            EXPECT_FLOAT_EQ(x.fade, 0);  // the initial pause
        }
        if (x.t > 1.05f + kSlack && x.t < 2.7f - kSlack) {
            EXPECT_FLOAT_EQ(x.fade, 1);
        }
        if (x.t < 1.7f - kSlack) {
            EXPECT_FALSE(x.blackout);
            EXPECT_EQ(x.scene, "Menu");
            EXPECT_EQ(x.timeScale, 1);
        }
        if (x.t > 1.7f + kSlack && x.t < 2.7f - kSlack) {
            EXPECT_TRUE(x.blackout);
        }
        if (x.t > 2.7f + kSlack) {
            EXPECT_FALSE(x.blackout);
        }
        if (x.t > 1.8f + kSlack && x.t < 4.6f - kSlack) {
            EXPECT_EQ(x.timeScale, 0);
        }
    }
    const Sample* fading = First(s, [](const Sample& x) { return x.fade > 0; });
    const Sample* dark = First(s, [](const Sample& x) { return x.blackout; });
    const Sample* loaded = First(s, [](const Sample& x) { return x.scene == "Level A"; });
    const Sample* lit =
        First(s, [&](const Sample& x) { return dark && x.t > dark->t && !x.blackout; });
    const Sample* done = First(s, [](const Sample& x) { return !x.transitioning; });
    ASSERT_TRUE(fading && dark && loaded && lit && done);
    EXPECT_NEAR(fading->t, 0.45f, kSlack);  // 0.4 s pause
    EXPECT_NEAR(dark->t, 1.7f, kSlack);     // + twice the 0.65 s fade
    EXPECT_NEAR(loaded->t, 1.75f, kSlack);  // the load, one frame later
    EXPECT_NEAR(lit->t, 2.75f, kSlack);     // + 1 s in the dark
    EXPECT_NEAR(done->t, 4.65f, kSlack);    // + 1.4 s get-ready + 0.5 s
    // The fade-in brightens over the fade's 0.65 s.
    const Sample* clear = First(s, [&](const Sample& x) { return x.t > lit->t && x.fade == 0; });
    ASSERT_NE(clear, nullptr);
    EXPECT_NEAR(clear->t - lit->t, 0.65f, kSlack);

    // The hero was reset into the new level, posed for the get-ready with its clips on real
    // time, and runs on game time again afterwards; the banner showed once and went 0.4 s of
    // play after.
    EXPECT_EQ(bannerDuringGetReady, 1);
    EXPECT_EQ(CountObjects("Get Ready(Clone)"), 0);
    EXPECT_FALSE(unscaledWhileDark);
    EXPECT_TRUE(unscaledDuringGetReady);
    EXPECT_FALSE(heroClips->unscaledTime);
    EXPECT_NEAR(hero()->levelStartPosition.x, 1, 1e-6);
    EXPECT_TRUE(gm().gameplayLevel);
    EXPECT_TRUE(log.Contains("loading: {Level A} preoloaded: {} False"));
    EXPECT_TRUE(log.Contains("pre ganbare... BPlayer(Clone) True"));
    EXPECT_TRUE(log.Contains("trying to play ganbare... B"));
}

TEST_F(SceneFlowTest, TransitionTimeScaleStretchesTheWaitsButNotTheSecondInTheDark) {
    Start("Menu");
    gm().LoadLevel("Level C", false, false, 0.4f, true, 2);
    std::vector<Sample> s = Advance(12);
    SCOPED_TRACE(Timeline(s));
    const Sample* dark = First(s, [](const Sample& x) { return x.blackout; });
    const Sample* lit =
        First(s, [&](const Sample& x) { return dark && x.t > dark->t && !x.blackout; });
    const Sample* done = First(s, [](const Sample& x) { return !x.transitioning; });
    ASSERT_TRUE(dark && lit && done);
    EXPECT_NEAR(dark->t, 0.8f + 5.2f, 2 * kFrame);        // pause doubled, 4 x 1.3 s
    EXPECT_NEAR(lit->t - dark->t, 1.05f, 2 * kFrame);     // the load and 1 s, unscaled
    EXPECT_NEAR(done->t - lit->t, 2.8f + 1, 2 * kFrame);  // 1.4 and 0.5 doubled
    EXPECT_FLOAT_EQ(gm().transitions->fadeTime, 1.3f);
}

TEST_F(SceneFlowTest, EnterLevelDuringATransitionIsDroppedWithoutATrace) {
    Start("Menu");
    gm().EnterLevel("Level A", true);
    Advance(0.5f);
    log.Clear();
    gm().EnterLevel("Level C", true);
    EXPECT_EQ(gm().levelResults->levelFileName, "Level A");
    EXPECT_FALSE(log.ContainsSubstring("going to level"));
    // Exits and the title likewise.
    gm().ExitToTitle("Level C");
    gm().ExitLevel(false, "Level C", false);
    std::vector<Sample> s = Advance(6);
    EXPECT_EQ(Scene(), "Level A");
    EXPECT_EQ(First(s, [](const Sample& x) { return x.scene == "Level C"; }), nullptr);
    EXPECT_FALSE(gm().levelTransitioning);
}

TEST_F(SceneFlowTest, TheInterstitialPlaysOncePerSlotAndNeverInTheDemo) {
    Start("Menu");
    gm().EnterLevel("Level B", true);
    Settle();
    // The level loaded and was replaced by its interstitial, shown without the get-ready.
    EXPECT_EQ(Scene(), "Interstitial B");
    EXPECT_THAT(record().interstitals.items(), Contains("Interstitial B"));
    EXPECT_FALSE(gm().gameplayLevel);
    EXPECT_EQ(CountObjects("Get Ready(Clone)"), 0);
    EXPECT_TRUE(log.Contains("Found 'Interstitial B' interstital"));

    gm().EnterLevel("Level B", true);
    Settle();
    EXPECT_EQ(Scene(), "Level B");
    EXPECT_TRUE(gm().gameplayLevel);
    EXPECT_TRUE(log.Contains("interstital has already been palyed once"));

    // Another slot has not seen it yet.
    gm().gameData->NewGame(1);
    gm().EnterLevel("Level B", true);
    Settle();
    EXPECT_EQ(Scene(), "Interstitial B");

    // The demo never shows one.
    gm().gameData->NewGame(2);
    gm().demo = true;
    gm().EnterLevel("Level B", true);
    Settle();
    EXPECT_EQ(Scene(), "Level B");
    EXPECT_TRUE(record().interstitals.empty());
}

TEST_F(SceneFlowTest, FromAnInterstitialTheHeroDropsIntoHisLevel) {
    Start("Interstitial B");
    gm().InterstitalGoToLevel("Level A", false, false, true);
    // Phases of levelTransitioning: the white fade and the load, the drop (off), the landing
    // pause, the cheer (off), the last pause.
    std::vector<bool> phases;
    bool jumped = false;
    onFrame = [&](const Sample& x) {
        if (phases.empty() || phases.back() != x.transitioning) phases.push_back(x.transitioning);
        if (x.scene == "Level A" && hero()->state == "jump") jumped = true;
    };
    std::vector<Sample> s = Advance(12);
    ASSERT_NE(gm().transitions, nullptr);
    EXPECT_EQ(phases, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_TRUE(jumped);
    EXPECT_EQ(Scene(), "Level A");
    EXPECT_FALSE(gm().blackout);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_NE(hero()->state, "ganbare");
    EXPECT_EQ(CountObjects("Get Ready(Clone)"), 0);
    // The fade went to white; the level ran at full speed as soon as it had loaded.
    EXPECT_FLOAT_EQ(gm().transitions->screenMaterial->GetFloat("_WhiteTransition"), 1);
    const Sample* loaded = First(s, [](const Sample& x) { return x.scene == "Level A"; });
    ASSERT_NE(loaded, nullptr);
    EXPECT_NEAR(loaded->t, 0.9f, 2 * kFrame);  // 0.3 s, the 0.4 s fade, 0.2 s
    EXPECT_EQ(
        First(s, [&](const Sample& x) { return x.t > loaded->t + kFrame && x.timeScale != 1; }),
        nullptr);
}

TEST_F(SceneFlowTest, EnteringThePreloadedSceneActivatesTheHeldLoad) {
    Start("Menu");
    int loads = 0;
    rt.scenes().AddSceneLoadedListener([&](const engine::Scene&) { ++loads; });
    gm().PreloadScene("Level A");
    std::shared_ptr<engine::AsyncOperation> preload = gm().asyncLoad;
    Advance(1);
    EXPECT_EQ(Scene(), "Menu");
    EXPECT_EQ(gm().preloadedScene, "Level A");
    EXPECT_FALSE(preload->isDone());
    EXPECT_FLOAT_EQ(preload->progress(), 0.9f);
    // Logged once, in the frame after the load was staged.
    EXPECT_EQ(log.CountEqual("ASYNC LOAD TOTAL FRAMES: 3     p:0.9"), 1);

    gm().EnterLevel("Level A", true);
    Settle();
    EXPECT_EQ(Scene(), "Level A");
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(gm().asyncLoad, preload);
    EXPECT_TRUE(preload->isDone());
    EXPECT_TRUE(gm().preloadedScene.empty());
    EXPECT_TRUE(log.Contains("loading: {Level A} preoloaded: {Level A} True"));
    // The preload counted its frames until the entry let it through.
    EXPECT_GT(gm().asyncLoadLoadFrames, 40);
}

TEST_F(SceneFlowTest, AnotherSceneLoadsWhileAPreloadIsHeld) {
    Start("Menu");
    gm().PreloadScene("Level A");
    Advance(0.5f);
    gm().EnterLevel("Level C", true);
    Settle(10);
    EXPECT_EQ(Scene(), "Level C");
    EXPECT_FALSE(gm().levelTransitioning);
    EXPECT_FALSE(gm().blackout);
    EXPECT_EQ(engine::Time::timeScale, 1);
    // The preload stays held and still serves a later entry.
    EXPECT_EQ(gm().preloadedScene, "Level A");
    gm().EnterLevel("Level A", true);
    Settle(10);
    EXPECT_EQ(Scene(), "Level A");
    EXPECT_FALSE(gm().levelTransitioning);
}

TEST_F(SceneFlowTest, RetryReloadsTheSceneAndCountsOnlyThePlayersRetries) {
    Start("Level C");
    Advance(0.2f);
    int loads = 0;
    rt.scenes().AddSceneLoadedListener([&](const engine::Scene&) { ++loads; });
    gm().PreloadScene("Level A");

    // The player's retry: counted, dark at once (no fade-out), the scene reloaded.
    gm().RetryLevel(false);
    EXPECT_EQ(record().levelRestarts, 1);
    EXPECT_TRUE(gm().levelTransitioning);
    EXPECT_TRUE(gm().blackout);
    EXPECT_TRUE(gm().preloadedScene.empty());
    rt.Step(kFrame);
    EXPECT_FLOAT_EQ(Now(0).fade, 1);
    // A second request during the retry still counts but starts nothing.
    gm().RetryLevel(false);
    EXPECT_EQ(record().levelRestarts, 2);
    Settle();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Scene(), "Level C");
    EXPECT_FALSE(gm().levelTransitioning);

    // The death's retry fades out and counts nothing.
    hero()->Death(true, {0, 0}, true);
    EXPECT_TRUE(hero()->deathRestCoroutine);
    gm().RetryLevel(true);
    EXPECT_FALSE(hero()->deathRestCoroutine);  // the death's own retry will not follow
    EXPECT_EQ(record().levelRestarts, 2);
    std::vector<Sample> s = Advance(2);
    const Sample* dark = First(s, [](const Sample& x) { return x.blackout; });
    ASSERT_NE(dark, nullptr);
    EXPECT_NEAR(dark->t, 1.3f, 2 * kFrame);
    Settle();
    EXPECT_EQ(loads, 2);
    rt.Run(200);
    EXPECT_EQ(loads, 2);
}

TEST_F(SceneFlowTest, PixelatedFadeShrinksTheResolutionAndRestoresItAtTheEnd) {
    Start("Menu");
    LevelTransitions& t = *gm().transitions;
    // The resolution fraction at a few points of the fade, without and with smoothing.
    struct Case {
        float t;
        bool out, smoothing;
        float fraction;
    };
    for (const Case& c : std::vector<Case>{{0, true, false, 1},
                                           {0.0001f, true, false, 0.5f},
                                           {0.5f, true, false, 0.5f - 0.45f * 0.875f},
                                           {1, true, false, 0.05f},
                                           {0, false, false, 0.05f},
                                           {0.5f, false, false, 0.05f + 0.45f * 0.125f},
                                           {1, false, false, 0.5f},
                                           {0.0001f, true, true, 0.05f},
                                           {1, true, true, 0.005f},
                                           {0, false, true, 0.005f},
                                           {1, false, true, 0.05f}})
        EXPECT_NEAR(t.PixelateFraction(c.t, c.out, c.smoothing), c.fraction, 1e-3)
            << c.t << " " << c.out << " " << c.smoothing;

    // On the renderer: never below one pixel, and back to the full size when the fade ends.
    PixelPerfectRenderer& ppr = *PixelPerfectRenderer::Main();
    gm().pixelSmoothing = true;
    t.fullRes = {100, 50};
    t.FadeOut(true, true, false, 0.5f);
    for (int i = 0; i < 12; ++i) {
        rt.Step(kFrame);
        EXPECT_GE(ppr.screenSize.x, 1);
        EXPECT_GE(ppr.screenSize.y, 1);
        if (t.transitioning) {
            EXPECT_TRUE(ppr.blitTwice);
            EXPECT_LE(ppr.screenSize.x, 100 * 0.05f + 1e-3);
        }
    }
    EXPECT_FALSE(t.transitioning);
    EXPECT_FALSE(t.pixelate);
    EXPECT_EQ(ppr.screenSize, engine::Vector2(100, 50));
    EXPECT_FALSE(ppr.blitTwice);
    EXPECT_FLOAT_EQ(ppr.transition->GetFloat("_Fade"), 1);
    // A white fade marks both materials.
    t.FadeOut(false, true, true, 0.5f);
    ASSERT_TRUE(t.screenMaterial && t.smoothMaterial);
    EXPECT_FLOAT_EQ(t.screenMaterial->GetFloat("_WhiteTransition"), 1);
    EXPECT_FLOAT_EQ(t.smoothMaterial->GetFloat("_WhiteTransition"), 1);
}

TEST_F(SceneFlowTest, PreloaderActsOnItsFourthFrameAndEntersWhenTheCutsceneEnds) {
    WriteScene("Cutscene", R"({"objects": [)" + CameraObject() + R"(,
        {"name": "Driver", "components": [
          {"type": "CutsceneManager", "fields": {"pixelate": false, "textKey": "",
            "text": [""], "slides": [null], "postCompletePause": 600}},
          {"type": "ScenePreloader", "fields": {"goToScene": "Level C"}}]}]})");
    WriteScene("Plain", R"({"objects": [)" + CameraObject() + R"(,
        {"name": "Driver", "components": [
          {"type": "ScenePreloader", "fields": {"goToScene": "Level C"}}]}]})");
    Start("Menu");
    std::string error;

    // Without a cutscene: preloads on the fourth frame and switches itself off.
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Plain", error)) << error;
    auto* plain = engine::FindObjectOfType<ScenePreloader>();
    ASSERT_NE(plain, nullptr);
    rt.Run(3);
    EXPECT_TRUE(gm().preloadedScene.empty());
    rt.Step();
    EXPECT_EQ(gm().preloadedScene, "Level C");
    EXPECT_FALSE(plain->enabled());
    EXPECT_TRUE(plain->sceneToEnter.empty());

    // With one: preloads on the fourth frame, enters once the cutscene has finished.
    gm().preloadedScene.clear();
    ASSERT_TRUE(rt.scenes().LoadSceneNow("Cutscene", error)) << error;
    auto* pre = engine::FindObjectOfType<ScenePreloader>();
    auto* cm = engine::FindObjectOfType<CutsceneManager>();
    rt.Run(3);
    EXPECT_FALSE(pre->preloaded);
    rt.Step();
    EXPECT_TRUE(pre->preloaded);
    EXPECT_EQ(pre->sceneToEnter, "Level C");
    EXPECT_TRUE(log.Contains("Level C preloaded."));
    rt.Run(10);
    EXPECT_FALSE(pre->goingToNewScene);
    EXPECT_FALSE(gm().levelTransitioning);
    cm->sceneComplete = true;
    rt.Step();
    EXPECT_TRUE(pre->goingToNewScene);
    EXPECT_TRUE(gm().levelTransitioning);
    EXPECT_TRUE(log.Contains("trying to enter scene"));
    Advance(0.6f);  // past the 0.4 s pause: the cutscene asked for a plain fade
    EXPECT_TRUE(gm().transitions->transitioning);
    EXPECT_FALSE(gm().transitions->pixelate);
    Settle();
    EXPECT_EQ(Scene(), "Level C");
}

}  // namespace
}  // namespace flow_test
