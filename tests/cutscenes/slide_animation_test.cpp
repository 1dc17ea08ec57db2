// The slide animations on their slides: the portal's pause and the longer slide, the gems' wait
// and light-up, the logo's sparkle gone with its slide, and the beam settled once its time is up.
#include <gtest/gtest.h>

#include "slide_show_world.h"
#include "cutscenes/credits/credit_slide.h"
#include "cutscenes/slide_animations/slide_animation_kinds.h"
#include "cutscenes/slides/cutscene_manager.h"
#include "cutscenes/slides/cutscene_slide.h"
#include "engine/render/material.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace cutscene_test {
namespace {

// A show whose first slide carries one animation (object id 20) with `parts` beside it.
struct Animated : CutsceneWorld {
    // `anim` is a bare list of components for object 20 and `parts` is further objects beside it,
    // both without outer brackets. The slide lists object 20 in slideAnimation. One frame runs
    // here, so a test finds the animations started, and its own changes to their fields come after
    // that start.
    Animated(const std::string& anim, const std::string& parts, int slides = 2)
        : CutsceneWorld({{"scenes/Fixture Show.json",
                          SlideShow(slides, R"("useCutsceneTextComplete": false, "postCompletePause": 0)", 2,
                                    R"({"id": 20, "name": "Animated", "components": [)" + anim + "]}" +
                                        (parts.empty() ? "" : ", " + parts),
                                    "", R"("slideAnimation": [{"ref": 20}])")}}) {
        EXPECT_TRUE(Load("Fixture Show")) << error;
        Frames(1);
    }
    CutsceneManager& cm() { return *First<CutsceneManager>(); }
    CutsceneSlide& slide0() { return *cm().slides[0]; }
};

// Put first in object 20's component list by the tests below, so the object has a sprite for its
// animation to work on.
constexpr const char* kSprite = R"({"type": "SpriteRenderer", "fields": {"sprite": "sprites/cutscenes/slides#gems"}})";

// The constructor asks for slides of 2 s, so the 4.25 s shows that the animation lengthens its own
// slide. The waits add up to 0.45, 0.55, 2.55, 4.15 and 4.35 s, plus the one frame of the
// constructor.
TEST(SlideAnimations, ThePortalStaysUnseenHalfASecondAndItsSlideLastsFourAndAQuarter) {
    Animated w(std::string(kSprite) + R"(, {"type": "PortalAnimation", "fields": {"portal": {"ref": 21},
                 "blueRoom": {"ref": 20}}})",
               R"({"id": 21, "name": "Portal", "components": [)" + std::string(kSprite) + "]}");
    auto* portal = w.Find("Portal");
    ASSERT_NE(portal, nullptr);
    EXPECT_FLOAT_EQ(w.slide0().frameTime, 4.25f);
    w.Seconds(0.45f);
    EXPECT_FLOAT_EQ(portal->transform().localScale().x, 0) << "unseen during the pause";
    // blueRoom refers to object 20 itself, so the room's sprite is the one beside the animation.
    EXPECT_FLOAT_EQ(w.First<PortalAnimation>()->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    w.Seconds(0.1f);
    EXPECT_GE(portal->transform().localScale().x, 0.15f) << "open from its smallest size";
    w.Seconds(2.0f);  // 2.55 s: fully open
    EXPECT_TRUE(w.First<PortalAnimation>()->ending);
    EXPECT_GE(portal->transform().localScale().x, 0.6f);
    // The open portal may swell by 2 percent, to 0.612, so its size is checked as a range; the
    // 1e-5 allows for rounding.
    EXPECT_LE(portal->transform().localScale().x, 0.6f * 1.02f + 1e-5f);
    EXPECT_EQ(w.cm().currentIndex, 0);
    w.Seconds(1.6f);  // 4.15 s
    EXPECT_EQ(w.cm().currentIndex, 0);
    w.Seconds(0.2f);  // past 4.25 s
    EXPECT_EQ(w.cm().currentIndex, 1);
}

