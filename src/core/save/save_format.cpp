/*
 * Turns a SaveSlots into the binary object-graph stream and back. Encode builds a value graph with
 * ToGraph and passes it to the stream writer; Decode reads bytes against SaveSchema and turns the
 * result into records with FromGraph. Decode doesn't apply the game's own rules, so a caller that
 * needs them runs Validate afterwards. GameData's members come from the GameDataFields table,
 * which drives schema, writing and reading alike, while those of LevelProgress and SaveSlots are
 * spelled out in all three places and must be changed together.
 */
#include "core/save/save_format.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "core/save/game_data_fields.h"
#include "engine/nrbf/class_builder.h"
#include "engine/nrbf/collections.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

using namespace engine::nrbf;

namespace save_format {

namespace {

Type LevelProgressType() {
    return Type::Class(kLevelProgressType, kLibrary);
}
Type GameDataType() {
    return Type::Class(kGameDataType, kLibrary);
}
Type ScoresType() {
    return Type::ArrayOf(Type::Int32());
}

// Declared early because MemberValue needs it for the records inside a level dictionary, while its
// definition relies on Shape further down.
Value LevelProgressGraph(const LevelProgress& lp);

// Chooses the value builder by the type of the field's member pointer. The visit must cover each
// type the variant can hold, so a new member type needs a case here, in MemberType and in
// GameDataFrom before the file compiles.
Value MemberValue(const GameData& g, const GameDataField& field) {
    return std::visit(Overloaded{
                          [&](bool GameData::*m) { return Value::Bool(g.*m); },
                          [&](int32_t GameData::*m) { return Value::Int32(g.*m); },
                          [&](float GameData::*m) { return Value::Single(g.*m); },
                          [&](std::string GameData::*m) { return Value::String(g.*m); },
                          [&](GameDataField::Scores GameData::*m) { return MakeInt32Array(g.*m); },
                          [&](LevelDictionary GameData::*m) {
                              // Collected in the dictionary's own order. A null record becomes a
                              // null value, so its key is still written.
                              std::vector<std::pair<std::string, Value>> levels;
                              levels.reserve((g.*m).size());
                              for (const auto& [key, lp] : g.*m)
                                  levels.emplace_back(key, lp ? LevelProgressGraph(*lp) : Value());
                              return MakeStringDictionary(LevelProgressType(), std::move(levels));
                          },
                          [&](StringSet GameData::*m) { return MakeStringSet((g.*m).items()); },
                      },
                      field.member);
}

Type MemberType(const GameDataField& field) {
    return std::visit(
        Overloaded{
            [](bool GameData::*) { return Type::Bool(); },
            [](int32_t GameData::*) { return Type::Int32(); },
            [](float GameData::*) { return Type::Single(); },
            [](std::string GameData::*) { return Type::String(); },
            [](GameDataField::Scores GameData::*) { return ScoresType(); },
            [](LevelDictionary GameData::*) { return StringDictionaryType(LevelProgressType()); },
            [](StringSet GameData::*) { return StringSetType(); },
        },
        field.member);
}

// A member missing from a file reads as a new record has it.
MemberShape MemberShapeFor(const GameDataField& field) {
    // One default record supplies the schema default of each field. It must hold no level records:
    // MemberValue would then call LevelProgressGraph, which asks for SaveSchema while that static
    // is still being built, and such re-entry is undefined behaviour.
    static const GameData defaults;
    return Field(field.name, MemberType(field), MemberValue(defaults, field));
}

engine::nrbf::Schema BuildSchema() {
    engine::nrbf::Schema schema;
    Type lp = LevelProgressType();
    // These seven fields are given no default here, unlike the GameData fields and the last three
    // of SaveSlots.
    schema.Add(ClassShape(kLevelProgressType, kLibrary,
                          {Field("fileName", Type::String()), Field("levelName", Type::String()),
                           Field("coins", Type::Int32()), Field("totalCoins", Type::Int32()),
                           Field("bigCoin", Type::Bool()), Field("completed", Type::Bool()),
                           Field("unlocked", Type::Bool())}));
    AddStringDictionary(schema, lp);
    AddStringSet(schema);

    std::vector<MemberShape> members;
    for (const GameDataField& field : GameDataFields()) members.push_back(MemberShapeFor(field));
    schema.Add(ClassShape(kGameDataType, kLibrary, std::move(members)));

    // The defaults are taken from a fresh SaveSlots, so changing an initial value in that struct
    // also changes what a file lacking the member reads as.
    const SaveSlots root;
    schema.Add(ClassShape(kSaveSlotsType, kLibrary,
                          {Field("slots", Type::ArrayOf(GameDataType())),
                           Field("lastSlot", Type::Int32(), Value::Int32(root.lastSlot)),
                           Field("screenSized", Type::Bool(), Value::Bool(root.screenSized)),
                           Field("screenScale", Type::Single(), Value::Single(root.screenScale))}));
    return schema;
}

const ClassShape& Shape(const char* name) {
    // The name must be one that BuildSchema added under kLibrary, as the result of Find is
    // dereferenced directly.
    return *SaveSchema().Find(name, kLibrary);
}

Value LevelProgressGraph(const LevelProgress& lp) {
    return ClassBuilder(Shape(kLevelProgressType))
        .String("fileName", lp.fileName)
        .String("levelName", lp.levelName)
        .Int32("coins", lp.coins)
        .Int32("totalCoins", lp.totalCoins)
        .Bool("bigCoin", lp.bigCoin)
        .Bool("completed", lp.completed)
        .Bool("unlocked", lp.unlocked)
        .Build();
}

Value GameDataGraph(const GameData& g) {
    ClassBuilder b(Shape(kGameDataType));
    // The names come from the same table the schema was built from, so the two can't drift apart.
    for (const GameDataField& field : GameDataFields()) b.Set(field.name, MemberValue(g, field));
    return b.Build();
}

std::array<int32_t, 10> Scores(const Value& v) {
    // Starts as all zeros, so positions the file doesn't supply stay 0: three values fill out[0]
    // to out[2] and leave seven zeros, twelve values lose the last two, and a value that gives no
    // array leaves ten zeros.
    std::array<int32_t, 10> out{};
    if (const ArrayValue* a = v.AsArray())
        for (size_t i = 0; i < std::min(a->size(), out.size()); ++i) out[i] = a->At(i).AsInt32();
    return out;
}

LevelProgress LevelProgressFrom(const Value& v) {
    LevelProgress lp;
    lp.fileName = v.Get("fileName").AsString();
    lp.levelName = v.Get("levelName").AsString();
    lp.coins = v.Get("coins").AsInt32();
    lp.totalCoins = v.Get("totalCoins").AsInt32();
    lp.bigCoin = v.Get("bigCoin").AsBool();
    lp.completed = v.Get("completed").AsBool();
    lp.unlocked = v.Get("unlocked").AsBool();
    return lp;
}

GameData GameDataFrom(const Value& v) {
    // Plain members are overwritten below, but level dictionaries and string sets are added to, so
    // anything a new GameData already held in them would stay beside the file's entries.
    GameData g;
    for (const GameDataField& field : GameDataFields()) {
        const Value& value = v.Get(field.name);
        std::visit(Overloaded{
                       [&](bool GameData::*m) { g.*m = value.AsBool(); },
                       [&](int32_t GameData::*m) { g.*m = value.AsInt32(); },
                       [&](float GameData::*m) { g.*m = value.AsSingle(); },
                       [&](std::string GameData::*m) { g.*m = value.AsString(); },
                       [&](GameDataField::Scores GameData::*m) { g.*m = Scores(value); },
                       [&](LevelDictionary GameData::*m) {
                           // Set replaces the record of a key it already has, so a repeated key
                           // keeps its first place and its last record. A null value keeps its key
                           // with a null record.
                           for (const auto& [key, lp] : StringDictionaryEntries(value))
                               (g.*m).Set(key, lp->IsNull() ? nullptr
                                                            : std::make_shared<LevelProgress>(
                                                                  LevelProgressFrom(*lp)));
                       },
                       [&](StringSet GameData::*m) {
                           for (const std::string& s : StringSetElements(value)) (g.*m).Add(s);
                       },
                   },
                   field.member);
    }
    return g;
}

}  // namespace

const engine::nrbf::Schema& SaveSchema() {
    // Built on the first call, which the language makes thread-safe, and kept until the program
    // ends, so the references that Shape returns stay valid.
    static const engine::nrbf::Schema schema = BuildSchema();
    return schema;
}

Type RootType() {
    return Type::Class(kSaveSlotsType, kLibrary);
}

Value ToGraph(const SaveSlots& root) {
    // An empty slot is written as a null element, not left out, because a slot is known by its
    // position: with only slot 2 of four in use, the array is null, null, record, null.
    std::vector<Value> slots;
    slots.reserve(root.slots.size());
    for (const GameSaveData::Slot& slot : root.slots)
        slots.push_back(slot ? GameDataGraph(*slot) : Value());
    return ClassBuilder(Shape(kSaveSlotsType))
        .Set("slots", MakeArray(GameDataType(), std::move(slots)))
        .Int32("lastSlot", root.lastSlot)
        .Bool("screenSized", root.screenSized)
        .Single("screenScale", root.screenScale)
        .Build();
}

SaveSlots FromGraph(const Value& v) {
    SaveSlots root;
    // Takes however many slots the file holds; the count is checked only in Validate.
    if (const ArrayValue* slots = v.Get("slots").AsArray()) {
        for (const Value& slot : slots->elements())
            root.slots.push_back(slot.IsNull() ? nullptr
                                               : std::make_shared<GameData>(GameDataFrom(slot)));
    }
    root.lastSlot = v.Get("lastSlot").AsInt32();
    root.screenSized = v.Get("screenSized").AsBool();
    root.screenScale = v.Get("screenScale").AsSingle();
    return root;
}

std::vector<uint8_t> Encode(const SaveSlots& root) {
    return Write(ToGraph(root));
}

bool Decode(std::span<const uint8_t> bytes, SaveSlots& out, std::string& error) {
    ReadResult r = Read(bytes, SaveSchema(), RootType());
    if (!r.ok()) {
        error = r.error().ToString();
        return false;
    }
    // Checked before FromGraph, which goes straight to the root's members.
    if (r.value().IsNull()) {
        error = "the root is null";
        return false;
    }
    // Reached only after both checks, so a failed decode leaves out as it was.
    out = FromGraph(r.value());
    return true;
}

bool Validate(const SaveSlots& root, std::string& error) {
    // The order of the three checks matters, since the last one uses lastSlot as an index. With
    // four slots, a lastSlot of 4 or -1 is refused by the range check and never reaches the array.
    if (root.slots.size() != GameSaveData::kSlotCount) {
        error = "holds " + std::to_string(root.slots.size()) + " slots instead of " +
                std::to_string(GameSaveData::kSlotCount);
        return false;
    }
    if (root.lastSlot < 0 || root.lastSlot >= GameSaveData::kSlotCount) {
        error = "lastSlot " + std::to_string(root.lastSlot) + " is outside 0..3";
        return false;
    }
    if (!root.slots[static_cast<size_t>(root.lastSlot)]) {
        error = "the current slot " + std::to_string(root.lastSlot) + " is empty";
        return false;
    }
    return true;
}

}  // namespace save_format
