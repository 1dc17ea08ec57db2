/*
 * Writes graphs and reads them back, checking that values, bits and bytes survive. ReadBack()
 * joins the writer and the reader, and the schema given to it decides which members the result
 * has. The graphs come from SaveModel or from ClassBuilder, which checks each value against a
 * shape before anything is written. The last two tests cover what the builder and writer refuse,
 * and the names and counters that the collection helpers produce.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "engine/nrbf/class_builder.h"
#include "engine/nrbf/collections.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "save_graph.h"

using namespace engine::nrbf;
using nrbf_test::SaveModel;

namespace {

// The written bytes live only until this statement ends, so the result must own its strings and
// arrays and not point into the stream.
ReadResult ReadBack(const Value& graph, const Schema& schema, const Type& root) {
    return Read(Write(graph), schema, root);
}

}  // namespace

TEST(NrbfRoundTrip, SaveGraphsComeBackExactly) {
    SaveModel model;
    for (const Value& graph : {model.FreshGraph(), model.PlayedGraph()}) {
        std::vector<uint8_t> bytes = Write(graph);
        ReadResult r = Read(bytes, model.schema(), model.rootType());
        ASSERT_TRUE(r.ok()) << r.error().ToString();
        // DiffGraphs() returns text about the differences and an empty string when there are none,
        // so a failure shows where the graphs part.
        EXPECT_EQ(nrbf_test::DiffGraphs(graph, r.value()), "");
        EXPECT_TRUE(r.value() == graph) << r.value().ToString();
        // Holds only while the writer hands out object ids and orders records by the graph alone,
        // so equal graphs give equal bytes.
        EXPECT_EQ(Write(r.value()), bytes) << "writing what was read changes the bytes";
    }
}

TEST(NrbfRoundTrip, SaveGraphReadsThroughTheAccessors) {
    SaveModel model;
    ReadResult r = ReadBack(model.PlayedGraph(), model.schema(), model.rootType());
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    const Value& root = r.value();
    EXPECT_EQ(root.Get("lastSlot").AsInt32(), 2);
    EXPECT_TRUE(root.Get("screenSized").AsBool());
    EXPECT_EQ(root.Get("screenScale").AsSingle(), 1.5f);
    const Value& slots = root.Get("slots");
    ASSERT_EQ(slots.AsArray()->size(), 4u);
    EXPECT_TRUE(slots.At(1).IsNull());
    EXPECT_TRUE(slots.At(3).IsNull());

    const Value& slot0 = slots.At(0);
    EXPECT_EQ(slot0.Get("language").AsString(), "Français");
    EXPECT_EQ(slot0.Get("freezeTime").AsSingle(), 0.75f);
    EXPECT_EQ(slot0.Get("miniGameScoresA").At(9).AsInt32(), 10);
    auto levels = StringDictionaryEntries(slot0.Get("levelDictionary"));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].first, "Level_1_1");
    EXPECT_EQ(levels[0].second->Get("levelName").AsString(), "Première forêt");
    // An empty string and a null string are different values: entry 1 must come back as a String
    // of length zero, entry 2 as null.
    EXPECT_TRUE(levels[1].second->Get("levelName").AsString().empty());
    EXPECT_EQ(levels[1].second->Get("levelName").kind(), Value::Kind::String);
    EXPECT_TRUE(levels[2].second->Get("levelName").IsNull());
    EXPECT_EQ(levels[2].second->Get("totalCoins").AsInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(StringSetElements(slot0.Get("interstitals")),
              (std::vector<std::string>{"Intro", "Cutscene_Ünter", ""}));

    const Value& slot2 = slots.At(2);
    EXPECT_TRUE(slot2.Get("language").IsNull());
    // Compared by bits because -0.0f == 0.0f is true, so a float comparison would miss a lost
    // sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(slot2.Get("gameTimeOnPaidLevels").AsSingle()), 0x80000000u);
    // 1e-45f is the smallest positive float, a subnormal; flushing it to zero on the way would
    // fail here.
    EXPECT_EQ(slot2.Get("gameTime").AsSingle(), 1e-45f);
    EXPECT_TRUE(StringSetElements(slot2.Get("interstitals")).empty());
}

// Each case is stored twice, as a plain member and, under the name with an added s, as an array.
// The names must stay distinct, as two cases share the type Double.
TEST(NrbfRoundTrip, EveryPrimitiveKeepsItsBits) {
    struct Case {
        const char* name;
        PrimitiveType type;
        uint64_t bits;
    };
    // The patterns sit at the edges of their types: 0x80 is -128 as an SByte, and 0x8000 is -32768
    // as an Int16, so a wrong width or sign extension would show.
    const Case cases[] = {
        {"flag", PrimitiveType::Boolean, 1},
        {"byte", PrimitiveType::Byte, 0xff},
        {"sbyte", PrimitiveType::SByte, 0x80},
        {"i16", PrimitiveType::Int16, 0x8000},
        {"u16", PrimitiveType::UInt16, 0xffff},
        {"i32", PrimitiveType::Int32, 0x80000000},
        {"u32", PrimitiveType::UInt32, 0xffffffff},
        {"i64", PrimitiveType::Int64, 0x8000000000000000},
        {"u64", PrimitiveType::UInt64, 0xffffffffffffffff},
        {"nan", PrimitiveType::Single, 0x7fc00001},
        {"negzero", PrimitiveType::Double, 0x8000000000000000},
        {"inf", PrimitiveType::Double, 0x7ff0000000000000},
        {"span", PrimitiveType::TimeSpan, 0x0123456789abcdef},
        {"date", PrimitiveType::DateTime, 0x48d1234567890abc},
    };
    std::vector<MemberShape> members;
    for (const Case& c : cases) {
        members.push_back(Field(c.name, Type::Primitive(c.type)));
        members.push_back(Field(std::string(c.name) + "s", Type::ArrayOf(Type::Primitive(c.type))));
    }
    Schema schema;
    schema.Add(ClassShape("T.Primitives", "Lib", members));
    ClassBuilder b(*schema.Find("T.Primitives", "Lib"));
    for (const Case& c : cases) {
        Value v = Value::FromBits(c.type, c.bits);
        b.Set(c.name, v);
        // The zero between two copies of the value shows an element read with the wrong width, as
        // its neighbours would then shift.
        b.Set(std::string(c.name) + "s",
              MakeArray(Type::Primitive(c.type), {v, Value::FromBits(c.type, 0), v}));
    }
    Value graph = b.Build();
    ReadResult r = ReadBack(graph, schema, Type::Class("T.Primitives", "Lib"));
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    // One member is a NaN, which differs from itself as a float, so this check relies on Value
    // comparing floats by something other than float equality.
    EXPECT_TRUE(r.value() == graph) << r.value().ToString();
    for (const Case& c : cases) EXPECT_EQ(r.value().Get(c.name).bits(), c.bits) << c.name;
}

TEST(NrbfRoundTrip, MembersMatchByNameWithDefaultsAndSkips) {
    // An older writer: members in another order, one since removed (with an object of a class
    // this reader has never heard of), one not yet added.
    Schema old;
    // T.Legacy is in the writer's schema only. The reader must still parse its record to find
    // where the following ones begin, although no member of the result uses it.
    old.Add(ClassShape("T.Legacy", "Lib", {Field("gone", Type::Int32())}));
    old.Add(ClassShape(
        "T.Item", "Lib",
        {Field("removed", Type::Class("T.Legacy", "Lib")), Field("count", Type::Int32()),
         Field("notes", Type::ArrayOf(Type::String())), Field("title", Type::String())}));
    Value legacy = ClassBuilder(*old.Find("T.Legacy", "Lib")).Int32("gone", 5).Build();
    Value written = ClassBuilder(*old.Find("T.Item", "Lib"))
                        .Set("removed", legacy)
                        .Int32("count", 3)
                        .Set("notes", MakeArray(Type::String(), {Value::String("a"), {}}))
                        .String("title", "Hi")
                        .Build();

    Schema current;
    // Against the written class, title and count have changed places, removed and notes are gone,
    // and enabled and extra are new. enabled has a default; extra is optional and has none.
    current.Add(ClassShape("T.Item", "Lib",
                           {Field("title", Type::String()), Field("count", Type::Int32()),
                            Field("enabled", Type::Bool(), Value::Bool(true)),
                            OptionalField("extra", Type::String())}));
    ReadResult r = ReadBack(written, current, Type::Class("T.Item", "Lib"));
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    const ClassValue& item = *r.value().AsClass();
    // The three are title, count and enabled, in the order of the reader's shape, not of the
    // stream. enabled takes its default of true, while the absent extra gets no entry at all, not
    // even a null one.
    ASSERT_EQ(item.members().size(), 3u);
    EXPECT_EQ(item.members()[0].name, "title");
    EXPECT_EQ(item.Get("title").AsString(), "Hi");
    EXPECT_EQ(item.Get("count").AsInt32(), 3);
    EXPECT_TRUE(item.Get("enabled").AsBool());
    EXPECT_EQ(item.Find("extra"), nullptr);
    EXPECT_EQ(item.Find("removed"), nullptr);
}

// Wrong use throws at the call that makes it: an unknown member, a value of another type, a null
// for an Int32, a Single in an Int32 array, an array of arrays.
TEST(NrbfRoundTrip, BuilderRefusesWhatTheShapeDoesNotAllow) {
    ClassShape shape("T.Item", "Lib", {Field("count", Type::Int32())});
    ClassBuilder b(shape);
    EXPECT_THROW(b.Set("missing", Value::Int32(1)), std::invalid_argument);
    EXPECT_THROW(b.Set("count", Value::String("3")), std::invalid_argument);
    EXPECT_THROW(b.Null("count"), std::invalid_argument);
    EXPECT_THROW(MakeArray(Type::Int32(), {Value::Single(1)}), std::invalid_argument);
    EXPECT_THROW(Type::ArrayOf(Type::ArrayOf(Type::Int32())), std::invalid_argument);
    // A stream has a class at its root, so a bare number cannot be written.
    EXPECT_THROW(Write(Value::Int32(1)), std::invalid_argument);
}

TEST(NrbfRoundTrip, CollectionsUseTheRuntimeNamesAndBookkeeping) {
    Type lp = Type::Class("Fuzzle.Save.LevelProgress", "Fuzzle.Save, Version=1.0.0.0");
    // The name carries both type arguments with their full assembly names, and the library given
    // for the value type goes in unchanged.
    EXPECT_EQ(StringDictionaryType(lp).className(),
              "System.Collections.Generic.Dictionary`2[[System.String, mscorlib, Version=4.0.0.0, "
              "Culture=neutral, PublicKeyToken=b77a5c561934e089],[Fuzzle.Save.LevelProgress, "
              "Fuzzle.Save, Version=1.0.0.0]]");
    EXPECT_TRUE(StringDictionaryType(lp).isSystemClass());
    // Unlike the dictionary, which counts as a system class, the set belongs to a library of its
    // own.
    EXPECT_EQ(StringSetType().library(), std::string(kSystemCoreLibrary));

    // Bucket counts after n plain adds: 3, then doubled and rounded up the runtime's prime table.
    EXPECT_EQ(HashTableSize(0), 0);
    // Growth goes step by step: the fourth add doubles 3 to 6, which rounds up to 7; the eighth
    // doubles 7 to 14, giving 17. From 17 it goes to 34, giving 37, so the 38th add doubles 37 to
    // 74, giving 89.
    EXPECT_EQ(HashTableSize(1), 3);
    EXPECT_EQ(HashTableSize(3), 3);
    EXPECT_EQ(HashTableSize(4), 7);
    EXPECT_EQ(HashTableSize(8), 17);
    EXPECT_EQ(HashTableSize(38), 89);

    Value empty = MakeStringDictionary(lp, {});
    EXPECT_EQ(empty.AsClass()->members().size(), 3u) << "an unused dictionary has no pairs array";
    EXPECT_EQ(empty.Get("HashSize").AsInt32(), 0);
    Value set = MakeStringSet({"a", "b"});
    // Version is 2 after two adds, and Capacity is the bucket count for two elements, which is 3,
    // not the number of elements.
    EXPECT_EQ(set.Get("Version").AsInt32(), 2);
    EXPECT_EQ(set.Get("Capacity").AsInt32(), 3);
}