TEST(SlideAnimations, TheGemsWaitSixSecondsThenLightUpOverOne) {
    Animated w(std::string(kSprite) + R"(, {"type": "GemsInIgloo"})", "", 1);
    auto* gems = w.First<GemsInIgloo>();
    auto* sr = gems->GetComponent<engine::SpriteRenderer>();
    // Set before the 2 s from the constructor are up: with only one slide, its end would lead the
    // show out of the scene in the middle of the 7.1 s run.
    w.slide0().frameTime = 60;  // the slide outlasts the gems
    w.Seconds(5.9f);
    EXPECT_FLOAT_EQ(sr->color.a, 0);
    EXPECT_FALSE(gems->appearStarted);
    w.Seconds(0.6f);  // 6.5 s
    EXPECT_TRUE(gems->appearStarted);
    // Half a second into a light-up of 1 s gives 0.5; the 0.05 allows three frames either way.
    EXPECT_NEAR(sr->color.a, 0.5f, 0.05f);
    w.Seconds(0.6f);
    EXPECT_FLOAT_EQ(sr->color.a, 1);
    EXPECT_FLOAT_EQ(gems->_timer, 0);
}

TEST(SlideAnimations, TheLogoSparkleGoesOnceTheShowIsOnAnotherSlide) {
    Animated w(std::string(kSprite) + R"(, {"type": "Animator"}, {"type": "LogoSlideAnimation", "fields": {
                 "logoAnimation": "anim/cutscenes/logoStudio", "sparkleRef": {"template": "Prefabs/Cutscenes/Sparkle"},
                 "sparkleStart": [-1, 1], "sparkleEnd": [1, -1], "cutsceneManager": {"ref": 2}, "slideNo": 0}})",
               "");
    auto* logo = w.First<LogoSlideAnimation>();
    // The sparkle is not there from the start, so its coming is awaited, for at most 120 frames.
    ASSERT_GE(w.FramesUntil([&] { return bool(logo->sparkle); }, 120), 0) << "the clip's event makes it";
    engine::GameObject* sparkle = logo->sparkle.get();
    EXPECT_EQ(sparkle->transform().parent(), &logo->transform());
    w.Frames(10);
    const float x = sparkle->transform().position().x;
    // The sparkle goes from x -1 to x 1, so a value strictly between shows a move under way
    // without fixing its speed.
    EXPECT_GT(x, -1);
    EXPECT_LT(x, 1) << "on its way";
    // slideNo is 0, so leaving slide 0 by hand is what ends the sparkle, one frame later.
    w.cm().NextSlide();
    w.Frames(1);
    EXPECT_FALSE(logo->sparkle);
    EXPECT_EQ(w.Count("kill sparkle"), 1);
}

// Credit elements inside a slide show, with no credits around: they wait for their slide, and a
// mask turns on with its element only when the scene had it on.
TEST(SlideAnimations, CreditElementsOnASlideStartWithItAndKeepAMaskThatWasOffOff) {
    const std::string mask = R"({"type": "SpriteMask", "enabled": %s, "fields": {"sprite": "sprites/cutscenes/slides#pixel"}})";
    // Fills the %s with true or false as JSON text on a copy, leaving the pattern whole for the
    // second use.
    auto with = [&](const char* on) {
        std::string m = mask;
        m.replace(m.find("%s"), 2, on);
        return m;
    };
    // Slides of 30 s keep slide 0 up until the test itself calls NextSlide.
    CutsceneWorld w(Files{{"scenes/Fixture Show.json",
                           SlideShow(2, R"("useCutsceneTextComplete": false, "postCompletePause": 30)", 30, "",
                                     "", "")}});
    ASSERT_TRUE(w.Load("Fixture Show")) << w.error;
    // The elements ride on the second slide, which waits off screen.
    std::vector<engine::GameObject*> roots;
    const std::string parts = R"({"objects": [{"name": "Masked", "position": [0, 0, 0], "components": [)" +
                              with("true") + R"(, {"type": "CreditSlide", "fields": {"startPos": [0, -2]}}]},
        {"name": "Unmasked", "components": [)" + with("false") + R"(, {"type": "CreditSlide"}]}]})";
    ASSERT_TRUE(w.rt.loader().LoadText(parts, "parts.json", w.rt.world().activeScene(), roots, w.error)) << w.error;
    // The roots go under the slide before Wake, so their components are already on it when they
    // first run.
    for (engine::GameObject* r : roots) r->transform().SetParent(&w.Find("Slide 1")->transform(), false);
    w.rt.world().Wake(roots);
    w.Frames(5);
    auto* masked = w.Find("Masked")->GetComponent<CreditSlide>();
    auto* unmasked = w.Find("Unmasked")->GetComponent<CreditSlide>();
    EXPECT_FALSE(masked->activated);
    EXPECT_FALSE(masked->spriteMask->enabled()) << "off until its element starts";
    w.First<CutsceneManager>()->NextSlide();
    w.Frames(2);
    EXPECT_TRUE(masked->activated) << "its slide plays";
    EXPECT_TRUE(masked->spriteMask->enabled());
    EXPECT_TRUE(unmasked->activated);
    EXPECT_FALSE(unmasked->spriteMask->enabled()) << "a mask that was off stays off";
    // The usual 3 s in and 4 s held make 7 s, so 8 s is past the end of both times.
    w.Seconds(8);
    EXPECT_FALSE(masked->enabled()) << "done, with no credits to tell";
    EXPECT_EQ(w.Errors(), 0);
}

