// Cross-check with the runtime's own serialiser (Mono): it reads every member of every slot of
// files the game wrote, and the game loads files it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "core/manager/game_manager.h"
#include "core/save/game_data_fields.h"
#include "core/save/save_file.h"
#include "engine/platform/preferences.h"
#include "save_test_support.h"

using namespace save_test;
namespace fs = std::filesystem;

namespace {

#ifdef FZ_SAVE_MONO_CHECK
// Escapes just backslash and newline, which keeps a value on one line and tells a real newline
// from the two characters \n. Quotes and non-ASCII bytes pass unchanged, and the Mono program has
// to print strings by the same rule.
std::string Text(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

std::string Bits(float f) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(std::bit_cast<uint32_t>(f)));
    return text;
}

std::string Bool(bool b) {
    return b ? "true" : "false";
}

// A null record gives a single line, so it differs from a record with empty members. For the key
// "gone" in slot 1 the line is slots[1].levelDictionary["gone"]=null.
void DumpLevel(const std::string& path, const LevelProgress* lp, std::ostringstream& out) {
    if (!lp) {
        out << path << "=null\n";
        return;
    }
    out << path << ".fileName=" << Text(lp->fileName) << "\n"
        << path << ".levelName=" << Text(lp->levelName) << "\n"
        << path << ".coins=" << lp->coins << "\n"
        << path << ".totalCoins=" << lp->totalCoins << "\n"
        << path << ".bigCoin=" << Bool(lp->bigCoin) << "\n"
        << path << ".completed=" << Bool(lp->completed) << "\n"
        << path << ".unlocked=" << Bool(lp->unlocked) << "\n";
}

// The same lines the Mono program prints for a save.
std::string Dump(const SaveSlots& root) {
    std::ostringstream out;
    out << "slots.count=" << root.slots.size() << "\n";
    for (size_t i = 0; i < root.slots.size(); ++i) {
        std::string slot = "slots[" + std::to_string(i) + "]";
        if (!root.slots[i]) {
            out << slot << "=null\n";
            continue;
        }
        const GameData& g = *root.slots[i];
        // The field table drives the dump, so a member added to the table is compared without a
        // change here, but the Mono program has to print it at the same place.
        for (const GameDataField& field : GameDataFields()) {
            std::string path = slot + "." + field.name;
            // The type of the member pointer picks the lambda; a new field type without one does
            // not compile.
            std::visit(
                Overloaded{
                    [&](bool GameData::*m) { out << path << "=" << Bool(g.*m) << "\n"; },
                    [&](int32_t GameData::*m) { out << path << "=" << g.*m << "\n"; },
                    [&](float GameData::*m) { out << path << "=" << Bits(g.*m) << "\n"; },
                    [&](std::string GameData::*m) { out << path << "=" << Text(g.*m) << "\n"; },
                    [&](GameDataField::Scores GameData::*m) {
                        out << path << ".count=" << (g.*m).size() << "\n";
                        for (size_t k = 0; k < (g.*m).size(); ++k)
                            out << path << "[" << k << "]=" << (g.*m)[k] << "\n";
                    },
                    [&](LevelDictionary GameData::*m) {
                        out << path << ".count=" << (g.*m).size() << "\n";
                        for (const auto& [key, lp] : g.*m)
                            DumpLevel(path + "[" + Text(key) + "]", lp.get(), out);
                    },
                    [&](StringSet GameData::*m) {
                        out << path << ".count=" << (g.*m).size() << "\n";
                        size_t k = 0;
                        for (const std::string& s : g.*m)
                            out << path << "[" << k++ << "]=" << Text(s) << "\n";
                    },
                },
                field.member);
        }
    }
    out << "lastSlot=" << root.lastSlot << "\n"
        << "screenSized=" << Bool(root.screenSized) << "\n"
        << "screenScale=" << Bits(root.screenScale) << "\n";
    return out.str();
}

