/*
 * Builds the schema and sample object graphs of a save file and compares two such graphs. The
 * constructor turns a type prefix and a library name into class shapes with default field values;
 * the graph methods look those shapes up and pass them to ClassBuilder, where a field left unset
 * keeps its default. Both graphs therefore depend on the constructor: a default changed there
 * changes their contents. DiffGraphs walks the expected and the actual graph in step, stops at the
 * first mismatch and reports it with a path from the root.
 */
#include "save_graph.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/nrbf/class_builder.h"
#include "engine/nrbf/collections.h"

using namespace engine::nrbf;

namespace nrbf_test {

// The prefix carries its own trailing dot, because Class joins prefix and short name with nothing
// in between.
SaveNames DefaultSaveNames() {
    return {"Fuzzle.Save.", "Fuzzle.Save, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
}

// Schema entries and lookups both take their type names from here, so a shape is found only under
// the same prefix and library it was added with.
Type SaveModel::Class(const std::string& shortName) const {
    return Type::Class(names_.typePrefix + shortName, names_.library);
}

// names_ has to be set in the initializer list: the body calls levelProgressType and its siblings,
// which read it through Class. The shapes go in from the inside out, with LevelProgress first,
// then the collections, GameData and the root.
SaveModel::SaveModel(SaveNames names) : names_(std::move(names)) {
    Type lp = levelProgressType();
    Type ints = Type::ArrayOf(Type::Int32());
    Value tenZeros = MakeInt32Array(std::vector<int32_t>(10, 0));
    // Diff pairs members by position and then checks their names, so a field moved here no longer
    // matches a graph that has the old order.
    schema_.Add(ClassShape(lp.className(), lp.library(),
                           {Field("fileName", Type::String()), Field("levelName", Type::String()),
                            Field("coins", Type::Int32()), Field("totalCoins", Type::Int32()),
                            Field("bigCoin", Type::Bool()), Field("completed", Type::Bool()),
                            Field("unlocked", Type::Bool())}));
    AddStringDictionary(schema_, lp);
    AddStringSet(schema_);
    // The third argument of Field is the value a slot holds when a graph leaves that field unset.
    // FreshGraph sets none of these fields, so its slot 0 is exactly this list: easyMode true,
    // freezeTime 1.25, language "none", and ten zeros in each of the three score arrays.
    schema_.Add(ClassShape(
        gameDataType().className(), names_.library,
        {Field("gameStarted", Type::Bool()),
         Field("gameCompletionPercent", Type::Single()),
         Field("levelDictionary", StringDictionaryType(lp), MakeStringDictionary(lp, {})),
         Field("snesMode", Type::Bool()),
         Field("fullscreen", Type::Bool(), Value::Bool(true)),
         Field("resolution", Type::Int32()),
         Field("cursorSpeed", Type::Single(), Value::Single(1)),
         Field("shakeStrength", Type::Single(), Value::Single(1)),
         Field("showGrid", Type::Bool(), Value::Bool(true)),
         Field("showGetReady", Type::Bool(), Value::Bool(true)),
         Field("pixelSmoothing", Type::Bool()),
         Field("easyMode", Type::Bool(), Value::Bool(true)),
         Field("speedModeEnabled", Type::Bool()),
         Field("veryEasyMode", Type::Bool()),
         Field("freezeTime", Type::Single(), Value::Single(1.25f)),
         Field("bmgVolue", Type::Single(), Value::Single(1)),
         Field("sfxVolue", Type::Single(), Value::Single(1)),
         Field("mouseUpPlace", Type::Bool(), Value::Bool(true)),
         Field("gameTime", Type::Single()),
         Field("gameTimeOnPaidLevels", Type::Single()),
         Field("bubbleTutorialShown", Type::Bool()),
         Field("scrollSensitivity", Type::Single(), Value::Single(0.09f)),
         Field("motionSensitivity", Type::Single(), Value::Single(1.6f)),
         Field("crouchTime", Type::Single(), Value::Single(1.5f)),
         Field("language", Type::String(), Value::String("none")),
         Field("motionControlMode", Type::Bool()),
         Field("spentCarrots", Type::Int32()),
         Field("gameUnlockedA", Type::Bool()),
         Field("gameUnlockedB", Type::Bool()),
         Field("gameUnlockedC", Type::Bool()),
         Field("gameUnlockedD", Type::Bool()),
         Field("miniGameScoresA", ints, tenZeros),
         Field("miniGameScoresB", Type::Int32()),
         Field("miniGameScoresC", ints, tenZeros),
         Field("miniGameScoresD", ints, tenZeros),
         Field("deaths", Type::Int32()),
         Field("levelRestarts", Type::Int32()),
         Field("interstitals", StringSetType(), MakeStringSet({}))}));
    // slots gets no default here, so both graph methods set it themselves. screenScale stays 1 in
    // FreshGraph and becomes 1.5 in PlayedGraph.
    schema_.Add(ClassShape(rootType().className(), names_.library,
                           {Field("slots", Type::ArrayOf(gameDataType())),
                            Field("lastSlot", Type::Int32()), Field("screenSized", Type::Bool()),
                            Field("screenScale", Type::Single(), Value::Single(1))}));
}

// Takes the short name, such as "GameData", and adds prefix and library through Class. A name the
// constructor never added throws instead of handing a null shape to ClassBuilder. The reference
// comes from schema_, so don't keep it longer than the model.
const ClassShape& SaveModel::shape(const std::string& shortName) const {
    const ClassShape* s = schema_.Find(Class(shortName));
    if (!s) throw std::logic_error("no shape " + shortName);
    return *s;
}

// A null levelName leaves the field unset, which is how a graph gets a null string there; an empty
// levelName is set as an empty string, a different value. fileName has no such check and must not
// be null.
Value SaveModel::LevelProgress(const char* fileName, const char* levelName, int coins,
                               int totalCoins, bool bigCoin, bool completed, bool unlocked) const {
    ClassBuilder b(shape("LevelProgress"));
    b.String("fileName", fileName);
    if (levelName) b.String("levelName", levelName);
    return b.Int32("coins", coins)
        .Int32("totalCoins", totalCoins)
        .Bool("bigCoin", bigCoin)
        .Bool("completed", completed)
        .Bool("unlocked", unlocked)
        .Build();
}

Value SaveModel::FreshGraph() const {
    Value fresh = ClassBuilder(shape("GameData")).Build();
    // Each {} is a default Value, which stands for null, so the array has length 4 but holds one
    // object.
    return ClassBuilder(shape("SaveSlots"))
        .Set("slots", MakeArray(gameDataType(), {fresh, {}, {}, {}}))
        .Build();
}

// The values are picked to differ from the defaults or to sit at the edge of a type's range. Some
// fields, such as scrollSensitivity, gameUnlockedB and miniGameScoresD, are left unset in both
// slots, so defaults and explicit values appear side by side in one object.
Value SaveModel::PlayedGraph() const {
    Type lp = levelProgressType();
    std::vector<std::pair<std::string, Value>> levels;
    // The accented letters take two bytes each in UTF-8: "Première forêt" is 14 characters but 16
    // bytes, so a length prefix counted in characters would be wrong.
    levels.emplace_back("Level_1_1",
                        LevelProgress("Level_1_1", "Première forêt", 3, 5, true, true, true));
    levels.emplace_back("Level_1_2", LevelProgress("Level_1_2", "", 0, 4, false, false, true));
    // One entry joins several edge cases: a key with a three-byte UTF-8 character, a null
    // levelName, and both ends of the int32 range in coins and totalCoins.
    levels.emplace_back("Level_雪",
                        LevelProgress("Level_雪", nullptr, std::numeric_limits<int32_t>::max(),
                                      std::numeric_limits<int32_t>::min(), false, true, false));
    std::vector<int32_t> scoresA = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    std::vector<int32_t> scoresC(10, 0);
    // A negative last element shows whether the array keeps its sign and its full length, which
    // zeros alone would not.
    scoresC[9] = -1;
    Value slot0 = ClassBuilder(shape("GameData"))
                      .Bool("gameStarted", true)
                      .Single("gameCompletionPercent", 0.25f)
                      .Set("levelDictionary", MakeStringDictionary(lp, std::move(levels)))
                      .Bool("snesMode", true)
                      .Bool("fullscreen", false)
                      .Int32("resolution", 2)
                      .Single("cursorSpeed", 1.75f)
                      .Single("shakeStrength", 0.5f)
                      .Bool("showGrid", false)
                      .Bool("pixelSmoothing", true)
                      .Bool("easyMode", false)
                      .Bool("speedModeEnabled", true)
                      .Single("freezeTime", 0.75f)
                      .Single("bmgVolue", 0.8f)
                      .Single("sfxVolue", 0.3f)
                      .Bool("mouseUpPlace", false)
                      .Single("gameTime", 12345.678f)
                      .Single("gameTimeOnPaidLevels", 3600.5f)
                      .Bool("bubbleTutorialShown", true)
                      .String("language", "Français")
                      .Int32("spentCarrots", 7)
                      .Bool("gameUnlockedA", true)
                      .Bool("gameUnlockedC", true)
                      .Set("miniGameScoresA", MakeInt32Array(scoresA))
                      .Int32("miniGameScoresB", 12)
                      .Set("miniGameScoresC", MakeInt32Array(scoresC))
                      .Int32("deaths", 42)
                      .Int32("levelRestarts", 9)
                      .Set("interstitals", MakeStringSet({"Intro", "Cutscene_Ünter", ""}))
                      .Build();
    std::vector<std::pair<std::string, Value>> slot2Levels;
    slot2Levels.emplace_back(
        "Level_1_1", LevelProgress("Level_1_1", "Première forêt", 1, 5, false, false, true));
    // 1e-45f rounds to the smallest subnormal float and is lost if subnormals are flushed to zero.
    // -0.0f equals 0.0f in a float comparison and differs only in the sign bit. Null("language")
    // replaces the default "none", so leaving that line out would give a string, not null.
    Value slot2 = ClassBuilder(shape("GameData"))
                      .Bool("gameStarted", true)
                      .Set("levelDictionary", MakeStringDictionary(lp, std::move(slot2Levels)))
                      .Single("gameTime", 1e-45f)
                      .Single("gameTimeOnPaidLevels", -0.0f)
                      .Null("language")
                      .Build();
    // Slots 1 and 3 are null, so nulls stand both between objects and at the end of the array.
    // lastSlot 2 is the index of slot2.
    return ClassBuilder(shape("SaveSlots"))
        .Set("slots", MakeArray(gameDataType(), {slot0, {}, slot2, {}}))
        .Int32("lastSlot", 2)
        .Bool("screenSized", true)
        .Single("screenScale", 1.5f)
        .Build();
}

namespace {

// Matches by prefix because the full name of a generic type goes on with its type arguments, which
// here include names that depend on SaveNames.
bool IsCollection(const ClassValue& c) {
    return c.name().starts_with("System.Collections.Generic.Dictionary`2") ||
           c.name().starts_with("System.Collections.Generic.HashSet`1");
}

// Returns at the first difference, and an empty string means equal. The path grows with each
// level, so a wrong coin count in the first slot is reported at
// root.slots[0].levelDictionary[Level_1_1].coins.
std::string Diff(const Value& a, const Value& b, const std::string& path) {
    const ClassValue* ca = a.AsClass();
    const ClassValue* cb = b.AsClass();
    // The names must match before contents are compared. A dictionary against a set, or two
    // dictionaries with different type arguments, goes on to the class branch below, which reports
    // the two names.
    if (ca && cb && IsCollection(*ca) && ca->name() == cb->name()) {
        auto ea = StringDictionaryEntries(a);
        auto eb = StringDictionaryEntries(b);
        if (ea.size() != eb.size())
            return path + ": " + std::to_string(ea.size()) + " vs " + std::to_string(eb.size()) +
                   " entries";
        // Entries are paired by position, so the same keys in another order count as a difference.
        // The size check above keeps eb[i] in range.
        for (size_t i = 0; i < ea.size(); ++i) {
            if (ea[i].first != eb[i].first)
                return path + ": key " + ea[i].first + " vs " + eb[i].first;
            std::string d = Diff(*ea[i].second, *eb[i].second, path + "[" + ea[i].first + "]");
            if (!d.empty()) return d;
        }
        // Dictionaries get here too once their entries match, since both kinds of collection share
        // this branch. Returning here is what keeps their bookkeeping members out of the member
        // comparison below.
        if (StringSetElements(a) != StringSetElements(b)) return path + ": set elements differ";
        return {};
    }
    if (ca && cb) {
        if (ca->name() != cb->name() || ca->library() != cb->library())
            return path + ": class " + ca->name() + " vs " + cb->name();
        // Must come before the loop, which indexes both member lists with one counter.
        if (ca->members().size() != cb->members().size()) return path + ": member counts differ";
        for (size_t i = 0; i < ca->members().size(); ++i) {
            const Member& ma = ca->members()[i];
            const Member& mb = cb->members()[i];
            if (ma.name != mb.name) return path + ": member " + ma.name + " vs " + mb.name;
            std::string d = Diff(ma.value, mb.value, path + "." + ma.name);
            if (!d.empty()) return d;
        }
        return {};
    }
    const ArrayValue* aa = a.AsArray();
    const ArrayValue* ab = b.AsArray();
    if (aa && ab) {
        // The element type is compared as well as the length, so two empty arrays of different
        // types still differ.
        if (!(aa->elementType() == ab->elementType()) || aa->size() != ab->size())
            return path + ": arrays differ in type or length";
        for (size_t i = 0; i < aa->size(); ++i) {
            std::string d = Diff(aa->At(i), ab->At(i), path + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
        }
        return {};
    }
    // Takes primitives, strings and nulls, and also pairs of different kinds, such as null against
    // an object: those fail both pair checks above and are left to Value's own equality.
    if (!(a == b)) return path + ": " + a.ToString() + " vs " + b.ToString();
    return {};
}

}  // namespace

std::string DiffGraphs(const Value& expected, const Value& actual) {
    return Diff(expected, actual, "root");
}

}  // namespace nrbf_test
