// The questionnaires played in the shipped windows: their messages byte for byte, paging,
// sending (a failed post keeps the form), the frustration form's parking, and the widgets.
#include <gtest/gtest.h>

#include <regex>

#include "core/cursor/cursor_hands.h"
#include "core/cursor/game_cursor.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text_input.h"
#include "feedback/questionnaires/questionnaires.h"
#include "feedback/widgets/widgets.h"
#include "feedback_world.h"
#include "loopback_server.h"

namespace {

// Window pixels (1920 x 1080, bottom-left origin) of the window's parts on the demo end screen.
constexpr int kOpen[] = {1734, 953};
// The first two choices lie at the same pixels on page 0 and on page 2, so the tests use these
// spots for both.
constexpr int kFirstChoice[] = {528, 724};
constexpr int kSecondChoice[] = {528, 648};
constexpr int kNext[] = {1590, 257};
constexpr int kBack[] = {330, 257};
constexpr int kExit[] = {186, 953};

// Starts on the end screen with the questionnaire still closed: form() finds nothing until Open
// has clicked the button and given the window frames to appear.
struct Window : FeedbackWorld {
    explicit Window(const std::string& endpoint) : FeedbackWorld("Demo End", endpoint) {}
    FeedbackManager* form() { return First<FeedbackManager>(); }
    FeedbackButton* button() { return First<FeedbackButton>(); }
    void Open() {
        Click(kOpen[0], kOpen[1]);
        Frames(2);
    }
    // The argument points to an x, y pair. With the click's own 8 frames this runs 38, enough for
    // the slide to end; a press during a slide would be ignored.
    void Page(const int* at) {
        Click(at[0], at[1]);
        Frames(30);
    }
    // Hidden buttons are told by their place, below y -10 of their parent, not by an active flag.
    static bool Hidden(Button* b) { return b->transform().localPosition().y < -10; }
};

// Selects without the pointer. The numbers are places in choices, counted from 0, not the choices'
// num.
void Tick(MultipleChoice* q, std::initializer_list<int> which) {
    for (int i : which) q->choices[static_cast<size_t>(i)]->Select();
}

TEST(QuestionnaireMessage, GeneralFormReadsChoicesSlidersAndTextsInOrder) {
    Window w("");
    // 125 s must read 0:2:5, that is hours, minutes and seconds without leading zeros.
    w.gm().gameTime = 125;
    w.gm().gameTag = "tag-1";
    w.Open();
    FeedbackManager* f = w.form();
    ASSERT_TRUE(f);
    Tick(f->q1.get(), {0});
    Tick(f->q3.get(), {0, 7});  // two favourite levels: both, in choice order
    // A rating is 1 + 4 x value, so these five give 1, 3, 5, 2 and 3, in the order of the RATINGS
    // lines.
    f->q4Balance->SetValue(0);
    f->q4Confusing->SetValue(0.5f);
    f->q4Fair->SetValue(1);
    f->q4Boring->SetValue(0.25f);
    f->q4Fun->SetValue(0.5f);
    f->q5->text = "Nice";
    f->q6->text = "me@example.com";
    EXPECT_EQ(f->GenerateEmail(),
              "EMAIL: me@example.com\n\n"
              "Playtime: 0:2:5\nGametag: tag-1\n\n"
              "Fun: Awesome!\n\n"
              "Difficulty: \n\n"  // nothing ticked: the heading alone
              "Favorite Level:\nSPRINGS\nBOSS\n\n"
              "RATINGS:\nBalance: 1\nClarity: 3\nFairness: 5\nEntertainment: 2\nFun: 3\n\n"
              "COMMENTS:\nNice");
}

TEST(QuestionnaireMessage, FrustrationFormNamesTheLevelAndItsAnswers) {
    Window w("");
    w.gm().gameTag = "tag-1";
    engine::GameObject* win = w.Spawn("Prefabs/Feedback/Frustration_Window");
    w.Frames(2);
    auto* f = win->GetComponentInChildren<FrustrationFeedbackManager>();
    ASSERT_TRUE(f);
    Tick(f->q1.get(), {1});
    // Two answers here run on, each behind its own bullet with no line break between them, unlike
    // the level list of the general form.
    Tick(f->q2.get(), {0, 3});
    f->q5->text = "Too fast";
    EXPECT_EQ(f->GenerateEmail(),
              "Playtime: 0:0:0\nGametag: tag-1\n\n"
              "Level: Demo End\n\n"
              "How does the difficulty feel: \n\u2022 A bit frustrating\n\n"
              "Why is it difficult: \n\u2022 Too much to handle!\u2022 I don't know what I'm doing "
              "wrong!\n\n"
              "Explain:\nToo fast\n");
    engine::Destroy(win);
    w.Frames(1);
}

TEST(QuestionnaireMessage, SliderRatingsReadOneToFive) {
    // 1 + 4 x 0.375 is 2.5, while whole ratings print without a decimal point. These values are
    // exact in binary, so no rounding can change the text.
    for (auto [value, text] : {std::pair{0.0f, "1"}, {0.5f, "3"}, {1.0f, "5"}, {0.375f, "2.5"}})
        EXPECT_EQ(FeedbackRating(value), text);
}

TEST(QuestionnaireSend, PostsFourFieldsWithTheTagAndTypedTextUnchanged) {
    // Declared before the window so that it outlives it: the world is gone before the server
    // stops.
    LoopbackServer server;
    Window w(server.Url("/ok"));
    w.Open();
    FeedbackManager* f = w.form();
    // Left unencoded, the & and = would end this field and start another, which the count of four
    // below would catch.
    f->q5->text = "a&toEmail=x \u2022";
    // Pages count from 0, so five presses of next reach the last one, page 5.
    for (int i = 0; i < 5; ++i) w.Page(kNext);
    EXPECT_EQ(f->slideNo, 5);
    w.Page(kNext);  // the submit button, now where next was
    // The post arrives on a server thread in real time, so a fixed number of frames would not do.
    ASSERT_TRUE(w.FramesUntil([&] { return server.posts().size() == 1; }));
    const auto post = server.posts()[0];
    ASSERT_EQ(post.size(), 4u);  // no subject
    EXPECT_EQ(post[0], (std::pair<std::string, std::string>{"name", "It's me!"}));
    EXPECT_EQ(post[1].second, "default@example.com");
    EXPECT_EQ(post[2].second, "inbox@example.com");
    // The typed text must come back from decoding unchanged. The end of the message is matched by
    // form alone: lower-case hex digits after a space.
    EXPECT_TRUE(std::regex_search(post[3].second, std::regex("COMMENTS:\na&toEmail=x \u2022\n\n\n [0-9a-f]+$")))
        << post[3].second;
    // Thank-you for two seconds, then the screen is back.
    ASSERT_TRUE(w.FramesUntil([&] { return w.Find("Thank_You(Clone)") != nullptr; }));
    EXPECT_FALSE(w.Find("Feedback_Window(Clone)"));
    EXPECT_TRUE(w.gm().pause);
    // 130 frames are about 2.17 s, just past the two seconds.
    w.Frames(130);
    EXPECT_FALSE(w.Find("Thank_You(Clone)"));
    EXPECT_FALSE(w.gm().pause);
    EXPECT_FALSE(w.gm().feedbackMenu);
    EXPECT_EQ(w.Scene(), "Demo End");
}

TEST(QuestionnaireSend, AFailedPostKeepsTheFormAndShowsTheNotice) {
    LoopbackServer server;
    // Three ways to fail: a server error, a port with no form script behind it and, for the empty
    // string, the settings file as shipped.
    for (std::string url : {server.Url("/fail"), std::string("http://127.0.0.1:9/form"), std::string()}) {
        Window w(url);
        w.Open();
        for (int i = 0; i < 5; ++i) w.Page(kNext);
        w.Page(kNext);
        ASSERT_TRUE(w.FramesUntil([&] { return !w.Lines("WWW Error: ").empty(); })) << url;
        // 2.5 s of frames, so that the form is seen to stay and not just to be slow in going.
        w.Frames(150);
        ASSERT_TRUE(w.Find("Feedback_Window(Clone)")) << url;
        // Find also returns inactive objects, so being found does not show that the notice is up.
        EXPECT_TRUE(w.Find("Error Notice")->activeInHierarchy());
        EXPECT_FALSE(w.Find("Thank_You(Clone)"));
        EXPECT_TRUE(w.gm().pause);
        // Closing it after the failure shows no thank-you and gives the screen back.
        w.Click(kExit[0], kExit[1]);
        w.Frames(5);
        EXPECT_FALSE(w.Find("Feedback_Window(Clone)"));
        EXPECT_FALSE(w.Find("Thank_You(Clone)"));
        EXPECT_FALSE(w.gm().pause) << url;
        // The failed post is logged at another level than Error: its line is in Lines but not in
        // Errors.
        EXPECT_TRUE(w.Errors().empty());
    }
}

TEST(QuestionnairePaging, ButtonsShowOnTheirPagesAndASlideIgnoresPresses) {
    Window w("");
    w.Open();
    FeedbackManager* f = w.form();
    ASSERT_TRUE(f);
    EXPECT_TRUE(Window::Hidden(f->backButton.get()));
    EXPECT_TRUE(Window::Hidden(f->submitButton.get()));
    EXPECT_FALSE(Window::Hidden(f->nextButton.get()));
    // Two presses of next inside one slide: one page.
    w.Input("frame 0 mouse move 1590 257\nframe 2 mouse down Left\nframe 4 mouse up Left\n"
            "frame 6 mouse down Left\nframe 8 mouse up Left\n");
    // The second press comes four frames after the first, inside the slide. 40 frames let the
    // slide end, and a second press that counted would show as page 2.
    w.Frames(40);
    EXPECT_EQ(f->slideNo, 1);
    EXPECT_FALSE(Window::Hidden(f->backButton.get()));
    for (int i = 0; i < 4; ++i) w.Page(kNext);
    EXPECT_EQ(f->slideNo, 5);
    EXPECT_TRUE(Window::Hidden(f->nextButton.get()));
    EXPECT_FALSE(Window::Hidden(f->submitButton.get()));
    w.Page(kBack);
    EXPECT_EQ(f->slideNo, 4);
    EXPECT_TRUE(Window::Hidden(f->submitButton.get()));
    EXPECT_FALSE(Window::Hidden(f->nextButton.get()));
    // The strip moves ten units to the left for each page, so page 4 is x -40.
    EXPECT_NEAR(f->pages->transform().position().x, -40, 1e-3);
}

TEST(QuestionnaireWidgets, SingleSelectSwapsMultiSelectToggles) {
    Window w("");
    w.Open();
    MultipleChoice* fun = w.form()->q1.get();
    w.Click(kFirstChoice[0], kFirstChoice[1]);
    w.Click(kSecondChoice[0], kSecondChoice[1]);
    EXPECT_FALSE(fun->choices[0]->yes);
    EXPECT_TRUE(fun->choices[1]->yes);
    w.Click(kSecondChoice[0], kSecondChoice[1]);  // pressing the ticked one keeps it
    EXPECT_TRUE(fun->choices[1]->yes);
    // Two pages on is the level question, which allows several ticks; the same pixels now hit its
    // choices.
    w.Page(kNext);
    w.Page(kNext);
    MultipleChoice* levels = w.form()->q3.get();
    w.Click(kFirstChoice[0], kFirstChoice[1]);
    w.Click(kSecondChoice[0], kSecondChoice[1]);
    EXPECT_TRUE(levels->choices[0]->yes && levels->choices[1]->yes);
    w.Click(kFirstChoice[0], kFirstChoice[1]);
    EXPECT_FALSE(levels->choices[0]->yes);
    EXPECT_TRUE(levels->choices[1]->yes);
}

TEST(QuestionnaireWidgets, NewsletterPanelFollowsItsChoice) {
    Window w("");
    w.Open();
    auto* news = w.First<Newsletter>();
    ASSERT_TRUE(news);
    EXPECT_TRUE(news->hidden);
    // Hidden means moved 10 units aside; selecting the choice brings the panel back to x 0. The
    // panel follows its choice during a frame, hence the Frames(1) after each change.
    EXPECT_NEAR(news->transform().localPosition().x, 10, 1e-4);
    news->choice->Select();
    w.Frames(1);
    EXPECT_FALSE(news->hidden);
    EXPECT_NEAR(news->transform().localPosition().x, 0, 1e-4);
    news->choice->DeSelect();
    w.Frames(1);
    EXPECT_TRUE(news->hidden);
}

// Choices registered out of order, and a question short of choices.
constexpr const char* kQuestions = R"({"objects": [
  {"name": "Q", "components": [{"type": "MultipleChoice"}], "children": [
    {"name": "C3", "components": [{"type": "MultipleChoiceSelection", "fields": {"num": 3}}]},
    {"name": "C1", "components": [{"type": "MultipleChoiceSelection", "fields": {"num": 1}}]},
    {"name": "C2", "components": [{"type": "MultipleChoiceSelection", "fields": {"num": 2}}]},
    {"name": "C9", "components": [{"type": "MultipleChoiceSelection", "fields": {"num": 9}}]}]},
  {"id": 5, "name": "Short", "components": [{"type": "MultipleChoice"}], "children": [
    {"name": "S0", "components": [{"type": "MultipleChoiceSelection", "fields": {"num": 0}}]}]},
  {"name": "Short Form", "components": [{"type": "FeedbackManager", "fields": {"q1": {"ref": 5}}}]}
]})";

