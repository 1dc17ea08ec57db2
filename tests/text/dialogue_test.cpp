// The dialogue window: paragraphs cut into lines of about 30 letters and screens of three,
// commands that are neither drawn nor counted, the scroll from the fourth line, and the faults
// of its data reported once and passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/anim_types.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/object/transform.h"
#include "engine/time/time.h"
#include "text/dialogue/dialogue.h"
#include "text_world.h"

namespace {

using Screens = std::vector<std::vector<std::string>>;

TEST(DialogueCut, LinesCloseAfterThirtyLettersAndScreensHoldThree) {
    struct Case {
        const char* what;
        std::vector<std::string> paragraphs;
        // Up to 30 characters always fit: "aaaa bbbb cccc dddd eeee fffff" is exactly 30 and stays
        // whole. In the first case the first "g" is character 31, so "gggg" moves down. A blank in
        // place 31 stays on its line, which is why some lines below are 31 long, and 35 letters
        // without a blank split into 31 and 4.
        Screens screens;
    } cases[] = {
        {"the 31st letter closes the line; its word carries over",
         {"aaaa bbbb cccc dddd eeee ffff gggg hhhh"},
         {{"aaaa bbbb cccc dddd eeee ffff ", "gggg hhhh"}}},
        {"a command's characters are not counted",
         {"[pause:1]aaaa bbbb cccc dddd eeee fffff"},
         {{"[pause:1]aaaa bbbb cccc dddd eeee fffff"}}},
        {"a fourth line begins a new screen",
         {"aaaaaaaaa bbbbbbbbb cccccccccc ddddddddd eeeeeeeee ffffffffff ggggggggg hhhhhhhhh "
          "iiiiiiiiii jjjjjjjjj"},
         {{"aaaaaaaaa bbbbbbbbb cccccccccc ", "ddddddddd eeeeeeeee ffffffffff ",
           "ggggggggg hhhhhhhhh iiiiiiiiii "},
          {"jjjjjjjjj"}}},
        {"a word longer than a line is broken, not left on an empty line",
         {std::string(35, 'x')},
         {{std::string(31, 'x'), "xxxx"}}},
        {"each paragraph begins a screen; an empty one leaves none",
         {"one", "", "two"},
         {{"one"}, {"two"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dialogue::CutIntoScreens(c.paragraphs, 30), c.screens) << c.what;
}

struct DialogueWorld : TextWorld {
    DialogueWorld() { engine::RegisterAnimTypes(); }

    // `linesJson` is a JSON array with one string per paragraph. The step lets the dialogue start,
    // so the window is already open and time stopped when the reference is returned.
    Dialogue& Open(const std::string& linesJson) {
        StartGame();
        auto roots = Load(R"({"objects": [{"name": "Talk", "components": [
            {"type": "Dialogue", "fields": {"lines": )" + linesJson + "}}]}]}");
        rt.Step();
        return *roots.at(0)->GetComponent<Dialogue>();
    }

    // An object whose removal has been asked for can still be in the world's list, so it is passed
    // over; otherwise letters that have been cleared away would still be counted.
    int Letters() {
        int n = 0;
        for (engine::GameObject* go : rt.world().objects())
            if (!go->destroyRequested() && go->GetComponent<Letter>()) ++n;
        return n;
    }

    void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) rt.Step();
    }
};

class DialogueTest : public ::testing::Test, public DialogueWorld {};

TEST_F(DialogueTest, WritesAScreenOnRealTimeWithTimeStoppedAndScrollsFromTheFourthLine) {
    // Each of the four paragraphs begins its own screen, so this text has four screens of one line
    // each.
    Dialogue& d = Open(R"(["AB CD", "EFG", "HI", "JK"])");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    ASSERT_TRUE(d.textWindow);
    RunFor(1);
    EXPECT_FALSE(d.writing);
    EXPECT_EQ(Letters(), 4) << "the blank is no letter";
    // cScreen has already moved on to the screen that comes next, though the writer is waiting.
    EXPECT_EQ(d.cScreen, 1);
    // The next screens follow on the X button; the fourth line scrolls the text up.
    for (int s = 0; s < 3; ++s) {
        // Setting the flag does the work of the button here. Three rounds write screens two to
        // four, and one second is enough for each.
        d.writing = true;
        RunFor(1);
    }
    EXPECT_TRUE(d.writingComplete);
    EXPECT_EQ(d.tLines, 4);
    // Lines that have scrolled away must not pile up in the list, however many have been written
    // in total.
    EXPECT_LE(d.writtenLines.size(), 4u);
}

TEST_F(DialogueTest, APauseHoldsTheNextLetterAndIsNeitherDrawnNorCounted) {
    Open(R"(["A[pause:1]B"])");
    // Half a second is inside the one second pause, so "A" stands alone. After 1.2 s in all the
    // pause is over and "B" has followed.
    RunFor(0.5f);
    EXPECT_EQ(Letters(), 1);
    RunFor(0.7f);
    EXPECT_EQ(Letters(), 2);
}

TEST_F(DialogueTest, AMissingGlyphAndABadPauseAreSkippedWithOneLineEach) {
    Dialogue& d = Open(R"(["A~~B[pause:soon]C"])");
    RunFor(1);
    EXPECT_FALSE(d.writing);
    // A, B and C are drawn. The bad pause does not hold up the "C", and the two missing "~" leave
    // no letters behind.
    EXPECT_EQ(Letters(), 3);
    int glyph = 0, pause = 0;
    for (const auto& line : log.lines()) {
        if (line.text.find("has no \"~\"") != std::string::npos) ++glyph;
        if (line.text.find("[pause:soon]") != std::string::npos) ++pause;
    }
    // The text has two "~" in a row, so a count of 1 shows that the same missing glyph is not
    // reported again.
    EXPECT_EQ(glyph, 1);
    EXPECT_EQ(pause, 1);
}

TEST_F(DialogueTest, AnImageIsOnePictureLetterAdvancingSixPixels) {
    Dialogue& d = Open(R"(["[image:anim/level/coin]A"])");
    RunFor(1);
    std::vector<float> xs;
    for (engine::GameObject* go : rt.world().objects())
        if (!go->isTemplate() && !go->destroyRequested() && go->GetComponent<Letter>())
            xs.push_back(go->transform().localPosition().x);
    // The order of objects in the world is not relied on; after sorting, the picture comes first
    // and the "A" second.
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_FLOAT_EQ(xs[0], d.textStartPos.x);
    // Six pixels at 32 to a unit are 0.1875 units, so the "A" begins that far right of the
    // picture.
    EXPECT_FLOAT_EQ(xs[1], d.textStartPos.x + 6.0f / 32);
}

}  // namespace
