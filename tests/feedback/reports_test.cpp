// The demo's play reports: the form they post, the log lines of the answer, when nothing is
// posted, and the quit report.
#include <gtest/gtest.h>

#include "feedback/feedback_link.h"
#include "feedback/game_data_email.h"
#include "feedback_world.h"
#include "loopback_server.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The demo's end screen with its game manager in the demo edition and a report sender added.
struct Reports : FeedbackWorld {
    // The three game manager values are set before the GameDataEmail object is loaded, since that
    // component only stays available as Instance when both demo and popFeedbackInDemo are on. The
    // one frame afterwards lets it start. An empty endpoint builds a world that posts nothing.
    explicit Reports(const std::string& endpoint, bool demo = true, bool pop = true)
        : FeedbackWorld("Demo End", endpoint) {
        gm().demo = demo;
        gm().popFeedbackInDemo = pop;
        gm().gameTag = "tag-1";
        Load(R"({"objects": [{"name": "Reports", "components": [{"type": "GameDataEmail"}]}]})");
        Frames(1);
    }
    // Null when either switch is off and after the owning object is destroyed, so callers check it
    // before use.
    GameDataEmail* email() { return GameDataEmail::Instance.get(); }
};

// Follows one report from the feedback link through the sender to the server, then checks both the
// form that arrived and the lines logged for it.
TEST(PlayReports, PostTheFiveFieldsInOrderAndLogTheAnswerAfterSending) {
    LoopbackServer server;
    Reports w(server.Url("/ok"));
    ASSERT_TRUE(w.email());
    // 125 s is 2 minutes and 5 seconds, expected below as 0:2:5 without zero padding.
    w.gm().gameTime = 125;
    ReportFeedbackLink().SendReport("Level 3", "caller@example.com");
    // The answer arrives some frames after the send, and its WWW line marks the request as
    // finished. Checking the posts or the log earlier would race with the request.
    ASSERT_TRUE(w.FramesUntil([&] { return !w.Lines("WWW").empty(); }));
    ASSERT_EQ(server.posts().size(), 1u);
    EXPECT_EQ(server.posts()[0], (Fields{{"name", "It's me!"},
                                         {"fromEmail", "level@example.com"},
                                         {"toEmail", "inbox@example.com"},
                                         {"message", "GameTag: tag-1\nGameTime: 0:2:5"},
                                         {"subject", "Level 3"}}));
    EXPECT_EQ(w.Lines("Email sent!").size(), 1u);
    EXPECT_EQ(w.Lines("WWW"), std::vector<std::string>{"WWW Success!: OK"});
    // "Email sent!" comes first.
    std::vector<std::string> both;
    // The filtered calls above give counts but no relative order, so the whole log is walked and
    // just these two kinds of line are kept.
    for (const auto& l : w.Lines())
        if (l == "Email sent!" || l.rfind("WWW", 0) == 0) both.push_back(l);
    EXPECT_EQ(both, (std::vector<std::string>{"Email sent!", "WWW Success!: OK"}));
}

TEST(PlayReports, EmptySenderTakesTheDefaultAndTheLastSenderStays) {
    LoopbackServer server;
    Reports w(server.Url("/ok"));
    ASSERT_TRUE(w.email());
    w.email()->SendEmail("Won", "");
    // Index 1 is the fromEmail field, in the same order as the posted form.
    EXPECT_EQ(w.email()->lastReport[1].value, "default@example.com");
    w.email()->SendEmail("Start", "start@example.com");
    EXPECT_EQ(w.email()->senderEmailAddress, "start@example.com");
    // The two sends were started without waiting for each other, so the test runs until both
    // answers have been logged.
    ASSERT_TRUE(w.FramesUntil([&] { return w.Lines("WWW").size() == 2; }));
}

TEST(PlayReports, FailuresLogOnlyAnErrorLineAndAreNotRetried) {
    LoopbackServer server;
    struct Case {
        std::string url;
        const char* expect;
    } cases[] = {{server.Url("/fail"), "WWW Error: "},
                 // Nothing listens on port 9 of the loopback: refused.
                 {"http://127.0.0.1:9/form", "WWW Error: "}};
    for (const Case& c : cases) {
        // Each case gets a fresh world, so log lines from one failure cannot count towards the
        // other.
        Reports w(c.url);
        ASSERT_TRUE(w.email());
        w.email()->SendEmail("Tutorial", "level@example.com");
        ASSERT_TRUE(w.FramesUntil([&] { return !w.Lines("WWW").empty(); })) << c.url;
        // Half a second of frames at 60 per second gives a retry the chance to show up as a second
        // WWW line.
        w.Frames(30);
        EXPECT_EQ(w.Lines("WWW").size(), 1u) << c.url;
        // rfind with position 0 matches only at the start of the line, so this is a prefix test;
        // the rest of the error text is left open.
        EXPECT_EQ(w.Lines("WWW")[0].rfind(c.expect, 0), 0u) << w.Lines("WWW")[0];
        EXPECT_TRUE(w.Errors().empty());
    }
    // The 500 one, once. (A world that ends also sends its "Quit" report; that one is not a
    // retry, and whether it arrives before the server stops depends on timing.)
    int tutorialPosts = 0;
    for (const auto& fields : server.posts())
        for (const auto& [name, value] : fields)
            if (name == "subject" && value == "Tutorial") ++tutorialPosts;
    EXPECT_EQ(tutorialPosts, 1);
}