// Runs the Mono program; returns its exit code and fills `output` with what it printed.
int RunMono(const std::string& args, std::string* output = nullptr) {
    // The shell splits this line, so the program paths are quoted here, while `args` goes in as it
    // is and callers quote its paths with Quote.
    std::string line = std::string("'") + FZ_MONO + "' '" + FZ_SAVE_MONO_CHECK + "' " + args;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return -1;
    std::string text;
    char buffer[4096];
    // The output is read to its end before pclose, which would otherwise close the pipe while the
    // child is still writing.
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    int status = pclose(pipe);
    if (output) *output = text;
    // pclose returns a wait status, not the exit code. A child killed by a signal gives -1, which
    // cannot be mistaken for an exit code of 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quote(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Three saves, the last with the most unusual content. That one must keep slot 3 as its current
// slot and the level count of slot 1, because TheGameLoadsWhatTheRuntimeWrote checks both after
// its loop.
std::vector<SaveSlots> Cases() {
    std::vector<SaveSlots> cases;
    cases.push_back(SampleSave({0}, 0));
    cases.push_back(SampleSave({1, 2}, 2));
    SaveSlots all = SampleSave({0, 1, 2, 3}, 3);
    GameData& g = *all.slots[1];
    for (int i = 0; i < 300; ++i)
        g.levelDictionary.Set("Level_" + std::to_string(i), Level("Level_" + std::to_string(i), i));
    g.levelDictionary.Set("Niveau_été_雪", Level("Niveau_été_雪", 1));
    g.levelDictionary.Set("gone", nullptr);
    g.language = "";
    g.gameCompletionPercent = std::numeric_limits<float>::quiet_NaN();
    g.gameTime = -0.0f;
    g.scrollSensitivity = 0.09f;
    // Find can be dereferenced because the loop above has just set "Level_0".
    g.levelDictionary.Find("Level_0")->levelName = std::string(200, 'x');
    for (int i = 0; i < 40; ++i) g.interstitals.Add("Interstitial_" + std::to_string(i));
    all.slots[3]->interstitals.Clear();
    all.slots[3]->levelDictionary.Clear();
    all.screenSized = true;
    all.screenScale = 0.96f;
    cases.push_back(all);
    return cases;
}
#endif

}  // namespace

TEST(SaveMono, TheRuntimeReadsEveryMemberOfWhatTheGameWrote) {
#ifndef FZ_SAVE_MONO_CHECK
    GTEST_SKIP() << "Mono (mcs and mono) not found at configure time";
#else
    DataFolder folder;
    for (const SaveSlots& root : Cases()) {
        ASSERT_TRUE(SaveFile::Write(folder.save(), root));
        std::string dump;
        ASSERT_EQ(RunMono("dump " + Quote(folder.save()), &dump), 0);
        // The expected text comes from the save in memory, not from reading the file back, so a
        // writer and reader that share a mistake cannot hide it.
        EXPECT_EQ(dump, Dump(root));
    }
#endif
}

TEST(SaveMono, TheGameLoadsWhatTheRuntimeWrote) {
#ifndef FZ_SAVE_MONO_CHECK
    GTEST_SKIP() << "Mono (mcs and mono) not found at configure time";
#else
    DataFolder folder;
    fs::path ours = folder / "ours.dat";
    for (const SaveSlots& root : Cases()) {
        WriteSave(ours, root);
        // The Mono program loads our file and writes its own to the game's save path, so ReadFile
        // below meets bytes the game did not produce.
        ASSERT_EQ(RunMono("copy " + Quote(ours) + " " + Quote(folder.save())), 0);
        SaveSlots read;
        std::string error;
        ASSERT_TRUE(SaveFile::ReadFile(folder.save(), read, error)) << error;
        EXPECT_EQ(Dump(read), Dump(root));
    }
    // And the game starts from it: the last case's slot 3 is current.
    engine::Preferences::SetInt("SaveMigrationV2", 1);
    GameRun run;
    EXPECT_EQ(run.save().currentSlot, 3);
    EXPECT_EQ(run.gm().freezeTime, PlayedSlot(3).freezeTime);
    EXPECT_EQ(run.gm().language, "Deutsch");
    // The 300 numbered levels plus "Niveau_été_雪" and "gone" make 302; the null record counts as
    // an entry.
    EXPECT_EQ(run.save().saveSlots[1]->levelDictionary.size(),
              302u);  // "Level_1" was there already
#endif
}