// The choices of Q have num 3, 1, 2 and 9 in the text and are sorted to 1, 2, 3, 9. Ticking places
// 0, 2 and 3 picks 1, 3 and 9; with three labels that reads "ac", as place 3 has none. Short Form
// points at a question with one choice where four are needed, which is logged as an error naming
// the form.
TEST(QuestionnaireWidgets, ChoicesReadInNumOrderExtrasIgnoredTooFewRefused) {
    Window w("");
    w.Load(kQuestions);
    w.Frames(1);
    MultipleChoice* q = w.Find("Q")->GetComponent<MultipleChoice>();
    ASSERT_EQ(q->choices.size(), 4u);
    EXPECT_EQ(q->choices[0]->num, 1);
    EXPECT_EQ(q->choices[1]->num, 2);
    EXPECT_EQ(q->choices[2]->num, 3);
    Tick(q, {0, 2, 3});
    EXPECT_EQ(q->Selected({"a", "b", "c"}), "ac");  // the fourth has no label
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_NE(w.Errors()[0].find("Short Form"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[0].find("1 choices for its 4"), std::string::npos) << w.Errors()[0];
}

TEST(QuestionnaireButton, TheMapsButtonGoesWithoutTheDemoSwitch) {
    FeedbackWorld map("World Select", "");
    // Asked before the second world is built, since Find looks in the current world and not in the
    // one it is called on.
    EXPECT_FALSE(map.Find("Feedback Button"));
    Window end("");
    EXPECT_TRUE(end.Find("Feedback Button"));  // not the map's version: stays
}

// Sets up a paused level with the camera at a known depth, then spawns the window and gives it two
// frames to park the camera. The form has to manage that although the time scale is 0.
struct Frustration : Window {
    Frustration() : Window("") {
        cam = engine::Camera::main();
        cam->transform().SetPosition({3, 4, -10});
        gm().pause = true;
        engine::Time::timeScale = 0;
        win = Spawn("Prefabs/Feedback/Frustration_Window");
        Frames(2);
        form = win->GetComponentInChildren<FrustrationFeedbackManager>();
        // The form's own record is the reference, as the game camera may have left (3, 4) before
        // the form stored it.
        if (form) parkedFrom = form->originalCameraPos;
    }
    // `at once`: right after the restore, before the game camera follows its target again.
    void ExpectRestored(bool atOnce = false) {
        EXPECT_FALSE(gm().cantUnpause);
        EXPECT_FALSE(gm().pause);
        EXPECT_EQ(engine::Time::timeScale, 1);
        engine::Vector3 p = cam->transform().position();
        EXPECT_NEAR(p.z, -10, 1e-4);
        if (!atOnce) return;
        EXPECT_NEAR(p.x, parkedFrom.x, 1e-4);
        EXPECT_NEAR(p.y, parkedFrom.y, 1e-4);
    }
    engine::Camera* cam = nullptr;
    engine::Vector3 parkedFrom;
    engine::GameObject* win = nullptr;
    FrustrationFeedbackManager* form = nullptr;
};

TEST(FrustrationForm, ParksTheLevelAndRestoresItOnceHoweverItGoes) {
    enum class End { Exit, ExitThenSubmit, SceneChange };
    for (End end : {End::Exit, End::ExitThenSubmit, End::SceneChange}) {
        Frustration w;
        ASSERT_TRUE(w.form);
        EXPECT_TRUE(w.gm().cantUnpause);
        EXPECT_NEAR(w.cam->transform().position().z, 1000, 1e-4);
        if (end == End::SceneChange) {
            std::string error;
            ASSERT_TRUE(w.rt.scenes().LoadSceneNow("Demo End", error)) << error;
            w.Frames(2);
            EXPECT_FALSE(w.gm().cantUnpause);
            // No exit click follows here, as the window went with the old scene.
            continue;
        }
        if (end == End::ExitThenSubmit) {
            // Submitting restores first; a pause set after it must outlive the exit.
            w.form->MoveBackToLevel();
            // No frame has run since the restore, so x and y can be checked too.
            w.ExpectRestored(true);
            // Stands for a pause set by something else; an exit that restored a second time would
            // clear it.
            w.gm().pause = true;
        }
        w.Click(kExit[0], kExit[1]);
        w.Frames(2);
        EXPECT_FALSE(w.Find("Frustration_Window_Holder(Clone)"));
        if (end == End::ExitThenSubmit) {
            EXPECT_TRUE(w.gm().pause);
        } else {
            w.ExpectRestored();
        }
    }
}

}  // namespace

