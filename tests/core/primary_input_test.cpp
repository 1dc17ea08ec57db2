/*
 * Checks what PrimaryPress, PrimaryHold and PrimaryRelease answer while scripted devices go down
 * and up. The table test gives each input a new world, runs five frames and compares the three
 * answers of every frame with an expected sequence. The later tests cover a finger that a button
 * has claimed and a runtime without any input manager. Scripts must be set before the frames they
 * name are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/primary_input.h"
#include "input_world.h"

namespace {

struct Primary {
    bool press, hold, release;
    bool operator==(const Primary&) const = default;
};

// Lets a failed comparison print readable states, such as {110} for pressed and held.
std::ostream& operator<<(std::ostream& os, const Primary& p) {
    return os << "{" << p.press << p.hold << p.release << "}";
}

// Each input goes down in frame 1 and up in frame 3 (pads connect in frame 0).
TEST(PrimaryInput, CursorFingerClickRightTriggerAndSouthButton) {
    const Primary none{false, false, false};
    const std::vector<Primary> button = {
        none, {true, true, false}, {false, true, false}, {false, false, true}, none};
    // A touch is not yet held in the frame it begins.
    const std::vector<Primary> touch = {
        none, {true, false, false}, {false, true, false}, {false, false, true}, none};
    // Five frames without an answer, for inputs that must not count as primary.
    const std::vector<Primary> silent(5, none);
    const struct {
        const char* down;
        const char* up;
        const std::vector<Primary>& expected;
    } cases[] = {
        {"mouse down Left", "mouse up Left", button},
        {"pad 0 axis RightTrigger 1", "pad 0 axis RightTrigger 0", button},
        {"pad 0 button down A", "pad 0 button up A", button},
        {"key down Space", "key up Space", button},  // the keyboard's A
        {"key down Return", "key up Return", button},
        {"touch began 0 50 50", "touch ended 0", touch},
        {"pad 0 button down B", "pad 0 button up B", silent},
        {"pad 0 axis LeftTrigger 1", "pad 0 axis LeftTrigger 0", silent},
        {"mouse down Right", "mouse up Right", silent},
        {"key down Escape", "key up Escape", silent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.down);
        InputWorld w;
        ASSERT_TRUE(w.StartWithInput());
        // Nothing goes down in frame 0, so the first entry also shows the state before any input.
        w.ScriptText(std::string("frame 0 pad 0 connect Gamepad\nframe 1 ") + c.down +
                     "\nframe 3 " + c.up + "\n");
        std::vector<Primary> seen;
        for (int f = 0; f < 5; ++f) {
            w.rt.Step();
            seen.push_back({PrimaryPress(), PrimaryHold(), PrimaryRelease()});
        }
        EXPECT_EQ(seen, c.expected);
    }
}

// Reads the primary input in its frame step, after letting the cursor pick its finger, as sprite
// buttons do.
class PrimaryProbe : public engine::Component {
  public:
    std::vector<Primary> seen;
    void Update() override {
        // The choice comes before the reading, so the answers belong to the finger chosen in this
        // same frame.
        MultiTouchManager::Instance->ChoosePrimeFinger();
        seen.push_back({PrimaryPress(), PrimaryHold(), PrimaryRelease()});
    }
};

TEST(PrimaryInput, AClaimedFingerIsNotTheCursorFinger) {
    InputWorld w;
    ASSERT_TRUE(w.StartWithInput());
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<PrimaryProbe>();
    w.ScriptText("frame 1 touch began 0 50 50\nframe 4 touch ended 0\n");
    w.rt.Run(2);
    EXPECT_TRUE(probe->seen.back().press);
    // Frames 0 and 1 have run, so the press is already recorded. From frame 2 on the finger gives
    // no hold, and no release either when it lifts in frame 4.
    w.tm().SetTouchUsed(0);  // say a touch button took the finger
    w.rt.Run(4);
    const Primary none{false, false, false};
    EXPECT_EQ(probe->seen,
              (std::vector<Primary>{none, {true, false, false}, none, none, none, none}));
}

// With no manager in the world, the three functions must answer false instead of relying on one.
TEST(PrimaryInput, NothingWithoutAnInputManager) {
    engine::Runtime rt;
    rt.Step();
    EXPECT_FALSE(PrimaryPress());
    EXPECT_FALSE(PrimaryHold());
    EXPECT_FALSE(PrimaryRelease());
}

}  // namespace
