/*
 * Pins down the input script format: what each kind of line turns into, and the exact message a
 * bad line gives. Two tests call ParseInputScript on text in memory, which fills either an event
 * list or an error string. The last one goes through InputSystem and real files, to show that a
 * failed load leaves input untouched. Messages are compared in full, so rewording one in the
 * parser means changing its row here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/gamepad.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/input/key.h"

using namespace engine;

namespace {

TEST(InputScript, ReadsEveryKindOfLine) {
    // Besides the event kinds, the text covers a \r\n ending, a trailing comment and a last line
    // with no newline.
    const char* text =
        "# a comment line, then a blank one\n"
        "\n"
        "frame 10 key down Space   # trailing comment\n"
        "frame 12 mouse move 100 50\n"
        "t 1.5 touch began 1 200 100\n"
        "t 1.75 touch ended 1\r\n"
        "frame 20 pad 0 connect DUALSHOCK 4 Wireless Controller\n"
        "frame 20 pad 0 button down a\n"
        "frame 21 pad 0 axis LeftY -0.25\n"
        "frame 22 sensor gyro 0 0.5 1\n"
        "frame 23 window size 800 600\n"
        "frame 24 quit";
    std::vector<InputScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, "play.txt", events, error)) << error;
    // Twelve lines less the comment and the blank one leave ten events. They stay in file order,
    // with timed events not sorted among the frame ones, so the indexes below follow the text.
    ASSERT_EQ(events.size(), 10u);
    using Kind = InputScriptEvent::Kind;

    EXPECT_EQ(events[0].line, 3);
    EXPECT_EQ(events[0].kind, Kind::Key);
    EXPECT_EQ(events[0].frame, 10);
    EXPECT_EQ(events[0].code, static_cast<int>(Key::Space));
    EXPECT_TRUE(events[0].down);

    EXPECT_EQ(events[1].kind, Kind::MouseMove);
    EXPECT_EQ(events[1].value.x, 100);
    EXPECT_EQ(events[1].value.y, 50);

    EXPECT_TRUE(events[2].byTime);
    EXPECT_DOUBLE_EQ(events[2].time, 1.5);
    EXPECT_EQ(events[2].phase, TouchPhase::Began);
    EXPECT_EQ(events[2].code, 1);
    EXPECT_TRUE(events[2].hasPosition);
    EXPECT_EQ(events[3].phase, TouchPhase::Ended);
    // An end without coordinates is marked as such, so that it can't be taken for a lift at 0,0.
    EXPECT_FALSE(events[3].hasPosition);

    EXPECT_EQ(events[4].kind, Kind::PadConnect);
    // The pad name is the rest of the line, spaces included.
    EXPECT_EQ(events[4].name, "DUALSHOCK 4 Wireless Controller");
    EXPECT_EQ(events[5].code, static_cast<int>(PadButton::A))
        << "names are read without regard to case";
    EXPECT_EQ(events[6].code, static_cast<int>(PadAxis::LeftY));
    EXPECT_EQ(events[6].value.x, -0.25f);
    EXPECT_EQ(events[7].value.z, 1.0f);
    EXPECT_EQ(events[8].kind, Kind::WindowSize);
    EXPECT_EQ(events[9].kind, Kind::Quit);
}

TEST(InputScript, BadLinesNameTheFileLineAndFault) {
    // Each row pairs a script with the whole message expected for it. Most are one line long; the
    // row that starts with a comment shows that the reported number is that of the faulty line, 2,
    // and not of the first event.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"key down A", "play.txt:1: a line starts with \"frame N\" or \"t SECONDS\", not \"key\""},
        {"frame\n", "play.txt:1: missing frame"},
        {"# ok\nframe x key down A", "play.txt:2: frame: \"x\" is not a whole number"},
        {"frame -1 key down A", "play.txt:1: frame must be 0..1073741824"},
        {"t -0.5 quit", "play.txt:1: time must not be negative"},
        {"t soon quit", "play.txt:1: time: \"soon\" is not a number"},
        {"frame 1 jump", "play.txt:1: unknown event \"jump\""},
        {"frame 1 key press A", "play.txt:1: expected down or up, not \"press\""},
        {"frame 1 key down Hyper", "play.txt:1: unknown key \"Hyper\""},
        {"frame 1 key down", "play.txt:1: missing key name"},
        {"frame 1 key down A B", "play.txt:1: unexpected \"B\" at the end"},
        {"frame 1 mouse click Left",
         "play.txt:1: expected mouse move, down, up or scroll, not \"click\""},
        {"frame 1 mouse down Thumb", "play.txt:1: unknown mouse button \"Thumb\""},
        {"frame 1 mouse move 10", "play.txt:1: missing y"},
        {"frame 1 touch began 1", "play.txt:1: missing x"},
        {"frame 1 touch tapped 1 2 3",
         "play.txt:1: touch phase must be began, moved, ended or cancelled, not \"tapped\""},
        {"frame 1 touch began -2 0 0", "play.txt:1: finger id must be 0..1000"},
        {"frame 1 touch cancelled 1 5 5", "play.txt:1: unexpected \"5\" at the end"},
        {"frame 1 pad 8 connect", "play.txt:1: pad number must be 0..7"},
        {"frame 1 pad 0 button down Z", "play.txt:1: unknown pad button \"Z\""},
        {"frame 1 pad 0 axis LeftX 1.5", "play.txt:1: LeftX must be within -1..1"},
        {"frame 1 pad 0 axis RightTrigger -0.1", "play.txt:1: RightTrigger must be within 0..1"},
        {"frame 1 pad 0 axis Wheel 0", "play.txt:1: unknown pad axis \"Wheel\""},
        {"frame 1 pad 0 axis LeftX nan", "play.txt:1: axis value: \"nan\" is not a number"},
        {"frame 1 sensor compass 1 2 3", "play.txt:1: expected accel or gyro, not \"compass\""},
        {"frame 1 window focus maybe", "play.txt:1: expected lost or gained, not \"maybe\""},
        {"frame 1 window size 0 600", "play.txt:1: width must be 1..65536"},
        {"frame 1 key down \x01\x1b[2J", "play.txt:1: unknown key \"\\x01\\x1B[2J\""},
    };
    for (const auto& c : cases) {
        // Fresh for each row, so an error left by the row before can't satisfy this one.
        std::vector<InputScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "play.txt", events, error)) << c.text;
        // Full equality also fixes how control bytes are quoted: 0x01 and 0x1B come out as the
        // readable text \x01 and \x1B, so the raw escape sequence doesn't reach a terminal.
        EXPECT_EQ(error, c.error) << c.text;
    }
    // A 10 MB key is quoted in a short line.
    std::vector<InputScriptEvent> events;
    std::string error;
    EXPECT_FALSE(ParseInputScript("frame 1 key down " + std::string(10 << 20, 'K'), "play.txt",
                                  events, error));
    // The start shows that the key is still quoted, and the size limit below that it is cut. On
    // failure only 100 characters are printed, to keep a huge message out of the test log.
    EXPECT_TRUE(error.starts_with("play.txt:1: unknown key \"KKK")) << error.substr(0, 100);
    EXPECT_LT(error.size(), 250u);
}

TEST(InputScript, FilesThatCannotBeUsedLeaveInputAsItWas) {
    Runtime rt;
    InputSystem& input = rt.GetSystem<InputSystem>();
    std::string error;
    EXPECT_FALSE(input.UseScript("/nonexistent/play.txt", error));
    EXPECT_EQ(error, "/nonexistent/play.txt: cannot open input script");

    auto file = std::filesystem::temp_directory_path() / "fz_input_bad_script.txt";
    // The first line is valid on purpose: if events were applied before the whole file had parsed,
    // A would go down in frame 0. The temporary stream closes at the end of the statement, so the
    // text is written out before UseScript opens the file.
    std::ofstream(file) << "frame 0 key down A\nframe 1 key down Nope\n";
    EXPECT_FALSE(input.UseScript(file.string(), error));
    EXPECT_EQ(error, file.string() + ":2: unknown key \"Nope\"");
    std::filesystem::remove(file);

    // Runs frame 0, the one in which the good line would have pressed A.
    rt.Step();
    EXPECT_FALSE(input.state().GetKey(Key::A)) << "nothing of the bad script was applied";
}

}  // namespace