namespace {

// The world map with the demo's feedback switch on: the questionnaire sent from the map.
TEST(QuestionnaireOnTheMap, SentFromTheMapThanksThenGivesTheMapBack) {
    LoopbackServer server;
    FeedbackWorld w("World Select", server.Url("/ok"));
    // The first load ran with the switch off, so the scene is loaded again for the button to
    // appear. The manager keeps the setting across that load.
    w.gm().popFeedbackInDemo = true;
    std::string error;
    ASSERT_TRUE(w.rt.scenes().LoadSceneNow("World Select", error)) << error;
    w.Frames(30);
    ASSERT_TRUE(w.Find("Feedback Button"));
    engine::GameObject* map = w.Find("World Map");
    // Taken before the window opens: the map sits 20 lower while the form is up and must return to
    // this height.
    const float mapY = map->transform().position().y;
    w.Click(204, 861);
    w.Frames(2);
    ASSERT_TRUE(w.First<FeedbackManager>());
    EXPECT_NEAR(map->transform().position().y, mapY - 20, 1e-4);
    w.Click(kFirstChoice[0], kFirstChoice[1]);
    // Five presses turn the pages and the sixth submits, since submit stands where next was.
    for (int i = 0; i < 6; ++i) {
        w.Click(kNext[0], kNext[1]);
        w.Frames(30);
    }
    ASSERT_TRUE(w.FramesUntil([&] { return w.Find("Thank_You(Clone)") != nullptr; }));
    ASSERT_EQ(server.posts().size(), 1u);
    EXPECT_NE(server.posts()[0][3].second.find("Fun: Awesome!\n"), std::string::npos);
    w.Frames(130);
    EXPECT_FALSE(w.Find("Thank_You(Clone)"));
    EXPECT_FALSE(w.gm().pause);
    EXPECT_NEAR(map->transform().position().y, mapY, 1e-4);
    EXPECT_EQ(w.Scene(), "World Select");
    EXPECT_TRUE(w.Errors().empty());
}

}  // namespace

