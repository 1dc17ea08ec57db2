/*
 * Turns a SaveSlots record into ordered JSON and back. Slot members go through the
 * GameDataFields() table in both directions, so writer and reader agree on names and types; the
 * level and root members are spelled out by hand and must be kept in step in LevelJson and
 * ReadLevel, and in ToJson and FromJson. The Read helpers throw through Fail, carrying a place
 * string that grows on the way down, and FromJson turns the exception into false plus an error
 * text.
 */
#include "core/save/save_json.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/save/game_data_fields.h"

using Json = nlohmann::ordered_json;
using GameData = GameSaveData::GameData;
using SaveSlots = GameSaveData::SaveSlots;

namespace save_json {

namespace {

// The one bit pattern written as plain "NaN", and the one "NaN" reads back as. A NaN with other
// bits, such as 0xffc00000, takes the hexadecimal form so its bits survive.
constexpr uint32_t kQuietNaN = 0x7fc00000u;

Json FloatJson(float v) {
    if (std::isnan(v)) {
        uint32_t bits = std::bit_cast<uint32_t>(v);
        if (bits == kQuietNaN) return "NaN";
        char text[32];
        std::snprintf(text, sizeof text, "NaN(0x%08x)", static_cast<unsigned>(bits));
        return text;
    }
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The shortest decimal that gives back this float, unless going through a double changes it.
    char text[32];
    // Working from the float's own shortest digits keeps the view readable: 0.96f gives 0.96,
    // where widening it to double would print 0.9599999785423279.
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    double shortest = std::strtod(std::string(text, end).c_str(), nullptr);
    // Rounding decimal to double and then to float can differ from rounding once, so the result is
    // converted back and compared. The sign is compared separately because -0 == 0 is true.
    if (ec == std::errc() && static_cast<float>(shortest) == v &&
        std::signbit(shortest) == std::signbit(v))
        return shortest;
    // Widening a float to double is exact, so this longer form still reads back as the same value.
    return static_cast<double>(v);
}

// Errors are thrown as std::runtime_error with the place already in the text.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Whole numbers are accepted too, so 1 reads as 1.0. The strings are the ones FloatJson writes,
// matched with exact case.
float ReadFloat(const Json& j, const std::string& where) {
    if (j.is_number()) {
        double d = j.get<double>();
        // Tested before the cast, because converting a finite double beyond the float range is
        // undefined behaviour. An infinite or NaN double passes the test and keeps its kind in the
        // cast.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            Fail(where, "out of range for a float");
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::bit_cast<float>(kQuietNaN);
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        unsigned bits = 0;
        char tail = 0;
        // The final %c catches text after the bracket: "NaN(0x7fc00001)" converts one item and is
        // accepted, while "NaN(0x7fc00001)x" converts two and is refused.
        if (std::sscanf(s.c_str(), "NaN(0x%8x)%c", &bits, &tail) == 1) {
            float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
            // The bits must really be a NaN. "NaN(0x3f800000)" would be 1.0, so it falls through
            // to the error below.
            if (std::isnan(f)) return f;
        }
    }
    Fail(where, "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
}

// Only numbers stored as integers count: 3 is accepted, but 3.0 is held as a floating-point number
// and is refused.
int32_t ReadInt(const Json& j, const std::string& where) {
    if (j.is_number_integer()) {
        // Unsigned values are compared as uint64_t, since reading a huge one as signed could wrap
        // into range: 18446744073709551615 would become -1.
        if (j.is_number_unsigned() ? j.get<uint64_t>() <= INT32_MAX
                                   : j.get<int64_t>() >= INT32_MIN && j.get<int64_t>() <= INT32_MAX)
            return static_cast<int32_t>(j.get<int64_t>());
        Fail(where, "out of range for a 32-bit integer");
    }
    Fail(where, "expected a 32-bit integer");
}

bool ReadBool(const Json& j, const std::string& where) {
    if (!j.is_boolean()) Fail(where, "expected true or false");
    return j.get<bool>();
}

// A null counts as the empty string; any other type that isn't a string is an error.
std::string ReadString(const Json& j, const std::string& where) {
    if (j.is_null()) return {};
    if (!j.is_string()) Fail(where, "expected a string");
    return j.get<std::string>();
}

const Json& ExpectObject(const Json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an object");
    return j;
}

const Json& ExpectArray(const Json& j, const std::string& where) {
    if (!j.is_array()) Fail(where, "expected an array");
    return j;
}

// A braced list of name and value pairs becomes a JSON object, in the order given here. A member
// added here must also be known to ReadLevel, which refuses unknown names.
Json LevelJson(const LevelProgress& lp) {
    return Json{{"fileName", lp.fileName}, {"levelName", lp.levelName},
                {"coins", lp.coins},       {"totalCoins", lp.totalCoins},
                {"bigCoin", lp.bigCoin},   {"completed", lp.completed},
                {"unlocked", lp.unlocked}};
}

// Starts from a default LevelProgress, so a member left out keeps its default. The place grows
// with each key, so a bad value is reported as the level's own place followed by ".coins", for
// example.
LevelProgress ReadLevel(const Json& j, const std::string& where) {
    ExpectObject(j, where);
    LevelProgress lp;
    for (const auto& [key, value] : j.items()) {
        std::string at = where + "." + key;
        if (key == "fileName")
            lp.fileName = ReadString(value, at);
        else if (key == "levelName")
            lp.levelName = ReadString(value, at);
        else if (key == "coins")
            lp.coins = ReadInt(value, at);
        else if (key == "totalCoins")
            lp.totalCoins = ReadInt(value, at);
        else if (key == "bigCoin")
            lp.bigCoin = ReadBool(value, at);
        else if (key == "completed")
            lp.completed = ReadBool(value, at);
        else if (key == "unlocked")
            lp.unlocked = ReadBool(value, at);
        else
            Fail(at, "unknown member");
    }
    return lp;
}

// Members come out in table order. The visit picks the lambda by the type of the member pointer,
// so a new field type in the table needs a case here and in ReadSlot.
Json SlotJson(const GameData& g) {
    Json out = Json::object();
    for (const GameDataField& field : GameDataFields()) {
        out[field.name] =
            std::visit(Overloaded{
                           [&](bool GameData::*m) { return Json(g.*m); },
                           [&](int32_t GameData::*m) { return Json(g.*m); },
                           [&](float GameData::*m) { return FloatJson(g.*m); },
                           [&](std::string GameData::*m) { return Json(g.*m); },
                           [&](GameDataField::Scores GameData::*m) { return Json(g.*m); },
                           [&](LevelDictionary GameData::*m) {
                               Json levels = Json::object();
                               // An empty level pointer is written as null rather than dropped, so
                               // its key is still there when ReadSlot reads the view back.
                               for (const auto& [key, lp] : g.*m)
                                   levels[key] = lp ? LevelJson(*lp) : Json();
                               return levels;
                           },
                           [&](StringSet GameData::*m) { return Json((g.*m).items()); },
                       },
                       field.member);
    }
    return out;
}

// Linear search by exact name; null means the name is unknown. The result points into the table,
// so that table must outlive its use.
const GameDataField* FindField(const std::string& name) {
    for (const GameDataField& field : GameDataFields())
        if (name == field.name) return &field;
    return nullptr;
}

// Fills a default GameData with the members present. The value's expected type comes from the
// table entry and not from the JSON, so a number given for a string field is an error and is never
// converted.
GameData ReadSlot(const Json& j, const std::string& where) {
    ExpectObject(j, where);
    GameData g;
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        std::string at = where + "." + key;
        const GameDataField* field = FindField(key);
        if (!field) Fail(at, "unknown member");
        std::visit(Overloaded{
                       [&](bool GameData::*m) { g.*m = ReadBool(value, at); },
                       [&](int32_t GameData::*m) { g.*m = ReadInt(value, at); },
                       [&](float GameData::*m) { g.*m = ReadFloat(value, at); },
                       [&](std::string GameData::*m) { g.*m = ReadString(value, at); },
                       [&](GameDataField::Scores GameData::*m) {
                           ExpectArray(value, at);
                           // The scores are written by index into a container that isn't resized
                           // here, so a longer array would run past its end. A shorter one is
                           // refused as well.
                           if (value.size() != (g.*m).size()) Fail(at, "expected 10 scores");
                           for (size_t i = 0; i < value.size(); ++i)
                               (g.*m)[i] = ReadInt(value[i], at + "[" + std::to_string(i) + "]");
                       },
                       [&](LevelDictionary GameData::*m) {
                           // The counterpart of SlotJson: null gives an entry with an empty
                           // pointer, and anything else must be a level object.
                           ExpectObject(value, at);
                           for (const auto& [name, lp] : value.items())
                               (g.*m).Set(name, lp.is_null() ? nullptr
                                                             : std::make_shared<LevelProgress>(
                                                                   ReadLevel(lp, at + "." + name)));
                       },
                       [&](StringSet GameData::*m) {
                           ExpectArray(value, at);
                           for (size_t i = 0; i < value.size(); ++i)
                               (g.*m).Add(ReadString(value[i], at + "[" + std::to_string(i) + "]"));
                       },
                   },
                   field->member);
    }
    return g;
}

}  // namespace

// An empty slot becomes null instead of being skipped, because the position in the array is the
// slot number: [null, {...}] means slot 0 is empty and slot 1 is used.
Json ToJson(const SaveSlots& root) {
    Json slots = Json::array();
    for (const GameSaveData::Slot& slot : root.slots)
        slots.push_back(slot ? SlotJson(*slot) : Json());
    return Json{{"slots", std::move(slots)},
                {"lastSlot", root.lastSlot},
                {"screenSized", root.screenSized},
                {"screenScale", FloatJson(root.screenScale)}};
}

// The replace handler matters because the default one makes dump throw on invalid UTF-8.
std::string Print(const SaveSlots& root) {
    // A string that isn't UTF-8 (only a foreign writer could make one) is shown with U+FFFD.
    return ToJson(root).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Returns true and fills out, or returns false and fills error. The caller's record is left
// untouched on failure, because everything is read into a local one first.
bool FromJson(const Json& json, SaveSlots& out, std::string& error) {
    try {
        ExpectObject(json, "the save");
        SaveSlots root;
        // Drops any slots a new record starts with, so the list ends up exactly as long as the
        // JSON array. Without a "slots" member it stays empty.
        root.slots.clear();
        for (const auto& [key, value] : json.items()) {
            if (key == "slots") {
                ExpectArray(value, key);
                for (size_t i = 0; i < value.size(); ++i) {
                    const Json& slot = value[i];
                    root.slots.push_back(slot.is_null()
                                             ? nullptr
                                             : std::make_shared<GameData>(ReadSlot(
                                                   slot, "slots[" + std::to_string(i) + "]")));
                }
            } else if (key == "lastSlot") {
                root.lastSlot = ReadInt(value, key);
            } else if (key == "screenSized") {
                root.screenSized = ReadBool(value, key);
            } else if (key == "screenScale") {
                root.screenScale = ReadFloat(value, key);
            } else {
                Fail(key, "unknown member");
            }
        }
        // Reached only after every member was read without an error.
        out = std::move(root);
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

// Malformed text is caught here and reported in the JSON library's own words; errors in the
// content come from FromJson. Either way out keeps its old value.
bool Parse(std::string_view text, SaveSlots& out, std::string& error) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return FromJson(json, out, error);
}

}  // namespace save_json
