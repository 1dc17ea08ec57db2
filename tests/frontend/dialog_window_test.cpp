// The shipped dialog windows answered with the mouse: buttons hidden and inert while they wait
// to appear, the yes/no answer still readable once the window is gone, the quit question, and the
// easy-mode offer's buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/camera/main_camera_point.h"
#include "engine/platform/display.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/dialogs/dialog_buttons.h"
#include "menu_world.h"
#include "text/game_message.h"

namespace {

struct DialogWorld : MenuWorld {
    engine::GameObject* window = nullptr;

    void Open(const std::string& name) {
        gm().gameplayLevel = true;
        gm().DialogWindow(name);
        window = gm().CurrentMenu();
        ASSERT_NE(window, nullptr);
    }
    void OpenAsLevelDataDoes(const std::string& name) {
        std::string error;
        engine::GameObject* source = rt.loader().Template(name, error);
        ASSERT_NE(source, nullptr) << error;
        window = engine::Instantiate(*source, MainCameraPoint());
    }
    engine::GameObject* Child(const std::string& name) {
        for (engine::Transform* t : window->transform().children())
            if (t->gameObject().name == name) return &t->gameObject();
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // A click at where `button` stands once shown (its authored place).
    void ClickAt(engine::Vector3 p, int inFrames = 0) {
        std::string at = ScreenOf(p), f = std::to_string(inFrames);
        Input("frame " + f + " mouse move " + at + "\nframe " + std::to_string(inFrames + 2) +
              " mouse down Left\nframe " + std::to_string(inFrames + 4) + " mouse up Left\n");
    }
};

TEST(DialogWindow, AYesNoButtonWaitsHiddenThenItsAnswerOutlivesTheWindow) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        DialogWorld w;
        ASSERT_NO_FATAL_FAILURE(w.Open("ResetLevelWarning"));
        w.Frames(2);
        engine::Ref<Warning> answer = Warning::Instance;
        ASSERT_TRUE(answer);
        engine::GameObject* button = w.Child(yes ? "Yes" : "No");
        auto* yn = button->GetComponent<WarningYesNoButton>();
        const engine::Vector3 shown = button->transform().position() + engine::Vector3{0, 15, 0};
        EXPECT_TRUE(yn->hidden);
        EXPECT_FALSE(button->GetComponent<engine::SpriteRenderer>()->enabled());
        // A click in the first half second, the game paused, does nothing.
        w.ClickAt(shown);
        w.Frames(8);
        EXPECT_TRUE(w.gm().pause);
        EXPECT_FALSE(answer->yes || answer->no);
        w.Frames(30);
        EXPECT_FALSE(yn->hidden);
        EXPECT_NEAR(button->transform().position().y, shown.y, 1e-4);
        w.ClickAt(shown);
        w.Frames(8);
        EXPECT_EQ(MenuWorld::Find("ResetLevelWarning(Clone)"), nullptr);
        // The question is asked over a menu, which stays open and paused after the answer.
        EXPECT_TRUE(w.gm().pause);
        ASSERT_TRUE(answer) << "the answer went with its window";
        EXPECT_EQ(answer->yes, yes);
        EXPECT_EQ(answer->no, !yes);
        EXPECT_FALSE(Warning::Instance);
        // The next dialog registers its own holder and the old answer goes.
        ASSERT_NO_FATAL_FAILURE(w.Open("EraseSaveWarning"));
        w.Frames(2);
        EXPECT_TRUE(Warning::Instance);
        EXPECT_NE(Warning::Instance.get(), answer.get());
        w.Frames(1);
        EXPECT_FALSE(answer);
    }
}

TEST(DialogWindow, TheQuitQuestionQuitsOnYesAndOnNoOnlyClosesSettingNoAnswer) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        {
            DialogWorld w;
            ASSERT_NO_FATAL_FAILURE(w.Open("ExitDialogWindow"));
            w.Frames(40);
            EXPECT_TRUE(w.gm().pause);
            engine::GameObject* button = w.Child(yes ? "Yes" : "No");
            w.ClickAt(button->transform().position());
            w.Frames(8);
            EXPECT_EQ(engine::Display::QuitRequested(), yes);
            if (!yes) {
                EXPECT_EQ(MenuWorld::Find("ExitDialogWindow(Clone)"), nullptr);
                EXPECT_FALSE(w.gm().pause);
            }
        }
        engine::Display::Reset();
    }
}

TEST(DialogWindow, TheEasyModeOfferTakesTheAnswerOnceAfterTwoSeconds) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "yes" : "no");
        DialogWorld w;
        w.gm().tempEasyMode = !accept;
        ASSERT_NO_FATAL_FAILURE(w.OpenAsLevelDataDoes("TempEasyModeDialouge"));
        w.Frames(2);
        engine::GameObject* button = w.Child(accept ? "Yes" : "No");
        const engine::Vector3 at = button->transform().position();
        w.ClickAt(at, 100);
        w.Frames(110);
        EXPECT_EQ(w.gm().tempEasyMode, !accept) << "a click before 2 s counted";
        w.Frames(20);
        w.log.Clear();
        w.ClickAt(at);
        w.Frames(10);
        w.ClickAt(at);
        w.Frames(10);
        EXPECT_EQ(w.gm().tempEasyMode, accept);
        EXPECT_EQ(w.log.CountEqual("activate button: TempEasyModeDialouge(Clone)"), 1);
        // The window closes once its text is written.
        w.Frames(240);
        EXPECT_EQ(MenuWorld::Find("TempEasyModeDialouge(Clone)"), nullptr);
        EXPECT_FALSE(w.gm().pause);
    }
}

}  // namespace
