// The "Intro Watched" play report: posted once when the show ends, watched to the end or
// skipped, to a form script on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../feedback/feedback_world.h"
#include "../feedback/loopback_server.h"
#include "slide_show_world.h"
#include "cutscenes/slides/cutscene_manager.h"
#include "feedback/game_data_email.h"

namespace cutscene_test {
namespace {

TEST(IntroReport, IsPostedOnceWhetherTheShowEndsOrIsSkipped) {
    struct Case {
        const char* name;
        bool skip;
    };
    for (const Case& c : {Case{"ended", false}, Case{"skipped", true}}) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        CutsceneWorld w(Files{{"scenes/Fixture Show.json",
                          SlideShow(2, R"("sendIntroEmail": true, "postCompletePause": 0.2)", c.skip ? 30 : 0.3f)},
                         {"settings/feedback.json", FeedbackSettingsFile(server.Url("/ok"))}});
        ASSERT_TRUE(w.Load("Fixture Show")) << w.error;
        // The demo edition with its play reports, as the report sender wants before it starts.
        w.gm().demo = true;
        w.gm().popFeedbackInDemo = true;
        if (c.skip) w.Input("frame 0 key down Escape\n");
        ASSERT_GE(w.FramesUntil([&] { return w.First<CutsceneManager>() &&
                                             w.First<CutsceneManager>()->loading; }, 600), 0);
        EXPECT_EQ(w.First<CutsceneManager>()->skipped, c.skip);
        ASSERT_TRUE(GameDataEmail::Instance);
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (server.posts().empty() && std::chrono::steady_clock::now() < giveUp) {
            w.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        w.Frames(30);
        const auto posts = server.posts();
        ASSERT_EQ(posts.size(), 1u);
        bool subject = false;
        for (const auto& [k, v] : posts[0]) subject = subject || (k == "subject" && v == "Intro Watched");
        EXPECT_TRUE(subject);
    }
}

}  // namespace
}  // namespace cutscene_test
