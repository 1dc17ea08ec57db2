// The save graph and its JSON view: round trips of every member, and the checks the game makes
// before it trusts a file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "core/save/game_data_fields.h"
#include "core/save/save_format.h"
#include "core/save/save_json.h"
#include "save_test_support.h"

using namespace save_test;

namespace {

// The save is built when `make` is called, not when the table is initialised, so the EXPECT_EQ
// inside one builder runs within the test and under its SCOPED_TRACE.
struct RoundTripCase {
    const char* name;
    std::function<SaveSlots()> make;
};

// Appends whole pieces until the text is long enough, then cuts it to exactly `bytes`. The size
// counts bytes, so a multi-byte character can be split unless the piece's length divides it: "Wald
// €" is 5 + 3 = 8 bytes, and 25 pieces make 200. `piece` must not be empty, or the loop never
// ends.
std::string Repeat(const std::string& piece, size_t bytes) {
    std::string s;
    while (s.size() < bytes) s += piece;
    s.resize(bytes);
    return s;
}

// Edits the record through its pointer after SampleSave has filled slot 0, so a case states just
// its difference from the sample.
SaveSlots WithSlot0(const std::function<void(GameData&)>& change) {
    SaveSlots root = SampleSave({0}, 0);
    change(*root.slots[0]);
    return root;
}

const RoundTripCase kRoundTrips[] = {
    {"one used slot", [] { return SampleSave({0}, 0); }},
    {"lastSlot 2, slots 0 and 3 empty",
     [] {
         return SampleSave({1, 2}, 2);
     }},
    {"four used slots",
     [] {
         return SampleSave({0, 1, 2, 3}, 3);
     }},
    {"fresh record",
     [] {
         SaveSlots root = SampleSave({}, 0);
         root.slots[0] = std::make_shared<GameData>();
         return root;
     }},
    {"no levels", [] { return WithSlot0([](GameData& g) { g.levelDictionary.Clear(); }); }},
    {"300 levels",
     [] {
         return WithSlot0([](GameData& g) {
             // The running number keeps the keys distinct while i % 7 repeats the world part: i =
             // 8 gives "World_1_Level_8". The key and the name given to Level are the same text.
             for (int i = 0; i < 300; ++i)
                 g.levelDictionary.Set(
                     "World_" + std::to_string(i % 7) + "_Level_" + std::to_string(i),
                     Level("World_" + std::to_string(i % 7) + "_Level_" + std::to_string(i), i));
         });
     }},
    {"a null level record",
     [] { return WithSlot0([](GameData& g) { g.levelDictionary.Set("Level_gone", nullptr); }); }},
    {"no interstitials", [] { return WithSlot0([](GameData& g) { g.interstitals.Clear(); }); }},
    {"every interstitial",
     [] {
         return WithSlot0([](GameData& g) {
             for (int i = 0; i < 60; ++i) g.interstitals.Add("Interstitial_" + std::to_string(i));
         });
     }},
    {"empty, non-ASCII and 200-byte strings",
     [] {
         return WithSlot0([](GameData& g) {
             g.language = "";
             // The name mixes UTF-8 characters of one, two (é), three (雪) and four (🐰) bytes, so a
             // length counted in characters instead of bytes would show up here.
             auto lp = Level("Niveau_été_雪_🐰", 1);
             lp->levelName = Repeat("Wald €", 200);  // 8 bytes a piece: no character is cut
             EXPECT_EQ(lp->levelName.size(), 200u);
             g.levelDictionary.Set(lp->fileName, lp);
             g.levelDictionary.Set(Repeat("k", 200), Level(Repeat("k", 200), 2));
             g.interstitals.Add("");
             g.interstitals.Add("Zwischenspiel_ß");
         });
     }},
    {"floats 0.09, -0 and NaN",
     [] {
         SaveSlots root = WithSlot0([](GameData& g) {
             g.gameCompletionPercent = std::numeric_limits<float>::quiet_NaN();
             // Negative zero compares equal to zero, so a lost sign shows in the text or the bits
             // but not with ==.
             g.gameTime = -0.0f;
             g.scrollSensitivity = 0.09f;
             g.gameTimeOnPaidLevels = std::bit_cast<float>(0xffc00001u);  // another NaN
             g.cursorSpeed = std::numeric_limits<float>::infinity();
             g.shakeStrength = std::numeric_limits<float>::denorm_min();
         });
         root.screenSized = true;
         root.screenScale = 0.96f;
         return root;
     }},
    {"extreme integers",
     [] {
         return WithSlot0([](GameData& g) {
             g.deaths = std::numeric_limits<int32_t>::max();
             // -2147483648 has no positive counterpart in 32 bits, so code that reads the digits
             // first and negates afterwards would overflow.
             g.levelRestarts = std::numeric_limits<int32_t>::min();
             g.miniGameScoresA.fill(-1);
         });
     }},
};

}  // namespace

