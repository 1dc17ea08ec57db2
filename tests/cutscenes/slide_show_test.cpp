// The slide show: what a press does when, the fades between slides, the start in the dark, the
// hold that skips, the one hand-over at the end, and the slide texts its file fills in.
#include <gtest/gtest.h>

#include <cmath>

#include "slide_show_world.h"
#include "cutscenes/slides/cutscene_fader.h"
#include "cutscenes/slides/cutscene_manager.h"
#include "cutscenes/slides/cutscene_slide.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "text/writer/cutscene_text.h"

namespace cutscene_test {
namespace {

// World for the slide show tests, already one frame in, so the times reached below are one frame
// longer than the waits add up to.
struct Show : CutsceneWorld {
    explicit Show(const std::string& scene, std::map<std::string, std::string> files = {})
        : CutsceneWorld([&] {
              // Runs before the base class is built, adding the scene to the caller's files.
              // emplace keeps an entry that is already there, so a caller's own file under this
              // path would win.
              files.emplace("scenes/Fixture Show.json", scene);
              return files;
          }()) {
        EXPECT_TRUE(Load("Fixture Show")) << error;
        Frames(1);
    }
    CutsceneManager& cm() { return *First<CutsceneManager>(); }
    CutsceneFader* fader() { return cm().fader.get(); }
    CutsceneText& writer() { return *cm().cutsceneText; }
    int Loads(const std::string& scene) const {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so this counts lines that
        // begin with the loading text.
        for (const auto& line : log.lines())
            n += line.text.rfind("loading: {" + scene + "}", 0) == 0;
        return n;
    }
};

// A slide is locked for 0.25 s, and minFrameSkipTime adds to the lock of the slide that follows:
// 0.25 + 0.5 = 0.75 s on slide 1. The slides last 30 s, so only presses move the show.
TEST(SlideShow, APressWorksOnlyOnceTheSlideAndItsExtraLockHavePassed) {
    Show w(SlideShow(3, R"("minFrameSkipTime": [0.5])", 30));
    ASSERT_EQ(w.cm().currentIndex, 0);
    w.Frames(5);
    w.Press();
    w.Frames(2);
    EXPECT_EQ(w.cm().currentIndex, 0) << "0.1 s into the slide";
    w.Seconds(0.2f);
    w.Press();
    w.Frames(2);
    EXPECT_EQ(w.cm().currentIndex, 1) << "past 0.25 s a press cuts, though the text is writing";
    EXPECT_FALSE(w.writer().complete) << "the new slide's text has only begun";
    // Leaving slide 0 adds its 0.5 s: 0.6 s into slide 1 is still locked, 0.8 s is not.
    w.Seconds(0.6f);
    w.Press();
    w.Frames(2);
    EXPECT_EQ(w.cm().currentIndex, 1);
    w.Seconds(0.2f);
    w.Press();
    w.Frames(2);
    EXPECT_EQ(w.cm().currentIndex, 2);
    EXPECT_FALSE(w.cm().slides[0]->playing);
    EXPECT_FLOAT_EQ(w.cm().slides[0]->transform().position().x, 30) << "back where it waits";
    EXPECT_TRUE(w.cm().slides[2]->playing);
    EXPECT_FLOAT_EQ(w.cm().slides[2]->transform().position().y, 1) << "on the stage";
}

// Timeline from the press: about 0.025 s until the fader starts, 0.5 s to black, then 0.05 s more
// until the slide changes, about 0.575 s in all.
TEST(SlideShow, AForcedFadingSlideDarkensAfterAFewHundredthsAndChangesJustAfterBlack) {
    Show w(SlideShow(3, R"("fade": true, "fadeTime": 0.5, "fades": [true, true, true])", 30));
    w.Seconds(0.5f);
    ASSERT_FALSE(w.writer().complete);
    w.Press();
    w.Frames(1);
    EXPECT_TRUE(w.writer().complete) << "the writer stops where it is";
    EXPECT_TRUE(w.cm().currentSlide->complete);
    EXPECT_EQ(w.cm().currentIndex, 0) << "a fading slide does not cut";
    ASSERT_NE(w.fader(), nullptr);
    const float pressed = engine::Time::unscaledTime;
    const int toDark = w.FramesUntil([&] { return w.fader()->active; }, 60);
    EXPECT_NEAR(toDark * kFrame, 0.025f, kFrame);
    // Presses while it fades change nothing.
    float black = -1;
    for (int i = 0; i < 120 && w.cm().currentIndex == 0; ++i) {
        // The presses on passes 5, 15 and 25 land inside the 30 frames of darkening.
        if (i % 10 == 5) w.Press();
        w.Frames(1);
        // Keeps only the first frame at which the fader's timer has run out; -1 means not seen
        // yet, which the assertion after the loop catches.
        if (black < 0 && w.fader()->timer <= 0) black = engine::Time::unscaledTime;
    }
    ASSERT_EQ(w.cm().currentIndex, 1);
    ASSERT_GT(black, 0);
    EXPECT_NEAR(black - pressed, 0.025f + 0.5f, 2 * kFrame);
    EXPECT_NEAR(engine::Time::unscaledTime - black, 0.05f, 2 * kFrame) << "changed under the black";
}

TEST(SlideShow, APressWhileBrighteningWaitsForTheFaderToFinish) {
    Show w(SlideShow(3, R"("fade": true, "fadeTime": 0.5, "fades": [true, true, true],
                          "startDark": true)", 30));
    ASSERT_NE(w.fader(), nullptr);
    w.Seconds(0.3f);
    ASSERT_TRUE(w.fader()->active);
    ASSERT_FALSE(w.fader()->fadeOut);
    const float r = w.fader()->timer;
    w.Press();
    w.Frames(1);
    // The 0.075 is the 0.025 s before and the 0.05 s after the fade; r is what the brightening
    // still needed when the press came.
    EXPECT_NEAR(w.cm().completeTimer, 0.5f + 0.075f + r, 2 * kFrame) << "the fader's time is added";
    bool sawRest = false;
    for (int i = 0; i < 120 && !w.fader()->fadeOut; ++i) {
        w.Frames(1);
        sawRest = sawRest || !w.fader()->active;
    }
    EXPECT_TRUE(w.fader()->fadeOut);
    EXPECT_TRUE(sawRest) << "the darkening starts only from a fader at rest";
}

TEST(SlideShow, AStartInTheDarkHoldsBlackThenBrightens) {
    Show w(SlideShow(2, R"("fade": true, "fadeTime": 0.6, "fades": [true, true], "startDark": true)"));
    auto alpha = [&] { return w.fader()->sr->color.a; };
    ASSERT_NE(w.fader(), nullptr);
    EXPECT_FLOAT_EQ(alpha(), 1);
    w.Seconds(0.12f);
    EXPECT_FLOAT_EQ(alpha(), 1) << "black for 0.15 s";
    // 0.3 s of the 0.6 s brightening follow the 0.15 s of black; the constructor's frame adds
    // 0.017 s, which the tolerance of 0.05 covers.
    w.Seconds(0.33f);  // 0.45 s: half way through the brightening
    EXPECT_NEAR(alpha(), 0.5f, 0.05f);
    w.Seconds(0.45f);
    EXPECT_NEAR(alpha(), 0, 1e-4f);
    EXPECT_FALSE(w.fader()->active);
}

TEST(SlideShow, FadesShorterThanTheSlidesFadeNowhere) {
    Show w(SlideShow(3, R"("fade": true, "fadeTime": 0.5, "fades": [true])", 30));
    // One fade flag for three slides clears the whole list, the given flag for slide 0 included,
    // rather than filling up the rest.
    EXPECT_EQ(w.cm().fades, (std::vector<bool>{false, false, false}));
    w.Seconds(0.4f);
    w.Press();
    w.Frames(2);
    EXPECT_EQ(w.cm().currentIndex, 1) << "a press cuts at once";
    EXPECT_FALSE(w.fader()->active);
}

TEST(SlideShow, HoldingASkipButtonShowsTheMarkerAndSkipsAfterThreeSeconds) {
    Show w(SlideShow(3, "", 30));
    // The key is held for 60 frames, 1 s of the 3 s that a skip takes.
    w.Input("frame 0 key down Return\nframe 60 key up Return\n");
    w.Frames(1);
    engine::GameObject* marker = w.cm().holdToSkipObj.get();
    ASSERT_NE(marker, nullptr) << "the marker shows from the first held frame";
    EXPECT_FLOAT_EQ(marker->transform().position().x, 2.6f);
    EXPECT_FLOAT_EQ(marker->transform().position().y, -3.35f);
    w.Frames(61);
    EXPECT_FALSE(w.cm().holdToSkipObj) << "let go early";
    EXPECT_FLOAT_EQ(w.cm().holdToSkipTimer, 0);
    EXPECT_FALSE(w.cm().loading);
    // A pad's B button, held 3 s from the start again.
    w.Input("frame 0 pad 0 button down B\n");
    // If the earlier second of holding had been kept, this would come after about 2 s, not 3.
    const int held = w.FramesUntil([&] { return w.cm().skipped; }, 400);
    EXPECT_NEAR(held * kFrame, 3.0f, 3 * kFrame);
    EXPECT_TRUE(w.cm().loading);
    w.Input("frame 0 pad 0 button up B\n");
    w.Frames(2);
    EXPECT_TRUE(w.cm().holdToSkipObj) << "a skipped show keeps its marker";
    ASSERT_GE(w.FramesUntil([&] { return w.Scene() == "Fixture End"; }, 300), 0);
    EXPECT_EQ(w.Loads("Fixture End"), 1);
    EXPECT_EQ(w.Errors(), 0);
}

TEST(SlideShow, TheEndLoadsOnceThoughASkipHoldGoesOn) {
    Show w(SlideShow(1, R"("postCompletePause": 0.2)", 0.3f));
    // Space is never released, so the skip hold competes with the ordinary end; whichever comes
    // first, the other must not load the scene again.
    w.Input("frame 0 key down Space\n");
    ASSERT_GE(w.FramesUntil([&] { return w.Scene() == "Fixture End"; }, 600), 0);
    w.Seconds(1);
    EXPECT_EQ(w.Loads("Fixture End"), 1);
}

TEST(SlideShow, TheDemoLeavesForItsOwnScene) {
    Show w(SlideShow(1, R"("postCompletePause": 0, "postCutsceneSceneDemo": "Fixture Demo End")", 0.2f));
    // Set after the first frame, so the choice of scene has to be made when the show ends, not
    // when it starts.
    w.gm().demo = true;
    ASSERT_GE(w.FramesUntil([&] { return w.Scene() == "Fixture Demo End"; }, 600), 0);
}

TEST(SlideShow, TheSceneCompleteFlagLeavesTheChangeToAPreloaderOrSaysThereIsNone) {
    {
        // The preloader goes to a scene other than the manager's own, so the scene reached tells
        // which of the two made the change.
        Show w(SlideShow(1, R"("postCompletePause": 0, "useSceneCompleteFlag": true)", 0.2f,
                         "", R"(, {"type": "ScenePreloader", "fields": {"goToScene": "Fixture Demo End"}})"));
        ASSERT_GE(w.FramesUntil([&] { return w.cm().sceneComplete; }, 120), 0);
        ASSERT_GE(w.FramesUntil([&] { return w.Scene() == "Fixture Demo End"; }, 600), 0)
            << "the preloader enters its scene";
        EXPECT_EQ(w.Loads("Fixture End"), 0);
        EXPECT_EQ(w.Errors(), 0);
    }
    {
        Show w(SlideShow(1, R"("postCompletePause": 0, "useSceneCompleteFlag": true)", 0.2f));
        EXPECT_EQ(w.Errors(), 1) << "a flag with nobody to read it is reported";
        ASSERT_GE(w.FramesUntil([&] { return w.cm().loading; }, 120), 0);
        EXPECT_FALSE(w.cm().sceneComplete);
        ASSERT_GE(w.FramesUntil([&] { return w.Scene() == "Fixture End"; }, 600), 0)
            << "and the show leaves by its own scene";
    }
}

TEST(SlideShow, SlideTextsComeFromTheFileByNumberAndOtherKeysAreIgnored) {
    Show w(SlideShow(2, R"("textKey": "fixture_slides")"),
           {{"text/English/fixture_slides.txt",
             "Slides.\n<group><key 1>second\n<group><key 7>far off\n<group><key -1>minus\n"
             "<group><key one>word\n"}});
    // Slide numbers count from 0, so key 1 is the second slide, and slide 0 keeps the text of the
    // scene. The keys 7, -1 and `one` name no slide and make up the three ignored below.
    EXPECT_EQ(w.cm().text, (std::vector<std::string>{"slide text number 0", "second"}));
    int ignored = 0;
    for (const auto& line : w.log.lines())
        ignored += line.text.find("names no slide") != std::string::npos;
    EXPECT_EQ(ignored, 3);
    EXPECT_EQ(w.Errors(), 0);
}

TEST(SlideShow, MoreTextsThanSlidesRefuseTheScene) {
    // The null entry still counts as a slide, so this is two texts against one. The plain world is
    // used because Show expects its scene to load.
    CutsceneWorld w(Files{{"scenes/Fixture Show.json",
                      R"({"objects": [{"name": "Show", "components": [{"type": "CutsceneManager",
                          "fields": {"textKey": "", "text": ["a", "b"], "slides": [null]}}]}]})"}});
    EXPECT_FALSE(w.Load("Fixture Show"));
    EXPECT_NE(w.error.find("2 texts but only 1 slides"), std::string::npos) << w.error;
}

TEST(SlideShow, FadesAndSlidesOfNoLengthEndAtOnce) {
    // With the fades, the slides and the closing pause all zero, the wait of up to 600 frames is
    // only a limit against a hang.
    Show w(SlideShow(2, R"("fade": true, "fadeTime": 0, "fades": [true, true], "postCompletePause": 0,
                          "useCutsceneTextComplete": false)", 0));
    ASSERT_GE(w.FramesUntil([&] { return w.Scene() == "Fixture End"; }, 600), 0);
    EXPECT_EQ(w.Errors(), 0);
}

}  // namespace
}  // namespace cutscene_test