TEST(PlayReports, ALongOrHostileAnswerIsLoggedShortAndWithoutControlBytes) {
    LoopbackServer server;
    Reports w(server.Url("/noisy"));
    w.email()->SendEmail("Won", "");
    ASSERT_TRUE(w.FramesUntil([&] { return !w.Lines("WWW").empty(); }));
    const std::string line = w.Lines("WWW")[0];
    // The limit covers the whole logged line, prefix included.
    EXPECT_LT(line.size(), 300u);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would fail
    // the comparison although they are not control bytes.
    for (char ch : line) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << line;
}

TEST(PlayReports, ASlowAnswerKeepsFramesRunningAndPostsOnce) {
    LoopbackServer server;
    Reports w(server.Url("/slow"));
    w.email()->SendEmail("Won", "");
    const int before = w.rt.framesRun();
    // The server records the post before it answers, and this path holds the answer back until
    // Release. From here on the request is known to be in flight.
    ASSERT_TRUE(w.FramesUntil([&] { return server.posts().size() == 1; }));
    w.Frames(60);  // the post waits; the game goes on
    // A lower bound, because the wait for the post also ran frames after the count was taken.
    EXPECT_GE(w.rt.framesRun() - before, 60);
    EXPECT_TRUE(w.Lines("WWW").empty());
    server.Release();
    ASSERT_TRUE(w.FramesUntil([&] { return !w.Lines("WWW").empty(); }));
    EXPECT_EQ(w.Lines("WWW"), std::vector<std::string>{"WWW Success!: late"});
    EXPECT_EQ(server.posts().size(), 1u);
}

TEST(PlayReports, AnOwnerDestroyedMidPostLogsNothing) {
    LoopbackServer server;
    Reports w(server.Url("/slow"));
    w.email()->SendEmail("Won", "");
    ASSERT_TRUE(w.FramesUntil([&] { return server.posts().size() == 1; }));
    // The sender is destroyed while its request is still open, so the late answer has no owner
    // left to log it.
    engine::Destroy(&w.email()->gameObject());
    w.Frames(2);
    server.Release();
    // The released answer travels in real time, not in game frames. The sleep lets it arrive, and
    // the frames after it give a late log line the chance to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    w.Frames(10);
    EXPECT_TRUE(w.Lines("WWW").empty());
    EXPECT_FALSE(GameDataEmail::Instance);
}

TEST(PlayReports, NothingIsPostedOutsideTheDemoWithoutTheSwitchOrWithoutAnEndpoint) {
    LoopbackServer server;
    struct Case {
        // Each case turns off exactly one of the three conditions, so each is shown to be enough
        // to stop the posts.
        bool demo, pop, endpoint;
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        Reports w(c.endpoint ? server.Url("/ok") : "", c.demo, c.pop);
        ReportFeedbackLink().SendReport("Start", "start@example.com");
        // The sender exists only in the third case, where just the endpoint is missing, so the
        // quit report is tried there alone.
        if (GameDataEmail* e = w.email()) e->OnApplicationQuit();
        w.Frames(20);
        EXPECT_EQ(bool(w.email()), c.demo && c.pop);
        EXPECT_TRUE(w.Lines("Email sent!").empty());
        EXPECT_TRUE(w.Errors().empty());
    }
    EXPECT_TRUE(server.posts().empty());
}

TEST(PlayReports, PlayTimeIsHoursMinutesSeconds) {
    Reports w("");
    // 7200 s is exactly two hours, and 0.9 s shows that fractions are dropped, not rounded up.
    for (auto [seconds, text] : {std::pair{125.0f, "0:2:5"}, {7200.0f, "2:0:0"}, {0.9f, "0:0:0"}}) {
        w.gm().gameTime = seconds;
        EXPECT_EQ(w.gm().GetGametime(), text);
    }
}

TEST(PlayReports, QuittingPostsTheQuitReportWithSceneAndLastLevel) {
    LoopbackServer server;
    Reports w(server.Url("/ok"));
    w.gm().gameTime = 7200;
    w.gm().lastGameplayLevel = "first_steps";
    // The quit hook is called directly, so the world keeps running and can still deliver the post.
    w.email()->OnApplicationQuit();
    ASSERT_TRUE(w.FramesUntil([&] { return server.posts().size() == 1; }));
    EXPECT_EQ(server.posts()[0], (Fields{{"name", "It's me!"},
                                         {"fromEmail", "quit@example.com"},
                                         {"toEmail", "inbox@example.com"},
                                         {"message",
                                          "GameTag: tag-1\nGameTime: 2:0:0\n\nCurrent Scene: "
                                          "Demo End\nLast Level: first_steps"},
                                         {"subject", "Quit"}}));
}

}  // namespace

namespace {

TEST(PlayReports, TheDemoPostsStartForANewPlayerOnce) {
    LoopbackServer server;
    // A plain FeedbackWorld, with no sender or switches added by the test: the Demo scene has to
    // bring all that the start report needs.
    FeedbackWorld w("Demo", server.Url("/ok"));
    ASSERT_TRUE(w.FramesUntil([&] { return !w.Lines("WWW").empty(); }));
    // Two more seconds of frames, so that a repeated start report would be seen in the count
    // below.
    w.Frames(120);
    ASSERT_EQ(server.posts().size(), 1u);
    EXPECT_EQ(server.posts()[0].back(), (std::pair<std::string, std::string>{"subject", "Start"}));
    EXPECT_EQ(server.posts()[0][1].second, "start@example.com");
    EXPECT_TRUE(w.Errors().empty());
}

}  // namespace
