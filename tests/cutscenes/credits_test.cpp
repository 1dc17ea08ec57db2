// The credits: the column of slides, the camera's glide off one and onto the next, the one
// hand-over to "ZOLK" after the last, an element's own times, and the scenes that could never
// move on.
#include <gtest/gtest.h>

#include "slide_show_world.h"
#include "cutscenes/credits/credit_slide.h"
#include "cutscenes/credits/credits_manager.h"
#include "engine/render/camera.h"

namespace cutscene_test {
namespace {

// `count` credit slides (ids 31, ...) of one element each (ids 41, ...), `element` its fields.
std::string Credits(int count, const std::string& element = "", const std::string& manager = R"("ready": true)") {
    std::string s = R"({"objects": [)" + FrameObjects();
    std::string refs;
    // Slide ids run from 31 and element ids from 41, so `count` may be ten at most: an eleventh
    // slide would take id 41, which element 0 already has.
    for (int i = 0; i < count; ++i) {
        const std::string sid = std::to_string(31 + i), eid = std::to_string(41 + i);
        s += R"(, {"id": )" + sid + R"(, "name": "Credit )" + std::to_string(i) + R"(", "children": [
            {"id": )" + eid + R"(, "name": "Element )" + std::to_string(i) + R"(", "position": [0.5, 1, 0],
             "components": [{"type": "CreditSlide", "fields": {"startPos": [-8, 0])" +
             (element.empty() ? "" : ", " + element) + "}}]}]}";
        refs += (i ? ", " : "") + std::string(R"({"ref": )") + sid + "}";
    }
    // `manager` is followed directly by a comma, so it must hold at least one field and no
    // trailing comma; `element` may be empty, since its comma is added only when needed.
    return s + R"(, {"name": "Credits", "components": [{"type": "CreditsManager", "fields": {)" + manager +
           R"(, "slides": [)" + refs + "]}}]}]}";
}

struct CreditsWorld : CutsceneWorld {
    explicit CreditsWorld(const std::string& scene)
        : CutsceneWorld({{"scenes/Fixture Credits.json", scene}}) {
        EXPECT_TRUE(Load("Fixture Credits")) << error;
    }
    CreditsManager& cm() { return *CreditsManager::Instance; }
    float Y() { return cm().transform().position().y; }
};

// The positions come from one spacing of 12.6: slides at 0, -12.6 and -25.2, with the camera
// starting at 6.3, resting at 0, changing slides at -6.3 and resting again at -12.6.
TEST(Credits, TheCameraGlidesOneSpacingOffASlideAndTheNextOntoTheNext) {
    CreditsWorld w(Credits(3));
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.Find("Credit 1")->transform().position().y, -12.6f);
    EXPECT_FLOAT_EQ(w.Find("Credit 2")->transform().position().y, -25.2f);
    EXPECT_NEAR(w.Y(), 6.3f, 0.2f) << "it starts half a spacing above the first slide";
    const int in = w.FramesUntil([&] { return w.cm().AtSlide(); }, 400);
    // The one frame run above counts too, hence in + 1: 2.75 s is 165 frames, so the search should
    // end near 164.
    EXPECT_NEAR((in + 1) * kFrame, 2.75f, 2 * kFrame);
    EXPECT_NEAR(engine::Camera::main()->transform().position().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().z, -10);
    // The element slides in over 3 s and waits 4 s: the first Next.
    auto* element = w.Find("Element 0")->GetComponent<CreditSlide>();
    // The scene puts the element at x 0.5 and startPos moves it by -8, giving -7.5; the 0.2 leaves
    // room for the little it has already moved.
    EXPECT_NEAR(element->transform().localPosition().x, -7.5f, 0.2f) << "from its offset";
    const int rest = w.FramesUntil([&] { return w.cm().slideNo == 1; }, 800);
    EXPECT_NEAR(rest * kFrame, 7.0f, 4 * kFrame);
    EXPECT_FALSE(element->enabled());
    // A second Next while leaving is ignored.
    w.cm().Next();
    EXPECT_EQ(w.cm().slideNo, 1);
    const int out = w.FramesUntil([&] { return w.cm().slideIn; }, 200);
    EXPECT_NEAR(out * kFrame, 1.0f, 2 * kFrame);
    EXPECT_NEAR(w.Y(), -6.3f, 1e-3f) << "the midpoint";
    w.Frames(1);
    EXPECT_EQ(w.Find("Credit 0"), nullptr) << "the slide left is gone";
    EXPECT_EQ(w.Count("deleting: 0"), 1);
    const int on = w.FramesUntil([&] { return w.cm().AtSlide(); }, 400);
    EXPECT_NEAR((on + 1) * kFrame, 2.75f, 3 * kFrame);
    EXPECT_NEAR(w.Y(), -12.6f, 1e-4f);
}

TEST(Credits, ZolkIsAskedForOnceFourSecondsAfterTheLastSlide) {
    CreditsWorld w(Credits(1, R"("slideInTime": 0.5, "completeTime": 0.5)"));
    ASSERT_GE(w.FramesUntil([&] { return w.cm().end; }, 600), 0);
    EXPECT_EQ(w.Count("next slide: 1 1"), 1);
    // The count starts at `end`, so the 1 s the element itself takes (0.5 in, 0.5 held) is not
    // part of the 4 s.
    const int wait = w.FramesUntil([&] { return w.Count("going to level: ZOLK") > 0; }, 600);
    EXPECT_NEAR(wait * kFrame, 4.0f, 2 * kFrame);
    w.Seconds(2);
    EXPECT_EQ(w.Count("going to level: ZOLK"), 1);
}

TEST(Credits, AnElementAddsItsExtraTimeToBothItsTimes) {
    // The 60 s pause outlasts the whole test, which runs 1201 frames or about 20 s at most, so the
    // element starts by its own playImmediatly and not because the camera arrived.
    CreditsWorld w(Credits(1, R"("playImmediatly": true, "addToTime": 1)", R"("ready": true, "initalPause": 60)"));
    w.Frames(1);
    auto* e = w.First<CreditSlide>();
    ASSERT_TRUE(e->activated);
    const int in = w.FramesUntil([&] { return e->complete; }, 600);
    // The usual 3 s in and 4 s held both grow by addToTime, here 1, to 4 s and 5 s.
    EXPECT_NEAR(in * kFrame, 4.0f, 2 * kFrame);
    EXPECT_FLOAT_EQ(e->transform().localPosition().x, 0.5f);
    const int held = w.FramesUntil([&] { return !e->enabled(); }, 600);
    EXPECT_NEAR(held * kFrame, 5.0f, 2 * kFrame);
}

TEST(Credits, ScenesThatCouldNeverMoveOnAreRefused) {
    struct Case {
        const char* name;
        std::string scene;
        const char* fault;
    };
    const std::string bare = R"({"objects": [{"id": 31, "name": "Empty"},
        {"name": "Credits", "components": [{"type": "CreditsManager", "fields": {"ready": true,
         "slides": [{"ref": 31}]}}]}]})";
    // The second case names another field in place of `ready` because the helper needs some
    // manager field to write valid JSON.
    for (const Case& c : {Case{"ready clear", Credits(2, "", R"("ready": false)"), "\"ready\" is clear"},
                          Case{"ready left out", Credits(2, "", R"("slideSpacing": 6.3)"), "\"ready\" is clear"},
                          Case{"a slide without an element", bare, "has no CreditSlide"}}) {
        SCOPED_TRACE(c.name);
        // The plain world is used since CreditsWorld expects its load to succeed and would fail
        // the test in its constructor.
        CutsceneWorld w(Files{{"scenes/Fixture Credits.json", c.scene}});
        EXPECT_FALSE(w.Load("Fixture Credits"));
        EXPECT_NE(w.error.find(c.fault), std::string::npos) << w.error;
    }
}

}  // namespace
}  // namespace cutscene_test
