/*
 * Checks a key/value store kept in a text file at three levels: the parser on plain strings, the
 * store on a file in a temporary folder, and the static facade that puts its file in the data
 * folder. The store tests mostly set values, save, and then open a second store on the same path
 * or read the raw text, so the result comes from disk and not from memory. Log output is counted
 * through a LogCapture, which must exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// A file that cannot be read comes back as "<missing>", so a comparison fails with a readable text
// and an empty file stays distinct from an absent one.
std::string Slurp(const std::filesystem::path& path) {
    return Files::Read(path).value_or("<missing>");
}

// Each entry serves as both key and value, so quoting and escaping are tested on both sides of the
// equals sign. None may equal a number key of the test below, such as "min", or SetString would
// replace that number. The entry with a NUL gives its length, 10, because the plain constructor
// would stop after "nul".
const std::vector<std::string> kOddTexts = {
    "sfx vol",
    "",
    "a = b",
    "say \"hi\"",
    "two\nlines\r\n",
    "tab\there",
    "back\\slash \\n not an escape",
    "# not a comment",
    "  padded  ",
    "ü • 日本語",
    std::string("nul\0inside", 10),
    "\x01\x1f\x7f control",
    "int \"x\" = 1",
};

TEST(PreferenceStore, RoundTripsEveryTypeWithOddKeysAndValues) {
    TempFolder folder;
    auto file = folder / "prefs.txt";
    {
        // The inner scope ends the writer before the reader opens, so the two share nothing but
        // the file.
        PreferenceStore store(file);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetFloat("tenth", 0.1f);
        // 1e-38 lies below FLT_MIN, about 1.18e-38, so it is a subnormal number; a parser that
        // treats underflow as an error or as zero would lose it.
        store.SetFloat("tiny", 1e-38f);
        store.SetFloat("huge", FLT_MAX);
        store.SetFloat("negative zero", -0.0f);
        for (size_t i = 0; i < kOddTexts.size(); ++i) store.SetString(kOddTexts[i], kOddTexts[i]);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore loaded(file);
    EXPECT_EQ(loaded.GetInt("min"), INT_MIN);
    EXPECT_EQ(loaded.GetInt("max"), INT_MAX);
    // Equality is exact on purpose: the file must hold enough digits for the same float to come
    // back.
    EXPECT_EQ(loaded.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(loaded.GetFloat("tiny"), 1e-38f);
    EXPECT_EQ(loaded.GetFloat("huge"), FLT_MAX);
    // -0.0f == 0.0f is true, so only the sign bit tells them apart. The positive default makes a
    // lost key fail too.
    EXPECT_TRUE(std::signbit(loaded.GetFloat("negative zero", 1.0f)));
    for (const std::string& text : kOddTexts) {
        EXPECT_TRUE(loaded.HasKey(text)) << text;
        EXPECT_EQ(loaded.GetString(text, "default"), text);
    }
}

TEST(PreferenceStore, FileIsPlainTextOneKeyALine) {
    TempFolder folder;
    PreferenceStore store(folder / "prefs.txt");
    store.SetFloat("music vol", 0.5f);
    store.SetInt("show grid", 1);
    store.SetString("language", "Français\n");
    ASSERT_TRUE(store.Save());
    // Lines come out sorted by key, not in the order they were set: "language" was set last and
    // stands first. The line break inside its value is written as an escape, which keeps one key
    // to a line, while the ç stays as it is.
    EXPECT_EQ(Slurp(folder / "prefs.txt"),
              "# Fuzzle preferences\n"
              "string \"language\" = \"Français\\n\"\n"
              "float \"music vol\" = 0.5\n"
              "int \"show grid\" = 1\n");
}

TEST(PreferenceStore, MissingKeysAndOtherTypesGiveTheDefault) {
    TempFolder folder;
    PreferenceStore store(folder / "prefs.txt");
    store.SetInt("switch", 1);
    store.SetFloat("half", 0.5f);
    store.SetFloat("one and a half", 1.5f);
    store.SetFloat("two and a half", 2.5f);
    store.SetFloat("minus one and a half", -1.5f);
    // 3e9 is above INT_MAX, 2147483647, so no int can hold it and GetInt must fall back to its
    // default.
    store.SetFloat("too big", 3e9f);
    // SetFloat refuses NaN, so this key is never stored and the later read gets the default for a
    // missing key.
    store.SetFloat("nan", NAN);
    store.SetString("five", "5");

    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("missing", "English"), "English");

    // Numbers cross between int and float as a player would expect of a setting...
    EXPECT_EQ(store.GetFloat("switch", 9.0f), 1.0f);
    // Halves round to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -1.5 gives -2.
    // Cutting off the fraction would give 1 for 1.5, and rounding halves away from zero would give
    // 3 for 2.5.
    EXPECT_EQ(store.GetInt("half", 9), 0);
    EXPECT_EQ(store.GetInt("one and a half", 9), 2);
    EXPECT_EQ(store.GetInt("two and a half", 9), 2);
    EXPECT_EQ(store.GetInt("minus one and a half", 9), -2);
    EXPECT_EQ(store.GetInt("too big", 9), 9);
    EXPECT_EQ(store.GetInt("nan", 9), 9);
    // ...but text and numbers never do.
    EXPECT_EQ(store.GetInt("five", 9), 9);
    EXPECT_EQ(store.GetFloat("five", 9.0f), 9.0f);
    EXPECT_EQ(store.GetString("switch", "none"), "none");

    store.SetString("switch", "on");  // a new type replaces the old one
    EXPECT_EQ(store.GetInt("switch", 9), 9);
    EXPECT_EQ(store.GetString("switch"), "on");
}

TEST(PreferenceStore, DeleteKeyAndDeleteAllReachTheFile) {
    TempFolder folder;
    auto file = folder / "prefs.txt";
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.DeleteKey("b");
        store.DeleteKey("never there");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        // This store was filled from the file, so the deletion has to cover loaded keys as well as
        // newly set ones. The third store then proves that Save carried it to disk.
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST(PreferenceStore, UnchangedStoreDoesNotRewriteTheFile) {
    TempFolder folder;
    auto file = folder / "prefs.txt";
    // The hand-written first line is the marker: a rewrite would put the store's own header in its
    // place.
    ASSERT_TRUE(Files::Write(file, "# hand written\nint \"x\" = 1\n"));
    PreferenceStore store(file);
    // Setting the value already held must not count as a change, and Save still reports success
    // when it has nothing to write.
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Slurp(file), "# hand written\nint \"x\" = 1\n");
}

TEST(PreferenceStore, DamagedFileIsMovedAsideNeverOverAnEarlierOne) {
    TempFolder folder;
    auto file = folder / "prefs.txt";
    ASSERT_TRUE(Files::Write(file, "int \"sfx vol\" = 1\nint \"a\" = loud\n"));
    {
        // The capture comes before the store because the constructor reads the file and logs the
        // damage.
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("sfx vol"));
        EXPECT_EQ(store.GetFloat("sfx vol", 1.0f), 1.0f);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].text.find("line 2: bad int value \"loud\""), std::string::npos)
            << log.lines()[0].text;
        EXPECT_NE(log.lines()[0].text.find("prefs.txt.damaged"), std::string::npos);
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
    }
    // The save above wrote a new prefs.txt and left the set-aside copy as it was.
    EXPECT_EQ(Slurp(folder / "prefs.txt.damaged"), "int \"sfx vol\" = 1\nint \"a\" = loud\n");

    // The second damaged file finds the name prefs.txt.damaged taken, so it goes to
    // prefs.txt.damaged.1 and the first copy keeps its text.
    ASSERT_TRUE(Files::Write(file, "garbage\n"));
    PreferenceStore second(file);
    EXPECT_FALSE(second.HasKey("fresh"));
    EXPECT_EQ(Slurp(folder / "prefs.txt.damaged"), "int \"sfx vol\" = 1\nint \"a\" = loud\n");
    EXPECT_EQ(Slurp(folder / "prefs.txt.damaged.1"), "garbage\n");
    EXPECT_FALSE(Files::Exists(file));
}

// A file with no key at all was cut short or wiped: the game always stores some. What it held
// is unknown, so it counts as damaged, not as a first start.
TEST(PreferenceStore, AnEmptyOrHeaderOnlyFileIsDamaged) {
    // Zero bytes, the store's own header alone, and blank lines with a comment. Each gets a new
    // folder, so the plain .damaged name is free every time.
    for (const char* text : {"", "# Fuzzle preferences\n", "\n  \n# note\n"}) {
        TempFolder folder;
        auto file = folder / "prefs.txt";
        ASSERT_TRUE(Files::Write(file, text));
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_TRUE(store.damaged()) << '"' << text << '"';
        ASSERT_EQ(log.lines().size(), 1u) << '"' << text << '"';
        EXPECT_NE(log.lines()[0].text.find("prefs.txt.damaged"), std::string::npos);
        EXPECT_EQ(Slurp(folder / "prefs.txt.damaged"), text);
        EXPECT_FALSE(Files::Exists(file));
    }
}

// NaN and infinity are no setting: one read from the file is dropped with a line naming its
// key, so the reader gets its default, and the next save leaves it out; none is ever stored.
TEST(PreferenceStore, NonFiniteFloatsAreNeitherReadNorWritten) {
    TempFolder folder;
    auto file = folder / "prefs.txt";
    ASSERT_TRUE(Files::Write(file,
                             "float \"cursor speed\" = nan\nfloat \"music vol\" = inf\n"
                             "float \"sfx vol\" = -inf\nfloat \"shake strength\" = 0.5\n"));
    LogCapture log;
    PreferenceStore store(file);
    // A non-finite float costs only its own key, unlike an unreadable value such as "loud", which
    // condemns the file.
    EXPECT_FALSE(store.damaged());
    for (const char* key : {"cursor speed", "music vol", "sfx vol"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log.ContainsSubstring(std::string("\"") + key + "\"")) << key;
    }
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(store.GetFloat("music vol", 1), 1);
    EXPECT_EQ(store.GetFloat("shake strength"), 0.5f);

    // Clearing the three lines from loading lets the count below cover the two refused sets alone.
    log.Clear();
    // A refused set leaves the earlier 0.5 in place; the next one finds no earlier value, so its
    // key stays absent.
    store.SetFloat("shake strength", NAN);
    store.SetFloat("music vol", -INFINITY);
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(store.GetFloat("shake strength"), 0.5f);
    EXPECT_FALSE(store.HasKey("music vol"));
    ASSERT_TRUE(store.Save());
    const std::string written = Slurp(file);
    // The search covers the whole file, header and keys included, so no key saved here may contain
    // "nan" or "inf".
    EXPECT_EQ(written.find("nan"), std::string::npos) << written;
    EXPECT_EQ(written.find("inf"), std::string::npos) << written;
}

TEST(PreferenceStore, AValueOutsideItsRangeGivesTheDefaultInOneLine) {
    TempFolder folder;
    PreferenceStore store(folder / "prefs.txt");
    store.SetFloat("cursor speed", 1e38f);
    store.SetFloat("sfx vol", 0.5f);
    store.SetInt("music vol", 1);
    LogCapture log;
    EXPECT_EQ(store.GetFloatIn("cursor speed", 0, 0, 10), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("\"cursor speed\" = 1e+38"), std::string::npos)
        << log.lines()[0].text;
    EXPECT_EQ(store.GetFloatIn("sfx vol", 1, 0, 1), 0.5f);
    // The stored int 1 is read as 1.0, which equals the upper bound and is accepted.
    EXPECT_EQ(store.GetFloatIn("music vol", 0.25f, 0, 1), 1);  // the bounds are inside
    EXPECT_EQ(store.GetFloatIn("missing", 0.25f, 0, 1), 0.25f);
    // Still one line: neither a value in range nor a missing key logs anything.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(PreferenceFile, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"int \"a\" = 1.5", "line 1: bad int value \"1.5\""},
        {"int \"a\" = 99999999999", "line 1: bad int value \"99999999999\""},
        {"float \"a\" = fast", "line 1: bad float value \"fast\""},
        {"int \"a\" =", "line 1: bad int value \"\""},
        {"bool \"a\" = 1", "line 1: unknown type \"bool\""},
        {"= 1", "line 1: expected a type"},
        {"int a = 1", "line 1: expected a quoted text"},
        {"int \"a\" 1", "line 1: expected '=' after the key"},
        {"string \"a\" = \"open", "line 1: unterminated quoted text"},
        {"string \"a\" = \"\\q\"", "line 1: unknown escape \\q"},
        {"string \"a\" = \"\\x4\"", "line 1: bad \\x escape"},
        {"int \"a\" = 1 2", "line 1: unexpected text after the value"},
        {"# comment\n\n   \nint \"a\" = 1\r\nfloat \"b\" = x", "line 5: bad float value \"x\""},
    };
    for (const Case& c : cases) {
        // The map starts with an entry to show that a failed parse does not empty what the caller
        // passed in.
        PreferenceMap values = {{"kept", 1}};
        std::string error;
        EXPECT_FALSE(ParsePreferences(c.text, values, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(values.contains("kept")) << c.text;
    }
}

TEST(PreferenceFile, AcceptsHandEditedLayout) {
    PreferenceMap values;
    // Covers missing and repeated spaces, a leading tab, a \r\n ending, a repeated key and a last
    // line without a line break.
    ASSERT_TRUE(
        ParsePreferences("  int   \"a\"=3  \r\n\tfloat \"b\" =  -2.5\nint \"a\" = 4", values));
    EXPECT_EQ(values.at("a"), PreferenceValue(4));  // the later line wins
    EXPECT_EQ(values.at("b"), PreferenceValue(-2.5f));
}

TEST(PreferenceStore, SaveFailureIsLoggedAndKeepsTheChanges) {
    TempFolder folder;
    // A plain file in the place of the parent folder makes the save fail for any user, even one
    // whom permission bits would not stop.
    ASSERT_TRUE(Files::Write(folder / "blocker", "a file where a folder should be"));
    PreferenceStore store(folder / "blocker" / "prefs.txt");
    store.SetInt("a", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("Preferences not saved: "), std::string::npos);
    EXPECT_NE(log.lines()[0].text.find("blocker"), std::string::npos);
    // A failed save must not drop the value from memory.
    EXPECT_EQ(store.GetInt("a"), 1);
}

// The facade is static and outlives a single test, so both ends of the fixture reset it to keep
// values from leaking into the next test.
class PreferencesFacade : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is set before the reset, so whatever is read afterwards comes from this
        // test's folder.
        Files::SetDataFolder(folder_.path() / "data");
        Preferences::Reset();
    }
    void TearDown() override {
        Preferences::Reset();
        Files::SetDataFolder({});
    }
    // It is destroyed after TearDown, so the facade has let go of the folder by the time it is
    // removed.
    TempFolder folder_;
};

TEST_F(PreferencesFacade, LivesInTheDataFolderAndReadsBackAfterReset) {
    Preferences::SetFloat("sfx vol", 0.25f);
    Preferences::SetString("language", "Deutsch");
    Preferences::SetInt("languageSelect", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::Exists(folder_.path() / "data" / "prefs.txt"));

    // Set after the save, so Reset must discard it rather than write it out.
    Preferences::SetInt("unsaved", 1);
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    EXPECT_EQ(Preferences::GetFloat("sfx vol", 1), 0.25f);
    EXPECT_EQ(Preferences::GetString("language", "English"), "Deutsch");
    EXPECT_EQ(Preferences::GetInt("languageSelect"), 1);

    // This is the parent of "data" and holds no prefs.txt of its own, so the saved language must
    // not show through.
    Preferences::UseFolder(folder_.path());
    EXPECT_FALSE(Preferences::HasKey("language"));
    Preferences::DeleteAll();
}

}  // namespace
}  // namespace engine
