// Writing and reading the save file: atomic replacement with a backup, interrupted writes, and
// every kind of damaged file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/save/save_file.h"
#include "core/save/save_format.h"
#include "engine/platform/log.h"
#include "save_test_support.h"

using namespace save_test;
namespace fs = std::filesystem;

namespace {

class SaveFileTest : public ::testing::Test {
  protected:
    // The hooks and the chunk size are static, so a value left behind would reach the next test's
    // saves.
    void TearDown() override {
        SaveFile::writeHook = nullptr;
        SaveFile::restoreHook = nullptr;
        SaveFile::writeChunk = size_t{64} << 10;
    }

    // A folder for this one test. The exact file lists checked below depend on nothing else
    // writing there.
    DataFolder folder;
};

}  // namespace

TEST_F(SaveFileTest, WriteKeepsThePreviousFileAsBackup) {
    // The list names the slots that are filled and the second number is the current slot.
    SaveSlots first = SampleSave({0}, 0);
    SaveSlots second = SampleSave({0, 1}, 1);
    ASSERT_TRUE(SaveFile::Write(folder.save(), first));
    // The first save has nothing to replace, so no backup appears, and the temp file is gone as
    // well.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"gameData.dat"}));
    ASSERT_TRUE(SaveFile::Write(folder.save(), second));
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"gameData.dat", "gameData.dat.bak"}));
    // The file holds the encoded bytes and nothing else, and the backup is the earlier file byte
    // for byte.
    EXPECT_EQ(ReadBytes(folder.save()), save_format::Encode(second));
    EXPECT_EQ(ReadBytes(folder / "gameData.dat.bak"), save_format::Encode(first));

    SaveFile::LoadResult loaded = SaveFile::Load(folder.save());
    EXPECT_EQ(loaded.source, SaveFile::Source::File);
    EXPECT_EQ(Json(loaded.slots), Json(second));
}

TEST_F(SaveFileTest, NoFileReadsNothingAndLogsNothing) {
    engine::LogCapture log;
    // A missing save is the normal first start. It gives None, not the Fresh that follows a
    // damaged file, and is no reason for an error line.
    EXPECT_EQ(SaveFile::Load(folder.save()).source, SaveFile::Source::None);
    EXPECT_TRUE(log.lines().empty());
}

// The process dies after `bytes` bytes of the new save reached its temp file.
void DieDuringSave(const fs::path& save, const SaveSlots& root, size_t bytes) {
    // With chunks of one byte the hook sees every count, so the process can end after exactly the
    // wanted number of bytes.
    SaveFile::writeChunk = 1;
    SaveFile::writeHook = [bytes](size_t written) {
        // _exit skips destructors and exit handlers, as a kill would. Code 3 tells this end apart
        // from the 0 of a save that ran through.
        if (written >= bytes) _exit(3);
        return true;
    };
    SaveFile::Write(save, root);
    _exit(0);  // the write finished before the "crash"
}

TEST_F(SaveFileTest, AKillDuringTheSaveLeavesTheLastGoodSave) {
    // In this style a death test starts the program again and runs the test from its beginning up
    // to that statement, so the steps before it must be repeatable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SaveSlots good = SampleSave({0, 2}, 2);
    SaveSlots next = SampleSave({0, 1, 2, 3}, 3);
    size_t size = save_format::Encode(next).size();
    ASSERT_TRUE(SaveFile::Write(folder.save(), good));
    // The points run from the first byte to the full size. At the full size the temp file has all
    // its bytes but has not yet taken the save's place, so the old save must still be the one
    // loaded.
    for (size_t bytes : {size_t{1}, size_t{17}, size / 3, size / 2, size - 1, size}) {
        SCOPED_TRACE(bytes);
        EXPECT_EXIT(DieDuringSave(folder.save(), next, bytes), ::testing::ExitedWithCode(3), "");
        // The next start finds the old save (a crash may leave the temp file behind).
        SaveFile::LoadResult loaded = SaveFile::Load(folder.save());
        ASSERT_EQ(loaded.source, SaveFile::Source::File);
        EXPECT_EQ(Json(loaded.slots), Json(good));
        // Loading has cleared away any leftover temp file. There is no backup either, because the
        // save ended before the old file was touched.
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"gameData.dat"}));
    }
    // A later save still goes through and keeps the good one as its backup.
    ASSERT_TRUE(SaveFile::Write(folder.save(), next));
    EXPECT_EQ(Json(SaveFile::Load(folder.save()).slots), Json(next));
    EXPECT_EQ(ReadBytes(folder / "gameData.dat.bak"), save_format::Encode(good));
}

