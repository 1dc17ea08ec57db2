// Pad and keyboard navigation: the selector moves the real pointer between its rows, repeats a
// held direction after 0.3 s and then every 0.06 s, wraps, falls back to the first column, and
// leaves the pointer to the mouse or to the fingers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/menus/cursor_selector.h"
#include "menu_world.h"

namespace {

struct SelectorWorld : MenuWorld {
    CursorSelector* selector = nullptr;

    SelectorWorld() {
        engine::GameObject* go = engine::GameObject::Create("Menu");
        go->transform().SetPosition({1, 0, 0});
        selector = go->AddComponent<CursorSelector>();
        selector->selectorLocs = {{0, 1}, {0, 0}, {0, -1}};
        selector->selectorLocsCol2 = {{2, 1}};
        Frames(1);
    }

    engine::Vector2 Pointer() { return cursor().adjustedPos; }
};

TEST(CursorSelector, HoldingDownMovesAtOnceThenAfter03SThenEvery006SAndWraps) {
    for (const char* hold : {"pad 0 button down DpadDown", "key down Down", "pad 0 axis LeftY -1"}) {
        SCOPED_TRACE(hold);
        SelectorWorld w;
        w.Input(std::string("frame 0 ") + hold + "\n");
        std::vector<int> moves;  // frames (from the press) in which the row changed
        int row = w.selector->selected;
        for (int f = 0; f < 26; ++f) {
            w.Frames(1);
            if (w.selector->selected != row) moves.push_back(f);
            row = w.selector->selected;
        }
        ASSERT_GE(moves.size(), 3u);
        EXPECT_EQ(moves[0], 0);
        EXPECT_NEAR(moves[1] / 60.0, 0.3, 1.5 / 60);
        EXPECT_NEAR(moves[2] / 60.0, 0.36, 1.5 / 60);
        // Three rows: the third move came back to the first.
        EXPECT_EQ(w.selector->selected, static_cast<int>(moves.size()) % 3);
        engine::Vector2 want = engine::Vector2{1, 0} + w.selector->GetCurrentLoc();
        EXPECT_NEAR(w.Pointer().x, want.x, 1e-4);
        EXPECT_NEAR(w.Pointer().y, want.y, 1e-4);
    }
}

TEST(CursorSelector, TheSecondColumnFallsBackToTheFirstOnRowsWithoutIt) {
    SelectorWorld w;
    w.Input(
        "frame 0 pad 0 button down DpadRight\nframe 1 pad 0 button up DpadRight\n"
        "frame 3 pad 0 button down DpadDown\nframe 4 pad 0 button up DpadDown\n"
        "frame 6 pad 0 button down DpadRight\nframe 7 pad 0 button up DpadRight\n");
    w.Frames(2);
    EXPECT_EQ(w.selector->col, 1);
    EXPECT_NEAR(w.Pointer().x, 3, 1e-4);  // (1, 0) + (2, 1)
    w.Frames(3);
    EXPECT_EQ(w.selector->selected, 1);
    EXPECT_EQ(w.selector->col, 0);
    w.Frames(3);
    EXPECT_EQ(w.selector->col, 0);  // row 1 has no second column
    EXPECT_NEAR(w.Pointer().x, 1, 1e-4);
    EXPECT_NEAR(w.Pointer().y, 0, 1e-4);
}

// A menu opened before any input, or by the keyboard or the pad, starts with the pointer on its
// first row; one opened after the mouse moved leaves the pointer where the mouse is, and the
// first D-pad press steps on from the row nearest to it (the press is not spent on leaving the
// mouse).
TEST(CursorSelector, AMenuStartsOnItsFirstRowUnlessTheMouseIsInUse) {
    {
        SelectorWorld w;  // the pointer starts in mouse mode, as the game does
        w.Frames(2);
        EXPECT_FALSE(w.cursor().mouseMode);
        EXPECT_NEAR(w.Pointer().x, 1, 1e-4);
        EXPECT_NEAR(w.Pointer().y, 1, 1e-4);
    }
    struct Case {
        const char* press;
        int rowAfter;  // the mouse points at the last row, (1, -1)
    };
    for (const Case& c : {Case{"pad 0 button down DpadUp", 1}, Case{"key down Up", 1},
                          Case{"pad 0 button down DpadDown", 0}}) {
        SCOPED_TRACE(c.press);
        SelectorWorld w;
        w.Input("frame 0 mouse move " + w.ScreenOf({1, -1, 0}) + "\n");
        w.Frames(3);
        ASSERT_TRUE(w.cursor().mouseMode);
        EXPECT_EQ(w.selector->selected, 0) << "the mouse keeps the pointer";
        w.Input(std::string("frame 0 ") + c.press + "\n");
        w.Frames(1);
        EXPECT_FALSE(w.cursor().mouseMode);
        EXPECT_EQ(w.selector->selected, c.rowAfter);
    }
}

TEST(CursorSelector, TheMouseKeepsThePointerAndTouchModeLeavesEverythingAlone) {
    {
        SelectorWorld w;
        w.Input("frame 0 mouse move 300 300\n");
        w.Frames(3);
        ASSERT_TRUE(w.cursor().mouseMode);
        engine::Vector2 atMouse = w.Pointer();
        EXPECT_FALSE(w.cursor().hidden);
        w.Frames(3);
        EXPECT_NEAR(w.Pointer().x, atMouse.x, 1e-4);
        // An arrow key takes over from the mouse, as the D-pad does: the mouse is below the
        // last row, so Down wraps to the first.
        w.Input("frame 0 key down Down\nframe 1 key up Down\n");
        w.Frames(2);
        EXPECT_FALSE(w.cursor().mouseMode);
        EXPECT_EQ(w.selector->selected, 0);
        EXPECT_NEAR(w.Pointer().y, 1, 1e-4);
    }
    {
        // A finger puts the pointer in touch mode: the selector no longer moves it.
        SelectorWorld w;
        w.Input("frame 0 touch began 0 300 300\n");
        w.Frames(3);
        ASSERT_TRUE(w.gm().touchMode);
        EXPECT_GT(std::abs(w.Pointer().y - 1), 0.5f) << "the pointer went to the first row";
    }
}

}  // namespace