// Each block sets a duration to zero, where elapsed time over total time has no usable value, so
// the animation has to take its end state instead. The blocks build their own worlds and share
// nothing.
TEST(SlideAnimations, TimesOfNoLengthAreAtOnceOver) {
    {
        SCOPED_TRACE("a jump on a slide of no length lands at once");
        Animated w(std::string(kSprite) + R"(, {"type": "FuzzleJumpAnimation", "fields": {
                     "startPos": [-2, 1, 0], "endPos": [1, -1, 0]}})", "", 1);
        w.slide0().frameTime = 60;
        auto* jump = w.First<FuzzleJumpAnimation>();
        jump->totalTime = 0;
        w.Frames(2);
        EXPECT_FLOAT_EQ(jump->transform().localPosition().x, 1);
        EXPECT_FLOAT_EQ(jump->transform().localPosition().y, -1);
    }
    {
        SCOPED_TRACE("a portal on a slide of no length opens at once to its largest");
        Animated w(std::string(kSprite) + R"(, {"type": "PortalAnimation", "fields": {"portal": {"ref": 21}}})",
                   R"({"id": 21, "name": "Portal", "components": [)" + std::string(kSprite) + "]}");
        w.First<PortalAnimation>()->totalTime = 0;
        // Zero length skips the opening but not the half-second pause before it, so 0.6 s are
        // needed.
        w.Seconds(0.6f);
        const float size = w.Find("Portal")->transform().localScale().x;
        EXPECT_GE(size, 0.6f);
        EXPECT_LE(size, 0.6f * 1.02f + 1e-5f);
    }
    {
        SCOPED_TRACE("gems with no wait and no light-up are lit at once");
        Animated w(std::string(kSprite) + R"(, {"type": "GemsInIgloo", "fields": {"preAppearTime": 0,
                     "appearTime": 0}})", "", 1);
        w.slide0().frameTime = 60;
        w.Frames(3);
        EXPECT_FLOAT_EQ(w.First<GemsInIgloo>()->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    }
}

TEST(SlideAnimations, TheBeamSettlesPastItsTimeAndAZeroLengthSlideIsAtOnceDone) {
    Animated w(std::string(kSprite) + R"(, {"type": "TeleportSlideAnimation"})", "", 1);
    auto* beam = w.First<TeleportSlideAnimation>();
    auto* sr = beam->GetComponent<engine::SpriteRenderer>();
    w.slide0().frameTime = 60;
    w.Seconds(3);
    // 3 s is beyond the 2 s the slide was built with, and playPercent stops at 1 instead of
    // growing past it.
    EXPECT_FLOAT_EQ(beam->playPercent, 1);
    EXPECT_TRUE(sr->enabled());
    EXPECT_FLOAT_EQ(sr->material().GetFloat("_AmplitudeX"), 0);
    EXPECT_FLOAT_EQ(sr->material().GetFloat("_Alpha"), 1);
    EXPECT_FLOAT_EQ(sr->material().GetFloat("_White"), 0);
    // With the total now zero the percentage must still read 1 on the next frame, not the result
    // of a division by zero.
    beam->totalTime = 0;
    w.Frames(1);
    EXPECT_FLOAT_EQ(beam->playPercent, 1);
}

}  // namespace
}  // namespace cutscene_test