TEST_F(SaveFileTest, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    SaveSlots good = SampleSave({1}, 1);
    ASSERT_TRUE(SaveFile::Write(folder.save(), good));
    for (size_t bytes : {size_t{0}, size_t{100}}) {
        SaveFile::writeChunk = 50;
        // Returning false stands for a failed write. A limit of 0 fails at the first call; with
        // 100, chunks of 50 pass until the count reaches 100, so part of the file is already
        // written.
        SaveFile::writeHook = [bytes](size_t written) { return written < bytes; };
        std::string error;
        EXPECT_FALSE(SaveFile::Write(folder.save(), SampleSave({0, 1}, 0), &error));
        EXPECT_EQ(error, folder.save().string() + ": write failed: no space left");
        // Unlike a killed process, a failed write is still running and removes its own temp file.
        EXPECT_EQ(folder.Files(), (std::vector<std::string>{"gameData.dat"}))
            << "no temp file left";
        EXPECT_EQ(ReadBytes(folder.save()), save_format::Encode(good));
    }
}

TEST_F(SaveFileTest, AnUnwritableFolderFailsWithTheFileName) {
    std::string error;
    // The parent folder does not exist, and Write fails instead of creating it.
    fs::path save = folder / "missing-folder" / "gameData.dat";
    EXPECT_FALSE(SaveFile::Write(save, SampleSave({0}, 0), &error));
    EXPECT_NE(error.find(save.string()), std::string::npos) << error;
}

namespace {

// One way to damage a save. The bytes come from a function, so both tests that walk the table
// build them afresh, and the reason ties the log line to the right check.
struct DamageCase {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    const char* reason;  // part of the logged line
};

std::vector<uint8_t> Valid() {
    return save_format::Encode(SampleSave({0, 2}, 2));
}

// The earlier cases break the encoding, and apart from the empty file their reason names an
// offset. The last three decode well but break a rule about the slots, which works because Encode
// writes such slots without complaint.
std::vector<DamageCase> DamageCases() {
    return {
        {"empty", [] { return std::vector<uint8_t>{}; }, "empty file"},
        {"truncated",
         [] {
             auto b = Valid();
             b.resize(b.size() / 2);
             return b;
         },
         "offset"},
        {"last byte missing",
         [] {
             auto b = Valid();
             b.pop_back();
             return b;
         },
         "offset"},
        {"not a save",
         [] {
             std::string text = "{\"slots\": []}";
             return std::vector<uint8_t>(text.begin(), text.end());
         },
         "offset"},
        {"flipped bytes",
         [] {
             auto b = Valid();
             // Changes every 97th byte from offset 20 on. XOR with a value other than zero alters
             // each byte it touches, and the fixed pattern makes the damage the same on every run.
             for (size_t i = 20; i < b.size(); i += 97) b[i] ^= 0x5a;
             return b;
         },
         "offset"},
        {"lastSlot outside 0..3", [] { return save_format::Encode(SampleSave({0}, 7)); },
         "lastSlot 7 is outside 0..3"},
        {"three slots",
         [] {
             // Four slots is the fixed number, so one fewer is well-formed data that must still be
             // refused.
             SaveSlots s = SampleSave({0}, 0);
             s.slots.pop_back();
             return save_format::Encode(s);
         },
         "holds 3 slots instead of 4"},
        {"current entry empty", [] { return save_format::Encode(SampleSave({0}, 3)); },
         "the current slot 3 is empty"},
    };
}

}  // namespace