// Takes each case along two separate paths, save to file bytes and back, and save to JSON text and
// back. Results are compared as JSON text because a member-wise == would fail on NaN, which is
// unequal to itself.
TEST(SaveFormat, EveryCaseRoundTripsThroughTheFileAndTheJsonView) {
    for (const RoundTripCase& c : kRoundTrips) {
        SCOPED_TRACE(c.name);
        SaveSlots original = c.make();
        std::string expected = Json(original);

        SaveSlots fromFile;
        std::string error;
        ASSERT_TRUE(save_format::Decode(save_format::Encode(original), fromFile, error)) << error;
        EXPECT_EQ(Json(fromFile), expected);

        SaveSlots fromJson;
        ASSERT_TRUE(save_json::Parse(expected, fromJson, error)) << error;
        EXPECT_EQ(Json(fromJson), expected);
        // The bits themselves, not only their text.
        EXPECT_EQ(save_format::Encode(fromJson), save_format::Encode(original));
    }
}

// The table test sees the decoded file through the JSON view alone, so here the floats are
// compared directly with fixed bit patterns, and the view's text with fixed strings.
TEST(SaveFormat, SpecialFloatsKeepTheirBits) {
    SaveSlots root = SampleSave({0}, 0);
    GameData& g = *root.slots[0];
    g.gameCompletionPercent = std::numeric_limits<float>::quiet_NaN();
    g.gameTime = -0.0f;
    g.gameTimeOnPaidLevels = std::bit_cast<float>(0xffc00001u);
    g.scrollSensitivity = 0.09f;
    SaveSlots back;
    std::string error;
    ASSERT_TRUE(save_format::Decode(save_format::Encode(root), back, error)) << error;
    const GameData& b = *back.slots[0];
    EXPECT_TRUE(std::isnan(b.gameCompletionPercent));
    // 0x80000000 is the sign bit alone. A comparison with -0.0f would also pass for +0.
    EXPECT_EQ(std::bit_cast<uint32_t>(b.gameTime), 0x80000000u);
    EXPECT_EQ(std::bit_cast<uint32_t>(b.gameTimeOnPaidLevels), 0xffc00001u);
    EXPECT_EQ(b.scrollSensitivity, 0.09f);

    // The slot is copied out of the temporary that ToJson returns, so `j` stays valid after this
    // statement.
    nlohmann::ordered_json j = save_json::ToJson(root)["slots"][0];
    // JSON has no number for NaN, so the view uses strings. The ordinary quiet NaN is written
    // plainly; one with other bits carries them in brackets so that Parse can restore them.
    EXPECT_EQ(j["gameCompletionPercent"], "NaN");
    EXPECT_EQ(j["gameTimeOnPaidLevels"], "NaN(0xffc00001)");
    // 0.09f is really about 0.0900000036, and a plain widening to double would print those extra
    // digits; the view gives the short text that reads back as the same float.
    EXPECT_EQ(j["scrollSensitivity"].dump(), "0.09");
    EXPECT_EQ(j["gameTime"].dump(), "-0.0");
}

// ordered_json keeps keys in the order they were inserted, where the default json type sorts them,
// so the lists below check the order as well as the names.
TEST(SaveFormat, TheJsonViewListsEveryMemberInFileOrder) {
    nlohmann::ordered_json j = save_json::ToJson(SampleSave({0}, 0));
    std::vector<std::string> rootKeys, slotKeys;
    for (const auto& [key, value] : j.items()) rootKeys.push_back(key);
    for (const auto& [key, value] : j["slots"][0].items()) slotKeys.push_back(key);
    EXPECT_EQ(rootKeys,
              (std::vector<std::string>{"slots", "lastSlot", "screenSized", "screenScale"}));
    // The names are compared letter for letter, including spellings such as "bmgVolue" and
    // "interstitals", so a renamed, added, dropped or moved member fails here.
    std::vector<std::string> expected = {"gameStarted",
                                         "gameCompletionPercent",
                                         "levelDictionary",
                                         "snesMode",
                                         "fullscreen",
                                         "resolution",
                                         "cursorSpeed",
                                         "shakeStrength",
                                         "showGrid",
                                         "showGetReady",
                                         "pixelSmoothing",
                                         "easyMode",
                                         "speedModeEnabled",
                                         "veryEasyMode",
                                         "freezeTime",
                                         "bmgVolue",
                                         "sfxVolue",
                                         "mouseUpPlace",
                                         "gameTime",
                                         "gameTimeOnPaidLevels",
                                         "bubbleTutorialShown",
                                         "scrollSensitivity",
                                         "motionSensitivity",
                                         "crouchTime",
                                         "language",
                                         "motionControlMode",
                                         "spentCarrots",
                                         "gameUnlockedA",
                                         "gameUnlockedB",
                                         "gameUnlockedC",
                                         "gameUnlockedD",
                                         "miniGameScoresA",
                                         "miniGameScoresB",
                                         "miniGameScoresC",
                                         "miniGameScoresD",
                                         "deaths",
                                         "levelRestarts",
                                         "interstitals"};
    EXPECT_EQ(slotKeys, expected);
    // An unused slot keeps its place in the array as null, so a slot's index stays the same in the
    // view.
    EXPECT_TRUE(j["slots"][1].is_null());
}