namespace {

TEST(QuestionnaireWidgets, ARatingSliderShowsTheOpenHandThenGrabsUntilReleased) {
    Window w("");
    w.Open();
    for (int i = 0; i < 3; ++i) w.Page(kNext);
    auto* grab = w.form()->q4Balance->GetComponent<MouseOverGrab>();
    ASSERT_TRUE(grab);
    w.Input("frame 0 mouse move 1176 724\n");
    w.Frames(3);
    EXPECT_TRUE(grab->over);
    EXPECT_FALSE(grab->held);
    // The press lands on the slider, and three frames later the pointer leaves it with the button
    // still down. The value has to follow towards its upper end all the same.
    w.Input("frame 0 mouse down Left\nframe 3 mouse move 1800 724\n");
    w.Frames(6);
    EXPECT_TRUE(grab->held);  // dragged off the slider, the hand keeps grabbing
    EXPECT_GT(w.form()->q4Balance->value, 0.9f);
    w.Input("frame 0 mouse up Left\n");
    w.Frames(3);
    EXPECT_FALSE(grab->held);
    // The pointer is still at x 1800, away from the slider, so the release ends both states.
    EXPECT_FALSE(grab->over);
}

TEST(QuestionnaireWidgets, TheWindowsPointerCopyFollowsTheCursorsHand) {
    Window w("");
    w.Open();
    w.Input("frame 0 mouse move 700 400\n");
    w.Frames(3);
    auto* copy = w.First<FeedbackCursor>();
    // Tested from left to right, so each pointer is known to be set before the next is reached
    // through it.
    ASSERT_TRUE(copy && copy->cursor && copy->cursor->hands);
    const engine::Vector3 hand = copy->cursor->hands->transform().position();
    EXPECT_NEAR(copy->transform().position().x, hand.x, 1e-4);
    EXPECT_NEAR(copy->transform().position().y, hand.y, 1e-4);
    EXPECT_EQ(copy->sr->sprite, copy->csr->sprite);
}

}  // namespace