TEST_F(SaveFileTest, ADamagedSaveIsMovedAsideAndTheBackupUsed) {
    SaveSlots backup = SampleSave({1}, 1);
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        // A new folder per case, because loading renames and creates files in it and the next case
        // would find them.
        DataFolder each;
        std::vector<uint8_t> damaged = c.bytes();
        WriteBytes(each.save(), damaged);
        WriteSave(each / "gameData.dat.bak", backup);

        engine::LogCapture log;
        SaveFile::LoadResult loaded = SaveFile::Load(each.save());
        EXPECT_EQ(loaded.source, SaveFile::Source::Backup);
        EXPECT_EQ(Json(loaded.slots), Json(backup));
        // An ASSERT, because the line below reads the first logged text and needs one to be there.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsSubstring(c.reason)) << log.Texts()[0];
        EXPECT_TRUE(log.ContainsSubstring(each.save().string() + ": the save cannot be read ("));
        EXPECT_TRUE(
            log.ContainsSubstring("kept as gameData.dat.damaged; starting from the backup"));
        // The damaged bytes are kept; the backup is back in the save's place.
        EXPECT_EQ(ReadBytes(each / "gameData.dat.damaged"), damaged);
        EXPECT_EQ(ReadBytes(each.save()), save_format::Encode(backup));
    }
}

TEST_F(SaveFileTest, WithoutAGoodBackupTheGameStartsFresh) {
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        DataFolder each;
        WriteBytes(each.save(), c.bytes());
        engine::LogCapture log;
        SaveFile::LoadResult loaded = SaveFile::Load(each.save());
        EXPECT_EQ(loaded.source, SaveFile::Source::Fresh);
        // Fresh comes back without any slots, so filling them in is left to the caller.
        EXPECT_TRUE(loaded.slots.slots.empty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsSubstring("; starting with fresh slots"));
        // The damaged file was renamed, not copied: nothing is left under the save's own name, and
        // the next start finds no save.
        EXPECT_EQ(each.Files(), (std::vector<std::string>{"gameData.dat.damaged"}));
    }
    // A damaged backup is kept aside too, in the same one line.
    WriteBytes(folder.save(), {1, 2, 3});
    // Both files are too damaged to read, and their contents differ. Each gets its own name with
    // .damaged added.
    WriteBytes(folder / "gameData.dat.bak", {4, 5});
    engine::LogCapture log;
    EXPECT_EQ(SaveFile::Load(folder.save()).source, SaveFile::Source::Fresh);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("the backup cannot be read either"));
    EXPECT_EQ(folder.Files(),
              (std::vector<std::string>{"gameData.dat.bak.damaged", "gameData.dat.damaged"}));
}