TEST(SaveFormat, TheFileNamesTheClassesOfTheFormat) {
    std::vector<uint8_t> bytes = save_format::Encode(SampleSave({0}, 0));
    // Built from iterators, so zero bytes in the file do not end the string early and find can
    // search all of it.
    std::string text(bytes.begin(), bytes.end());
    for (const char* name :
         {"Fuzzle.Save.SaveSlots", "Fuzzle.Save.GameData", "Fuzzle.Save.LevelProgress",
          "Fuzzle.Save, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

TEST(SaveFormat, ValidateRefusesWhatTheGameCannotStartFrom) {
    struct Case {
        const char* name;
        SaveSlots root;
        const char* error;
    };
    SaveSlots three = SampleSave({0}, 0);
    three.slots.pop_back();
    SaveSlots five = SampleSave({0}, 0);
    five.slots.push_back(nullptr);
    // The last row has a lastSlot within 0..3 but points at a null slot, so a range check alone
    // would let it through.
    const Case cases[] = {
        {"three slots", three, "holds 3 slots instead of 4"},
        {"five slots", five, "holds 5 slots instead of 4"},
        {"lastSlot 4", SampleSave({0}, 4), "lastSlot 4 is outside 0..3"},
        {"lastSlot -1", SampleSave({0}, -1), "lastSlot -1 is outside 0..3"},
        {"current slot empty", SampleSave({0}, 1), "the current slot 1 is empty"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(save_format::Validate(c.root, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    std::string error;
    // Slots 0, 1 and 3 are empty here: Validate accepts that as long as the current slot is used.
    EXPECT_TRUE(save_format::Validate(SampleSave({2}, 2), error)) << error;
}

TEST(SaveJson, BadInputNamesThePlace) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Type and range errors are told apart: "many" and 1.5 are not integers, while 4294967296 is
    // 2^32, an integer too large for 32 bits. 1e300 fits a double but not a float, whose limit is
    // about 3.4e38. Indexes appear in square brackets, members and dictionary keys after dots.
    const Case cases[] = {
        {R"({"slots":[{"deaths":"many"}]})", "slots[0].deaths: expected a 32-bit integer"},
        {R"({"slots":[null,{"deaths":4294967296}]})",
         "slots[1].deaths: out of range for a 32-bit integer"},
        {R"({"slots":[{"gameTime":"fast"}]})",
         "slots[0].gameTime: expected a number, \"NaN\", \"Infinity\" or \"-Infinity\""},
        {R"({"slots":[{"gameTime":1e300}]})", "slots[0].gameTime: out of range for a float"},
        {R"({"slots":[{"miniGameScoresA":[1,2]}]})",
         "slots[0].miniGameScoresA: expected 10 scores"},
        {R"({"slots":[{"levelDictionary":{"L":{"coins":true}}}]})",
         "slots[0].levelDictionary.L.coins: expected a 32-bit integer"},
        {R"({"slots":[{"levelDictionary":{"L":{"stars":1}}}]})",
         "slots[0].levelDictionary.L.stars: unknown member"},
        {R"({"slots":[{"deathz":1}]})", "slots[0].deathz: unknown member"},
        {R"({"lastSlot":1.5})", "lastSlot: expected a 32-bit integer"},
        {R"([1])", "the save: expected an object"},
    };
    for (const Case& c : cases) {
        SaveSlots out;
        std::string error;
        EXPECT_FALSE(save_json::Parse(c.json, out, error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
    SaveSlots out;
    std::string error;
    EXPECT_FALSE(save_json::Parse("{\"slots\": [", out, error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
}

TEST(SaveJson, LeftOutMembersTakeANewRecordsValues) {
    SaveSlots out;
    std::string error;
    // lastSlot, screenSized and screenScale are missing from the text too, so the root's own
    // defaults are checked along with the record's.
    ASSERT_TRUE(save_json::Parse(R"({"slots":[{"deaths":3},null,null,null]})", out, error))
        << error;
    GameData expected;
    expected.deaths = 3;
    SaveSlots want;
    want.slots = {std::make_shared<GameData>(expected), nullptr, nullptr, nullptr};
    EXPECT_EQ(Json(out), Json(want));
}
