// The text-file format: records, numbering, key tags and the typographic replacements.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "text/localized_text_parser.h"
#include "text/text_parser.h"

namespace {

// Feeds small literal records to the parser and compares the keys and texts that come back. One
// parameterized test runs the table of FileCase values for the ordinary format; the tests after it
// take the character replacements, unclosed, repeated and nested tags, and very long input. Where
// log output matters, a LogCapture is set up before the call so that it sees the lines the parse
// writes. The size-cap test alone goes through real files, under a temporary resource root.
struct FileCase {
    const char* name;
    std::string file;
    LocalizedTextMap expected;
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of the
// struct's raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class ParseTextTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(ParseTextTest, GivesTheKeysAndTexts) {
    engine::LogCapture log;
    EXPECT_EQ(LocalizedTextParser::ParseText(GetParam().file, "case"), GetParam().expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Position counts every record, tagged or not: in the third case record 0 is keyed title, yet the
// next one is 1, not 0.
INSTANTIATE_TEST_SUITE_P(
    Format, ParseTextTest,
    ::testing::Values(
        FileCase{"NotesBeforeTheFirstSeparatorAreIgnored",
                 "notes <key x> here\n<group>first<group>second",
                 {{"0", "first"}, {"1", "second"}}},
        FileCase{"ALeadingSeparatorStartsRecordZero", "<group>a<group>b", {{"0", "a"}, {"1", "b"}}},
        FileCase{"UntaggedRecordsAreNumberedByPosition",
                 "<group><key title> Start game\n<group>two<group>three",
                 {{"title", "Start game"}, {"1", "two"}, {"2", "three"}}},
        FileCase{"BlanksAroundTheTagBodyAndATagWithoutBlank",
                 "<group><key   spaced  >a<group><keyclose>b",
                 {{"spaced", "a"}, {"close", "b"}}},
        FileCase{"AnEmptyTagBodyGivesTheNumber", "<group>x<group><key  >y", {{"0", "x"}, {"1", "y"}}},
        FileCase{"AWhitespaceRecordIsEmptyUnderItsNumber", "<group> \n\t <group>z",
                 {{"0", ""}, {"1", "z"}}},
        FileCase{"NoSeparatorNoRecords", "just some text <key a>", {}},
        FileCase{"LineBreaksInsideStayEndsAreTrimmed", "<group>\n one\r\ntwo \n",
                 {{"0", "one\r\ntwo"}}},
        FileCase{"TheLastTagGivesTheKey", "<group><key a>text<key b>", {{"b", "text"}}},
        FileCase{"ControlCharactersPassThrough", "<group>A~B@C\xC3\xB7", {{"0", "A~B@C\xC3\xB7"}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The literal is broken after the escapes because a hex escape takes in every hex digit that
// follows, so \x80b would be read as one character.
TEST(ParseText, ReplacesTheEightTypographicCharactersInOrder) {
    // U+3000, U+2019, U+2026, U+201D, U+00A0, U+201A, U+2018, U+201C
    const std::string record =
        "<group>a\xE3\x80\x80" "b\xE2\x80\x99" "c\xE2\x80\xA6" "d\xE2\x80\x9D"
        "e\xC2\xA0" "f\xE2\x80\x9A" "g\xE2\x80\x98" "h\xE2\x80\x9C" "i";
    // The ellipsis becomes three dots, the ideographic and no-break spaces become plain spaces,
    // and the low quote U+201A becomes a comma.
    EXPECT_EQ(LocalizedTextParser::ParseText(record).at("0"), "a b'c...d\"e f,g'h\"i");
}

TEST(ParseText, AnIdeographicSpaceAroundTheTextIsTrimmedAfterReplacement) {
    EXPECT_EQ(LocalizedTextParser::ParseText("<group>\xE3\x80\x80word\xC2\xA0").at("0"), "word");
}

TEST(ParseText, ATagWithoutItsCloseEndsAtTheRecordsEnd) {
    // The tag does not reach into the next record: both records keep their texts.
    auto map = LocalizedTextParser::ParseText("<group>kept <key broken\n<group><key next>after");
    EXPECT_EQ(map.at("broken"), "kept");
    EXPECT_EQ(map.at("next"), "after");
    EXPECT_EQ(map.size(), 2u);
}

// The refused record still takes up its number, so the text after it is keyed 3 rather than 2.
TEST(ParseText, ADuplicateKeyKeepsTheFirstRecordAndLogsTheFile) {
    engine::LogCapture log;
    // Record 0 is tagged "2"; record 2 is untagged and so also "2".
    auto map = LocalizedTextParser::ParseText("<group><key 2>first<group>one<group>second<group>three",
                                              "text/English/menu");
    EXPECT_EQ(map.at("2"), "first");
    EXPECT_EQ(map.at("1"), "one");
    EXPECT_EQ(map.at("3"), "three");  // the rest of the file still loads
    EXPECT_EQ(map.size(), 3u);
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("text/English/menu"));
    EXPECT_TRUE(log.ContainsSubstring("\"2\""));
}

TEST(TextParser, GetLineAndKeyReportsAnAbsentKey) {
    auto [text, key] = TextParser::GetLineAndKey("  plain  ");
    EXPECT_EQ(text, "plain");
    EXPECT_FALSE(key.has_value());
    auto [tagged, name] = TextParser::GetLineAndKey("<key a>x<key a>y");
    EXPECT_EQ(tagged, "xy");
    EXPECT_EQ(name, "a");
}

// Each tag is cut out everywhere it recurs before the scan goes on, so a repeated tag never
// gives the key again, and the key is the last new tag.
TEST(TextParser, TagsAreCutInScanOrder) {
    struct Case {
        std::string record, text, key;
    };
    // In the first case, cutting <key a> removes both copies and leaves x<key b>yz; <key b> is
    // then the last new tag, so the key is b although <key a> stands last in the input.
    const Case cases[] = {
        {"<key a>x<key b>y<key a>z", "xyz", "b"},
        {"<key b>x<key a>y<key b>z<key c", "xyz", "c"},
        {"a > b <key k> c >", "a > b  c >", "k"},
        {"<key a<key b>x", "x", "a\xE2\x88\x86 b"},  // the inner "<key" is part of the body
        {"\xE2\x88\x86k>text", "text", "k"},         // a written marker opens a tag
        {"<key a>x<key a >y", "xy", "a"},            // a different body is a new tag
    };
    for (const Case& c : cases) {
        auto [text, key] = TextParser::GetLineAndKey(c.record);
        EXPECT_EQ(text, c.text) << c.record;
        EXPECT_EQ(key, c.key) << c.record;
    }
}

// All the tags differ, so no cut removes a later one as well: each of the 20000 needs its own, and
// the key comes from the last, k19999.
TEST(TextParser, ARecordOfManyTagsKeepsItsTextAndLastKey) {
    std::string record, expected;
    for (int i = 0; i < 20000; ++i) {
        record += "<key k" + std::to_string(i) + ">w";
        expected += 'w';
    }
    auto [text, key] = TextParser::GetLineAndKey(record);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(key, "k19999");
}

TEST(ParseText, RepeatedKeysAreToldInOneLineWithACount) {
    std::string file;
    for (int i = 0; i < 1000; ++i) file += "<group><key same>text " + std::to_string(i);
    engine::LogCapture log;
    auto map = LocalizedTextParser::ParseText(file, "text/English/menu");
    EXPECT_EQ(map.at("same"), "text 0");
    ASSERT_EQ(log.lines().size(), 1u);
    // Record 0 keeps the key, record 1 is the one named, and records 2 to 999 make up the 998
    // more.
    EXPECT_NE(log.lines()[0].text.find("the key \"same\" of record 1 is used twice (and 998 more"),
              std::string::npos)
        << log.lines()[0].text;
}

// The key has to be used twice, as it is the duplicate message that quotes it; that line must stay
// under 400 characters for a key of 100000.
TEST(ParseText, ALongKeyIsCutInTheLog) {
    const std::string key(100000, 'k');
    engine::LogCapture log;
    LocalizedTextParser::ParseText("<group><key " + key + ">a<group><key " + key + ">b");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_LT(log.lines()[0].text.size(), 400u);
}

// A text file past the cap is refused before it is read, in one line; the labels fall back
// as for a missing file.
TEST(LocalizedTextParser, AFileLargerThanTheCapIsRefusedInOneLine) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fz-text-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "text" / "English");
    {
        // The inner block closes the stream, so the whole file is written out before it is parsed.
        std::ofstream out(root / "text" / "English" / "big.txt", std::ios::binary);
        const std::string chunk = "<group><key a>used twice\n";
        // The check on n comes before each write, so the total ends just past the cap: with these
        // 25-byte chunks and a cap of 100, n = 100 would still write and the file would have 125
        // bytes.
        for (size_t n = 0; n <= LocalizedTextParser::kMaxFileBytes; n += chunk.size()) out << chunk;
        std::ofstream(root / "text" / "English" / "small.txt") << "<group><key a>fine";
    }
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    engine::LogCapture log;
    EXPECT_TRUE(LocalizedTextParser::Parce("big").empty());
    EXPECT_EQ(LocalizedTextParser::Parce("small").at("a"), "fine");
    // The root is shared state, so it goes back before the ASSERT below, which would leave the
    // test at once on failure.
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(root);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("is larger than"), std::string::npos) << log.lines()[0].text;
}

TEST(TextParser, ParseSplitsLinesAndDropsEmptyOnes) {
    // A \r\n pair, a lone \r and a lone \n all end a line, and the run of breaks after three adds
    // no entries.
    EXPECT_EQ(TextParser::Parse("  one\r\ntwo\rthree\n\n\nfour\n"),
              (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_TRUE(TextParser::Parse("   ").empty());
}

}  // namespace