// The backup is put in the save's place when the save is missing or damaged. Each step may fail
// (a full disk) or the process may be killed there: afterwards the next start still loads the
// backup's slots, a damaged save is still kept, and the next save keeps them as its backup.
TEST_F(SaveFileTest, PuttingTheBackupInPlaceLosesNothingAtAnyStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // FullDisk makes the write hook refuse bytes, Fail makes the restore hook refuse a step, and
    // Kill ends the process at either place.
    enum class Fault { None, FullDisk, Fail, Kill };
    struct Point {
        const char* step;  // "" for the copy's own bytes
        Fault fault;
    };
    const Point points[] = {{"", Fault::None},           {"", Fault::FullDisk},
                            {"", Fault::Kill},           {"copy written", Fault::Fail},
                            {"copy written", Fault::Kill}, {"damaged kept", Fault::Fail},
                            {"damaged kept", Fault::Kill}};
    const SaveSlots backup = SampleSave({1, 2}, 2);
    const std::vector<uint8_t> damaged = {0, 1, 0, 0, 0, 0xff};
    for (bool saveDamaged : {false, true})
        for (const Point& p : points) {
            std::string step = p.step;
            // Without a damaged save there is nothing to keep aside, so that step is not reached
            // and its fault could not strike.
            if (!saveDamaged && step == "damaged kept") continue;
            SCOPED_TRACE(std::string(saveDamaged ? "damaged save" : "no save") + ", step \"" +
                         step + "\", fault " + std::to_string(static_cast<int>(p.fault)));
            DataFolder each;
            if (saveDamaged) WriteBytes(each.save(), damaged);
            WriteSave(each / "gameData.dat.bak", backup);

            // Small chunks let the fault strike inside the copy: counts of 7, 14, 21 and 28 pass,
            // and the first count of 30 or more does not.
            SaveFile::writeChunk = 7;
            if (step.empty() && p.fault != Fault::None)
                SaveFile::writeHook = [kill = p.fault == Fault::Kill](size_t written) {
                    if (written < 30) return true;
                    if (kill) _exit(3);
                    return false;
                };
            // The hook is called with the name of the step just reached. Other steps return true
            // and go on, so one fault is tried at a time.
            if (!step.empty())
                SaveFile::restoreHook = [step, kill = p.fault == Fault::Kill](std::string_view at) {
                    if (at != step) return true;
                    if (kill) _exit(3);
                    return false;
                };
            if (p.fault == Fault::Kill) {
                // Loading has to reach the fault in the child. If it finishes instead, exit code 0
                // fails the check. The child's result is lost, so the slots are checked by the
                // next start.
                EXPECT_EXIT(
                    {
                        SaveFile::Load(each.save());
                        _exit(0);
                    },
                    ::testing::ExitedWithCode(3), "");
            } else {
                engine::LogCapture log;
                SaveFile::LoadResult loaded = SaveFile::Load(each.save());
                // A step that fails costs the placing of the backup but not its contents: the
                // slots are still returned, with one error line.
                EXPECT_EQ(loaded.source, SaveFile::Source::Backup);
                EXPECT_EQ(Json(loaded.slots), Json(backup));
                EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
            }
            // Cleared so that the starts below run without a fault.
            SaveFile::writeHook = nullptr;
            SaveFile::restoreHook = nullptr;

            // The next start.
            SaveFile::LoadResult next = SaveFile::Load(each.save());
            // Which one it is depends on how far the first start came. If the backup was already
            // in place, the save loads as File; if not, this start loads the backup and puts it in
            // place. Either way the load after it must find a good save.
            EXPECT_TRUE(next.source == SaveFile::Source::File ||
                        next.source == SaveFile::Source::Backup);
            EXPECT_EQ(Json(next.slots), Json(backup));
            EXPECT_EQ(SaveFile::Load(each.save()).source, SaveFile::Source::File);
            if (saveDamaged) {
                EXPECT_EQ(ReadBytes(each / "gameData.dat.damaged"), damaged);
            }
            // The next save keeps what was put in place as its backup.
            ASSERT_TRUE(SaveFile::Write(each.save(), SampleSave({0}, 0)));
            SaveSlots kept;
            std::string error;
            // Read directly, because Load could hide a bad backup behind the good save.
            ASSERT_TRUE(SaveFile::ReadFile(each / "gameData.dat.bak", kept, error)) << error;
            EXPECT_EQ(Json(kept), Json(backup));
        }
}

