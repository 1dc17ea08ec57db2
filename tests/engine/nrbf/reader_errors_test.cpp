/*
 * Checks the reader against hand-built byte streams: records it must follow, and faults it must
 * refuse with one error at an exact offset. Start() writes the header and library 2, the tests
 * append records, and ReadItem() binds the result to the schema of T.Item. Expected offsets are
 * sums of record sizes, so a change in what Start() or ItemMembers() writes moves them. The last
 * two tests use save graphs from SaveModel instead, cut short or damaged one byte at a time.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/class_builder.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"
#include "save_graph.h"
#include "stream_bytes.h"

using namespace engine::nrbf;
using namespace nrbf_test;
using RT = RecordType;

namespace {

// T.Item { int n; string s; T.Item next; string[] tags } and T.Pair { T.Pair a, b } in "L".
struct ItemSchema {
    Schema schema;
    Type item = Type::Class("T.Item", "L");
    Type pair = Type::Class("T.Pair", "L");
    // item and pair are ready when this body runs, as members are initialised before it. Each
    // shape uses its own class as a field type, which works because a Type names a class and needs
    // no shape to exist yet.
    ItemSchema() {
        schema.Add(ClassShape("T.Item", "L",
                              {Field("n", Type::Int32()), Field("s", Type::String()),
                               Field("next", item), Field("tags", Type::ArrayOf(Type::String()))}));
        schema.Add(ClassShape("T.Pair", "L", {Field("a", pair), Field("b", pair)}));
    }
};

// Mirrors the fields of T.Item in the same order, so the values after a class record must come as
// n, s, next, tags. The 2 is the library id that Start() declares.
std::vector<MemberDecl> ItemMembers() {
    return {IntMember("n"),
            StringMember("s"),
            ClassMember("next", "T.Item", 2),
            {"tags", BinaryType::StringArray, PrimitiveType::None, {}, 0}};
}

// Writes 24 bytes: 17 of header (a type byte and four 32-bit fields) and 7 of library record (type
// byte, 32-bit id, length byte, one letter).
StreamBytes Start() {
    StreamBytes s;
    s.Header().Library(2, "L");
    return s;
}

ReadResult ReadItem(const StreamBytes& s, const ReadLimits& limits = {}) {
    // Built on the first call and shared by the later ones.
    static const ItemSchema schema;
    return Read(s.bytes(), schema.schema, schema.item, limits);
}

}  // namespace

TEST(NrbfReader, FollowsForwardReferencesAndInlineRecords) {
    StreamBytes s = Start();
    // Object 1 points ahead to objects 4 and 5, which have not been defined at this point, so its
    // references can be resolved only after more of the stream is read.
    s.Class(1, "T.Item", ItemMembers(), 2).I32(5).String(3, "a").Ref(4).Ref(5);
    // Object 4 reuses the layout of object 1, so the member list is not repeated. Its tags array
    // stands inline: a run of two nulls and then "z" fill the three elements.
    s.ClassWithId(4, 1).I32(6).Ref(3).Null().StringArray(7, 3).Nulls256(2).String(8, "z");
    s.StringArray(5, 2).String(6, "x").Null();
    s.End();
    ReadResult r = ReadItem(s);
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    const Value& root = r.value();
    EXPECT_EQ(root.Get("n").AsInt32(), 5);
    EXPECT_EQ(root.Get("next").Get("n").AsInt32(), 6);
    EXPECT_EQ(root.Get("next").Get("s").AsString(), "a") << "a string shared by reference";
    EXPECT_EQ(root.Get("next").Get("tags").ToString(), "[null, null, \"z\"]");
    EXPECT_EQ(root.Get("tags").ToString(), "[\"x\", null]");
}

TEST(NrbfReader, SharedObjectsAreCopiedButCyclesRefused) {
    // Two members naming the same object build two equal subtrees.
    StreamBytes shared = Start();
    shared.Class(1, "T.Pair", {ClassMember("a", "T.Pair", 2), ClassMember("b", "T.Pair", 2)}, 2)
        .Ref(3)
        .Ref(3)
        .ClassWithId(3, 1)
        .Null()
        .Null()
        .End();
    static const ItemSchema schema;
    ReadResult r = Read(shared.bytes(), schema.schema, schema.pair);
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    // Object 3 shows up twice, once under each member. A cycle has no finite copy of this kind;
    // that case is in the fault table below.
    EXPECT_EQ(r.value().ToString(), "T.Pair{a=T.Pair{a=null, b=null}, b=T.Pair{a=null, b=null}}");
}

TEST(NrbfReader, ReplacesBrokenUtf8LikeTheRuntime) {
    StreamBytes s = Start();
    s.Class(1, "T.Item", ItemMembers(), 2).I32(1);
    // The length 6 covers a, ff, c3, the bracket, ed and a0. ff is never valid, c3 lacks a
    // continuation byte, and a0 may not follow ed, so those four bytes give four separate U+FFFD
    // marks.
    s.Record(RT::BinaryObjectString).I32(3).U8(6).Raw("a\xff\xc3(\xed\xa0");
    s.Null().Null().End();
    ReadResult r = ReadItem(s);
    ASSERT_TRUE(r.ok()) << r.error().ToString();
    EXPECT_EQ(r.value().Get("s").AsString(), "a\uFFFD\uFFFD(\uFFFD\uFFFD");
}

// Each block builds a stream with one fault and records the offset and text expected for it; the
// loop at the end reads them all. A message that starts with "root" gives the path to the value at
// fault.
TEST(NrbfReader, EveryFaultGivesOneClearError) {
    struct Fault {
        std::string label;
        StreamBytes bytes;
        size_t offset;
        std::string message;
        ReadLimits limits = {};
    };
    std::vector<Fault> faults;
    auto add = [&](std::string label, const StreamBytes& s, size_t offset, std::string message,
                   ReadLimits limits = {}) {
        faults.push_back({std::move(label), s, offset, std::move(message), limits});
    };
    const size_t base = Start().size();
    // Size of the T.Item class record alone, without member values, so the first value, n, sits at
    // base + itemClass.
    const size_t itemClass = [] {
        StreamBytes c;
        c.Class(1, "T.Item", ItemMembers(), 2);
        return c.size();
    }();

    {
        StreamBytes s;
        s.End();
        add("no header", s, 0,
            "the stream does not start with a serialization header (found MessageEnd record)");
    }
    {
        StreamBytes s;
        s.Header(1, 2, 0).End();
        // The major version comes after the type byte, the root id and the header id: 1 + 4 + 4 =
        // 9.
        add("version", s, 9, "unsupported format version 2.0");
    }
    {
        StreamBytes s = Start();
        s.Record(RT::BinaryObjectString).I32(1).U8(100).Raw("abc");
        // A type byte and a 32-bit id precede the length, so the error points at the length
        // prefix, not at the text.
        add("string past the end", s, base + 5, "a string claims 100 bytes but only 3 are left");
    }
    {
        StreamBytes s = Start();
        // Each prefix byte carries seven bits, and its high bit asks for another byte. Five bytes
        // are enough for 32 bits, but here the fifth still asks for a sixth.
        s.Record(RT::BinaryObjectString).I32(1).Raw("\xff\xff\xff\xff\xff\x01");
        add("length prefix too long", s, base + 5, "bad length prefix of a string (over 5 bytes)");
    }
    {
        StreamBytes s = Start();
        // Four bytes give 28 set bits and 0x0f the top four, which makes 0xffffffff: a well-formed
        // prefix, but more than a signed 32-bit length can hold.
        s.Record(RT::BinaryObjectString).I32(1).Raw("\xff\xff\xff\xff\x0f");
        add("length over 2 GiB", s, base + 5, "bad length prefix of a string (4294967295)");
    }
    {
        StreamBytes s = Start();
        s.StringArray(1, -1).End();
        add("negative array length", s, base + 5, "negative array length (-1)");
    }
    {
        StreamBytes s = Start();
        // No element bytes follow, so the claimed length is refused by comparing it with the bytes
        // left.
        s.Record(RT::ArraySinglePrimitive).I32(1).I32(0x7fffffff).U8(8).End();
        add("huge primitive array", s, base,
            "array of 2147483647 Int32 values runs past the end of the data");
    }
    {
        StreamBytes s = Start();
        s.Record(RT::ClassWithMembersAndTypes).I32(1).U8(1).Raw("X").I32(0x7fffffff).End();
        add("huge member count", s, base,
            "class 'X' claims 2147483647 members, more than the bytes left can hold");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 9).End();
        // The library id takes the last four bytes of the class record, hence the - 4.
        add("unknown library", s, base + itemClass - 4, "unknown library id 9");
    }
    {
        StreamBytes s = Start();
        s.Library(2, "M");
        add("library declared twice", s, base, "library id 2 declared twice");
    }
    {
        StreamBytes s = Start();
        s.String(3, "a").String(3, "b").End();
        // The first string takes 1 + 4 + 1 + 1 = 7 bytes, so the second starts at base + 7. The 24
        // in the text is base itself.
        add("duplicate object id", s, base + 7, "object id 3 used twice (first at offset 24)");
    }
    {
        StreamBytes s = Start();
        s.String(0, "a").End();
        add("object id 0", s, base, "object id 0 is not allowed");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().Ref(99).Null().End();
        // n takes four bytes and the null s one, so the reference stands 5 bytes after the class
        // record. The same sums recur below: + 4 points at s, + 5 at next and + 6 at tags.
        add("dangling reference", s, base + itemClass + 5,
            "reference to object 99, which the stream never defines");
    }
    {
        StreamBytes s = Start();
        s.ClassWithId(1, 42).End();
        add("unknown class layout", s, base,
            "ClassWithId refers to class layout 42, which no earlier class record defines");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().Null().StringArray(5, 2);
        s.Nulls256(3).End();
        // After the 6 bytes of values, the array record takes 9 (type byte, id, length), and the
        // null run starts behind it.
        add("null run past the array", s, base + itemClass + 6 + 9,
            "null run of 3 overflows the array (2 elements left)");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().Null().StringArray(5, 2);
        s.Nulls256(0).End();
        add("empty null run", s, base + itemClass + 6 + 9, "null run of 0");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Nulls(2).End();
        add("null run in a class", s, base + itemClass + 4,
            "ObjectNullMultiple record outside an array");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).End();
        add("message end inside a class", s, base + itemClass + 4,
            "MessageEnd record where a value was expected");
    }
    {
        StreamBytes s = Start();
        s.U8(99);
        add("unknown record", s, base, "unknown record type 99 outside any object");
    }
    {
        StreamBytes s = Start();
        s.Record(RT::MemberReference).I32(1);
        add("reference at top level", s, base, "MemberReference record outside any object");
    }
    {
        StreamBytes s = Start();
        s.Record(RT::ArraySinglePrimitive).I32(1).I32(1).U8(5);
        // The type byte, id and length come to 9 bytes, so the error points at the element type.
        add("decimal", s, base + 9,
            "unsupported primitive type Decimal (5) in an array's element type");
    }
    {
        StreamBytes s = Start();
        s.Record(RT::BinaryArray).I32(1).U8(2).I32(2);
        add("rectangular array", s, base + 5,
            "unsupported array shape 2 (only single-dimension arrays)");
    }
    {
        StreamBytes s = Start();
        s.Record(RT::ClassWithMembersAndTypes).I32(1).U8(1).Raw("X").I32(1).U8(1).Raw("a").U8(9);
        // Before the type code stand the record byte and id (5), the name X (2), the member count
        // (4) and the name a (2): 13 bytes.
        add("unknown binary type", s, base + 13, "unknown binary type 9 in a member type");
    }
    {
        StreamBytes s = Start();
        s.String(1, "a").End().Raw("xx");
        add("bytes after the end", s, base + 8, "2 bytes after MessageEnd");
    }
    {
        StreamBytes s;
        s.Header(7).String(3, "a").End();
        // That id 7 is absent is known only once the stream has ended, so the offset points back
        // at the root id in the header, just after its type byte.
        add("missing root", s, 1, "the root object 7 is not in the stream");
    }
    {
        // 66 records nested through `next`, one past the limit.
        StreamBytes s = Start();
        size_t deepAt = 0;
        for (int i = 1; i <= 70; ++i) {
            if (i == 66) deepAt = s.size();
            if (i == 1)
                s.Class(1, "T.Item", ItemMembers(), 2);
            else
                s.ClassWithId(i, 1);
            // Stopping after n and s leaves next to be filled by the following record, which
            // therefore nests one level deeper. With the root at depth 0, record 65 stands at
            // depth 64 and still passes, and record 66 is refused.
            s.I32(i).Null();
        }
        add("nesting", s, deepAt, "records nested deeper than 64");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().Ref(1).Null().End();
        // next refers back to the object that holds it.
        add("cycle", s, base + itemClass + 5, "root.next: reference cycle through object 1");
    }
    {
        StreamBytes s = Start();
        std::vector<MemberDecl> members = ItemMembers();
        members[0] = StringMember("n");
        s.Class(1, "T.Item", members, 2).Null().Null().Null().Null().End();
        // A mismatch in the class itself is reported at the start of its record, not at the
        // member; the next two cases do the same.
        add("member type", s, base,
            "root: member 'n' is String in the stream, but Int32 is expected");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", {IntMember("n"), IntMember("n")}, 2).I32(1).I32(2).End();
        add("member twice", s, base, "root: class 'T.Item' lists member 'n' twice");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Other", {}, 2).End();
        add("wrong class", s, base,
            "root: found class 'T.Other' of 'L' where class 'T.Item' of 'L' is expected");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().String(3, "oops").Null().End();
        add("string for a class", s, base + itemClass + 5,
            "root.next: found a string where class 'T.Item' of 'L' is expected");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().Null().Int32Array(5, {1}).End();
        add("array element type", s, base + itemClass + 6,
            "root.tags: found an array of Int32 where an array of String is expected");
    }
    {
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().Null().StringArray(5, 200);
        s.Nulls256(200).End();
        // The three limits are nesting depth, number of members, elements or values, and bytes of
        // text. The array's 200 elements pass 100, so the error points at the array record.
        add("too many elements", s, base + itemClass + 6,
            "more than 100 members and elements in the stream", {64, 100, 1 << 20});
    }
    {
        // One 100-byte string referenced 50 times.
        StreamBytes s = Start();
        s.Class(1, "T.Item", ItemMembers(), 2).I32(5).Null().Null().StringArray(5, 50);
        s.String(6, std::string(100, 'x'));
        size_t refAt = 0;
        for (int i = 1; i < 50; ++i) {
            // The string itself is element 0, so the reference written at i = 10 is element 10.
            // Elements 0 to 9 use 10 * 100 = 1000 bytes, which just fits, and the eleventh copy
            // goes over.
            if (i == 10) refAt = s.size();
            s.Ref(6);
        }
        s.End();
        add("text budget", s, refAt, "root.tags[10]: the graph holds more than 1000 bytes of text",
            {64, 1 << 18, 1000});
    }

    for (const Fault& f : faults) {
        ReadResult r = ReadItem(f.bytes, f.limits);
        ASSERT_FALSE(r.ok()) << f.label;
        // ToString() joins the offset and the message, so one comparison checks both.
        EXPECT_EQ(r.error().ToString(), "offset " + std::to_string(f.offset) + ": " + f.message)
            << f.label;
    }
}

TEST(NrbfReader, SharingCannotExplodeTheGraph) {
    // 40 pairs, each naming the next one twice: 2^40 nodes once copied out.
    StreamBytes s = Start();
    for (int i = 1; i <= 40; ++i) {
        if (i == 1)
            s.Class(1, "T.Pair", {ClassMember("a", "T.Pair", 2), ClassMember("b", "T.Pair", 2)}, 2);
        else
            s.ClassWithId(i, 1);
        if (i < 40)
            s.Ref(i + 1).Ref(i + 1);
        else
            s.Null().Null();
    }
    s.End();
    static const ItemSchema schema;
    // The stream itself has only 80 members, far below the limit of 10000, so it is the count of
    // copied values that stops the read. Pair i would appear 2^(i-1) times.
    ReadResult r = Read(s.bytes(), schema.schema, schema.pair, {64, 10000, 1 << 20});
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("the graph holds more than 10000 values"), std::string::npos)
        << r.error().ToString();
}

TEST(NrbfReader, EveryTruncationFailsCleanly) {
    SaveModel model;
    for (const Value& graph : {model.FreshGraph(), model.PlayedGraph()}) {
        std::vector<uint8_t> bytes = Write(graph);
        // n stops one short of the full size. Even the longest prefix lacks the closing MessageEnd
        // byte, so no prefix is a whole stream.
        for (size_t n = 0; n < bytes.size(); ++n) {
            ReadResult r = Read(std::span(bytes.data(), n), model.schema(), model.rootType());
            ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes read as a whole graph";
            // The offset may equal n, the point where the bytes run out.
            EXPECT_LE(r.error().offset, n);
            EXPECT_FALSE(r.error().message.empty());
        }
    }
}

TEST(NrbfReader, DamagedBytesNeverBreakTheReader) {
    // Each byte of a real file changed in one of a few ways (cleared, all ones, high bit
    // flipped, off by one): the reader either refuses or gives a graph that survives its own
    // round trip. One used slot holds every kind of record the save file has.
    SaveModel model;
    // Held by value, since the graph that PlayedGraph() returns is gone after this statement.
    Value slot = model.PlayedGraph().Get("slots").At(0);
    std::vector<uint8_t> bytes = Write(ClassBuilder(model.shape("SaveSlots"))
                                           .Set("slots", MakeArray(model.gameDataType(), {slot}))
                                           .Build());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t changes[] = {0, 0xff, uint8_t(bytes[i] ^ 0x80), uint8_t(bytes[i] + 1)};
        std::vector<uint8_t> damaged = bytes;
        // The kind of change rotates with i, and one that would leave the byte as it was gives way
        // to the next: a zero byte at i = 4 becomes 0xff. The next kind then always differs, so
        // every pass damages exactly one byte.
        damaged[i] = changes[i % 4] != bytes[i] ? changes[i % 4] : changes[(i + 1) % 4];
        ReadResult r = Read(damaged, model.schema(), model.rootType());
        if (!r.ok()) {
            ASSERT_FALSE(r.error().message.empty());
            continue;
        }
        // Damage can leave a valid stream that holds another value, such as a changed number, so
        // the result is compared with its own second reading, not with the undamaged graph.
        ReadResult again = Read(Write(r.value()), model.schema(), model.rootType());
        ASSERT_TRUE(again.ok()) << "byte " << i << ": " << again.error().ToString();
        ASSERT_TRUE(again.value() == r.value()) << "byte " << i;
    }
}
