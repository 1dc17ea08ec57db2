/*
 * Drives a text field and a scrollbar with scripted input, then reads back text, focus and value.
 * Script frames count from 0, the first Step of a new runtime, so Run(n) plays frames 0 to n - 1
 * and a later Run carries on from there. The expectations between the Run calls depend on exactly
 * which frames have been played.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/runtime.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text_input.h"

using namespace engine;

namespace {

// A headless runtime without a camera, so the pointer's world position is its window pixel.
class Widgets : public ::testing::Test {
  protected:
    // An ASSERT in a helper leaves only the helper, so a script that does not parse fails the test
    // but does not end it.
    void Use(const std::string& script) {
        std::string error;
        ASSERT_TRUE(rt.GetSystem<InputSystem>().UseScriptText(script, "test", error)) << error;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Step();
    }
    Runtime rt;
};

TEST_F(Widgets, AFieldTakesTypedTextWithinItsLimitOnlyWhileFocused) {
    GameObject* go = GameObject::Create("Field");
    go->transform().SetPosition({100, 50, 0});
    auto* mesh = go->AddComponent<TextMesh>();
    auto* field = go->AddComponent<ui::TextInput>();
    field->size = {40, 10};
    field->characterLimit = 6;
    Use("frame 1 text ignored\n"                 // not focused yet
        "frame 2 mouse move 110 52\n"
        "frame 2 mouse down Left\n"
        "frame 3 mouse up Left\n"
        "frame 3 text h\xC3\xA9llo w\n"          // a two-byte letter counts once
        "frame 4 text orld\n"                    // over the limit: left out
        "frame 5 key down Backspace\n"
        "frame 6 key up Backspace\n"
        "frame 7 key down Backspace\n"
        "frame 8 key up Backspace\n"
        "frame 9 key down Return\n"
        "frame 10 text late\n");
    // Frames 0 to 3 have run. The typed text has seven letters against a limit of six, so the w is
    // left out; the mesh adds a bar that field->text does not hold.
    Run(4);
    EXPECT_EQ(field->text, "h\xC3\xA9llo ");
    EXPECT_TRUE(field->focused);
    EXPECT_EQ(mesh->text, "h\xC3\xA9llo |");
    EXPECT_TRUE(Input::state().textWanted());
    Run(1);
    EXPECT_EQ(field->text, "h\xC3\xA9llo ");
    // Frames 5 to 8: two Backspaces take the space and the o.
    Run(4);
    EXPECT_EQ(field->text, "h\xC3\xA9ll");
    // Return in frame 9 ends the focus, so the text of frame 10 goes nowhere.
    Run(2);
    EXPECT_FALSE(field->focused);
    EXPECT_FALSE(Input::state().textWanted());
    EXPECT_EQ(field->text, "h\xC3\xA9ll");
    EXPECT_EQ(mesh->text, "h\xC3\xA9ll");

    field->Focus(true);
    // The a and the b land as letters five and six, just within the limit.
    field->Type("a\tb\x7F\n");  // control characters never arrive
    EXPECT_EQ(field->text, "h\xC3\xA9llab");
    field->text = "\xC3\xA9";
    field->Backspace();  // a whole letter, not half of one
    EXPECT_EQ(field->text, "");
    field->Backspace();
    EXPECT_EQ(field->text, "");
}

TEST_F(Widgets, APressOutsideTheFieldEndsTheTyping) {
    GameObject* go = GameObject::Create("Field");
    auto* field = go->AddComponent<ui::TextInput>();
    field->size = {10, 10};
    Use("frame 1 mouse move 0 0\n"
        "frame 1 mouse down Left\n"
        "frame 2 mouse up Left\n"
        "frame 3 mouse move 50 50\n"
        "frame 3 mouse down Left\n");
    Run(3);
    EXPECT_TRUE(field->focused);
    Run(1);
    EXPECT_FALSE(field->focused);
    go->SetActive(false);
    EXPECT_FALSE(Input::state().textWanted());
}

struct DragCase {
    const char* script;
    float value;
};

TEST(Scrollbar, FollowsADragAndStepsByThePadWhilePointedAt) {
    // Track 100 wide centred on (200, 100): x 150 is 0, x 250 is 1.
    const DragCase cases[] = {
        {"frame 1 mouse move 150 100\nframe 1 mouse down Left\nframe 2 mouse move 225 140\n", 0.75f},
        {"frame 1 mouse move 200 100\nframe 1 mouse down Left\nframe 2 mouse move 400 0\n", 1.0f},
        // Released before the move: the bar stays where the press put it.
        {"frame 1 mouse move 175 100\nframe 1 mouse down Left\nframe 2 mouse up Left\n"
         "frame 3 mouse move 240 100\n", 0.25f},
        // A press that begins off the track never grabs it.
        {"frame 1 mouse move 100 100\nframe 1 mouse down Left\nframe 2 mouse move 200 100\n", 0.5f},
        {"frame 1 touch began 0 160 100\nframe 2 touch moved 0 230 100\n", 0.8f},
        // Pointed at, without a press: the D-pad and the arrows step it.
        {"frame 1 mouse move 250 100\nframe 2 pad 0 button down DpadRight\n"
         "frame 3 pad 0 button up DpadRight\nframe 4 key down Right\n", 0.7f},
        {"frame 1 mouse move 250 100\nframe 2 key down Left\nframe 3 key up Left\n"
         "frame 4 key down Left\n", 0.3f},
        {"frame 1 mouse move 0 0\nframe 2 key down Right\n", 0.5f},  // not pointed at
    };
    for (const DragCase& c : cases) {
        // A new runtime for each case, so that the script's frame numbers count from 0 again.
        Runtime local;
        GameObject* go = GameObject::Create("Bar");
        go->transform().SetPosition({200, 100, 0});
        GameObject* knob = GameObject::Create("Handle");
        knob->transform().SetParent(&go->transform());
        auto* bar = go->AddComponent<ui::Scrollbar>();
        bar->size = {100, 20};
        bar->value = 0.5f;
        bar->handle = knob;
        std::string error;
        ASSERT_TRUE(local.GetSystem<InputSystem>().UseScriptText(c.script, "case", error)) << error;
        for (int i = 0; i < 6; ++i) local.Step();
        // A drag sets (x - 150) / 100, held to 0..1: x 225 gives 0.75 even with y off the track,
        // and x 400 gives 1. One press of the pad or an arrow moves the value by 0.1, so two to
        // the right give 0.7. The very edge, x 250, still counts as pointed at.
        EXPECT_NEAR(bar->value, c.value, 1e-5f) << c.script;
        // The knob is a child of the bar, so its local x is measured from the track's centre: 0.75
        // puts it 25 to the right.
        EXPECT_NEAR(knob->transform().localPosition().x, (c.value - 0.5f) * 100, 1e-3f)
            << c.script;
    }
}

}  // namespace
