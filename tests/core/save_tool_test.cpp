// The fuzzle-save executable: JSON out, JSON in, and clear errors.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "core/save/save_format.h"
#include "core/save/save_json.h"
#include "engine/platform/files.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

// A code of -1 means the tool gave no exit status: the pipe did not open, or the process did not
// exit normally.
struct Result {
    int code = -1;
    std::string out;  // stdout and stderr together
};

// Runs the tool through the shell and reads until end of file before pclose collects the status.
// Arguments go in unquoted, so callers wrap paths with Q.
Result Tool(const std::string& args) {
    std::string line = std::string("'") + FZ_SAVE_TOOL + "' " + args + " 2>&1";
    Result r;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
    int status = pclose(pipe);
    // WEXITSTATUS has meaning only after a normal exit, so a tool killed by a signal reports -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string Q(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

}  // namespace

// The round trip is compared byte for byte with a direct encoding, so a value that the JSON view
// loses or rounds fails here. Slots 1 and 3 are empty, which covers null slots too.
TEST(SaveTool, PrintsEverySlotAndWritesItBack) {
    DataFolder folder;
    SaveSlots root = SampleSave({0, 2}, 2);
    WriteSave(folder.save(), root);
    Result printed = Tool("print " + Q(folder.save()));
    ASSERT_EQ(printed.code, 0) << printed.out;
    EXPECT_EQ(printed.out, Json(root));

    ASSERT_TRUE(engine::Files::Write(folder / "save.json", printed.out));
    Result written = Tool("write " + Q(folder / "save.json") + " " + Q(folder / "copy.dat"));
    ASSERT_EQ(written.code, 0) << written.out;
    EXPECT_EQ(ReadBytes(folder / "copy.dat"), save_format::Encode(root));
}

TEST(SaveTool, ErrorsNameTheFileAndTheFault) {
    DataFolder folder;
    ASSERT_TRUE(engine::Files::Write(folder / "bad.json", R"({"slots":[{"deaths":"x"}]})"));
    Result bad = Tool("write " + Q(folder / "bad.json") + " " + Q(folder.save()));
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out, "fuzzle-save: " + (folder / "bad.json").string() +
                           ": slots[0].deaths: expected a 32-bit integer\n");
    // The failed write must leave no output file. This has to be checked before the next step
    // creates a file at the same path.
    EXPECT_FALSE(std::filesystem::exists(folder.save()));

    WriteBytes(folder.save(), {1, 2, 3});
    Result notSave = Tool("print " + Q(folder.save()));
    EXPECT_EQ(notSave.code, 1);
    EXPECT_NE(notSave.out.find(folder.save().string() + ": not a save file: offset"),
              std::string::npos)
        << notSave.out;

    // A save the game would refuse is still shown, with a warning.
    WriteSave(folder.save(), SampleSave({0}, 3));
    // Slot 0 is in use but the current slot is 3, so the save decodes while its selection is
    // unusable. That is a warning with exit code 0, not an error.
    Result refused = Tool("print " + Q(folder.save()));
    EXPECT_EQ(refused.code, 0);
    EXPECT_NE(
        refused.out.find("warning: the game will not load this save: the current slot 3 is empty"),
        std::string::npos);

    // A call without a command gives 2, distinct from the 1 of a bad file.
    EXPECT_EQ(Tool("").code, 2);
}