TEST_F(SaveFileTest, AnOlderDamagedFileIsNeverReplaced) {
    WriteBytes(folder / "gameData.dat.damaged", {1});
    WriteBytes(folder / "gameData.dat.damaged.1", {2});
    // Three different contents, so the rule about identical copies does not apply. With the plain
    // name and .1 taken, the new copy goes to .2.
    WriteBytes(folder.save(), {3});
    SaveFile::Load(folder.save());
    EXPECT_EQ(ReadBytes(folder / "gameData.dat.damaged"), (std::vector<uint8_t>{1}));
    EXPECT_EQ(ReadBytes(folder / "gameData.dat.damaged.1"), (std::vector<uint8_t>{2}));
    EXPECT_EQ(ReadBytes(folder / "gameData.dat.damaged.2"), (std::vector<uint8_t>{3}));
}

// A kill after the damaged save was kept aside but before the backup replaced it leaves the
// same damaged save for the next start: its copy is there already and is not made again. A
// damaged save with other bytes still gets a copy of its own.
TEST_F(SaveFileTest, AnIdenticalDamagedCopyIsKeptOnce) {
    const std::vector<uint8_t> damaged = {0, 1, 0, 0, 0, 0xff};
    const SaveSlots backup = SampleSave({1}, 1);
    WriteBytes(folder.save(), damaged);
    WriteSave(folder / "gameData.dat.bak", backup);
    // Each start dies right after keeping the copy.
    SaveFile::restoreHook = [](std::string_view at) { return at != "damaged kept"; };
    // Each start meets the same damaged bytes again. A copy per start would leave .damaged.1 and
    // .damaged.2 behind.
    for (int start = 0; start < 3; ++start) SaveFile::Load(folder.save());
    SaveFile::restoreHook = nullptr;
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"gameData.dat", "gameData.dat.bak",
                                                        "gameData.dat.damaged"}));
    engine::LogCapture log;
    // Without the hook the start runs to its end, and the log names the copy that was already
    // there.
    EXPECT_EQ(SaveFile::Load(folder.save()).source, SaveFile::Source::Backup);
    EXPECT_TRUE(log.ContainsSubstring("kept as gameData.dat.damaged; starting from the backup"));
    EXPECT_EQ(ReadBytes(folder / "gameData.dat.damaged"), damaged);

    // Without a backup the damaged save is moved aside; the same bytes again only go.
    DataFolder fresh;
    // The first pass moves the save to .damaged. The second brings the same bytes, so the save is
    // just removed. The third differs and gets .damaged.1.
    for (const std::vector<uint8_t>& bytes : {damaged, damaged, std::vector<uint8_t>{7, 7}}) {
        WriteBytes(fresh.save(), bytes);
        EXPECT_EQ(SaveFile::Load(fresh.save()).source, SaveFile::Source::Fresh);
    }
    EXPECT_EQ(fresh.Files(),
              (std::vector<std::string>{"gameData.dat.damaged", "gameData.dat.damaged.1"}));
    EXPECT_EQ(ReadBytes(fresh / "gameData.dat.damaged"), damaged);
    EXPECT_EQ(ReadBytes(fresh / "gameData.dat.damaged.1"), (std::vector<uint8_t>{7, 7}));
}

TEST_F(SaveFileTest, TheReaderSurvivesEveryTruncationAndByteFlip) {
    SaveSlots small = SampleSave({0}, 0);
    std::vector<uint8_t> valid = save_format::Encode(small);
    SaveSlots out;
    std::string error;
    // Starts at length 0 and stops one byte short of the whole, so every incomplete length must be
    // refused.
    for (size_t n = 0; n < valid.size(); ++n) {
        std::span<const uint8_t> prefix(valid.data(), n);
        EXPECT_FALSE(save_format::Decode(prefix, out, error)) << n;
    }
    // Every third byte is inverted on its own, in a new copy, which keeps the number of runs down.
    for (size_t i = 0; i < valid.size(); i += 3) {
        std::vector<uint8_t> b = valid;
        b[i] ^= 0xff;
        // A changed byte may still give a readable save, for example inside a plain value, so
        // neither result is checked. The point is that decoding, and validating what was decoded,
        // come back without a crash.
        if (save_format::Decode(b, out, error)) save_format::Validate(out, error);
    }
}
