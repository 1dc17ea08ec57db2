/*
 * Cross-checks the reader and writer against the Mono runtime, in both directions, on a fresh and
 * a played save graph. A fixture program run under Mono writes a file for our reader or checks a
 * file from our writer, and temporary files carry the bytes between the processes. Without Mono
 * those two tests are skipped, and the test on the kept files still runs.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "save_graph.h"

using namespace engine::nrbf;
using nrbf_test::SaveModel;
using nrbf_test::SaveNames;

namespace fs = std::filesystem;

namespace {

// These words pick the sample graph, are passed to the fixture as arguments and form part of the
// file names, so all three must agree. Sample() takes any word other than "fresh" as the played
// graph.
const char* const kVariants[] = {"fresh", "played"};

Value Sample(const SaveModel& model, const std::string& variant) {
    return variant == "fresh" ? model.FreshGraph() : model.PlayedGraph();
}

// A file that cannot be opened gives an empty vector, not an error, so callers see it only as
// missing bytes.
std::vector<uint8_t> Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is flushed and closed as it goes out of scope, so the file is complete before another
// process opens it.
void Save(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The process id keeps test processes that run side by side apart, and the suffixes .mono and
// .ours keep the two tests of one process apart.
fs::path TempFile(const std::string& name) {
    return fs::temp_directory_path() / ("fz_nrbf_" + std::to_string(getpid()) + "_" + name);
}

#ifdef FZ_NRBF_MONO_FIXTURE
// The fixture's exit code: 0 done, 1 mismatch (printed), others failures.
int RunFixture(const std::string& command, const std::string& variant, const fs::path& file) {
    // The paths are quoted because the line goes through a shell, which would split them at
    // spaces.
    std::string line = std::string("'") + FZ_MONO + "' '" + FZ_NRBF_MONO_FIXTURE + "' " + command +
                       " " + variant + " '" + file.string() + "'";
    // system() returns a wait status, not the exit code; a run that did not exit normally, such as
    // one killed by a signal, becomes -1.
    int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Class and library names are part of the stream and must match the schema, so the model takes on
// the namespace and assembly the fixture was built with.
SaveNames FixtureNames() {
    return {FZ_NRBF_FIXTURE_NAMESPACE ".",
            FZ_NRBF_FIXTURE_ASSEMBLY ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
}
#endif

}  // namespace

TEST(NrbfMono, ReadsWhatTheRuntimeWrites) {
#ifndef FZ_NRBF_MONO_FIXTURE
    GTEST_SKIP() << "Mono (mcs and mono) not found at configure time";
#else
    SaveModel model(FixtureNames());
    for (std::string variant : kVariants) {
        fs::path file = TempFile(variant + ".mono");
        ASSERT_EQ(RunFixture("write", variant, file), 0) << variant;
        std::vector<uint8_t> bytes = Load(file);
        // Removed before the checks below, which may leave the test early.
        fs::remove(file);
        ReadResult r = Read(bytes, model.schema(), model.rootType());
        ASSERT_TRUE(r.ok()) << variant << ": " << r.error().ToString();
        EXPECT_EQ(nrbf_test::DiffGraphs(Sample(model, variant), r.value()), "") << variant;
    }
#endif
}

TEST(NrbfMono, RuntimeReadsWhatWeWrite) {
#ifndef FZ_NRBF_MONO_FIXTURE
    GTEST_SKIP() << "Mono (mcs and mono) not found at configure time";
#else
    SaveModel model(FixtureNames());
    for (std::string variant : kVariants) {
        fs::path file = TempFile(variant + ".ours");
        Save(file, Write(Sample(model, variant)));
        // EXPECT, not ASSERT, so the file is removed even after a mismatch.
        EXPECT_EQ(RunFixture("check", variant, file), 0) << variant;
        fs::remove(file);
    }
#endif
}

// Files the runtime wrote once, kept in the repository (they also seed the fuzzer), so the
// cross-check holds even where Mono is missing.
TEST(NrbfMono, KeptRuntimeFilesStillRead) {
    // The default names apply here, not FixtureNames(), so the test needs none of the Mono build
    // settings.
    SaveModel model;
    for (std::string variant : kVariants) {
        fs::path file =
            fs::path(FZ_SOURCE_DIR) / "tests/engine/nrbf/corpus" / ("mono_" + variant + ".bin");
        std::vector<uint8_t> bytes = Load(file);
        ASSERT_FALSE(bytes.empty()) << file;
        ReadResult r = Read(bytes, model.schema(), model.rootType());
        ASSERT_TRUE(r.ok()) << variant << ": " << r.error().ToString();
        EXPECT_EQ(nrbf_test::DiffGraphs(Sample(model, variant), r.value()), "") << variant;
    }
}
