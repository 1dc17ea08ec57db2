/*
 * Checks the writer's output byte for byte, once for a whole graph and once for the runs of nulls
 * in an array. NodeSchema supplies a class that can refer to itself and a struct, which the writer
 * treats differently. Both tests compare hex text, so a failure shows the bytes.
 */
#include <gtest/gtest.h>

#include "engine/nrbf/class_builder.h"
#include "engine/nrbf/writer.h"
#include "stream_bytes.h"

using namespace engine::nrbf;
using namespace nrbf_test;

namespace {

// node and pos are initialized before the constructor body runs, so the shapes can use them, and
// T.Node can name itself as the type of next.
struct NodeSchema {
    Schema schema;
    Type node = Type::Class("T.Node", "Lib");
    Type pos = Type::Class("T.Pos", "Lib");

    NodeSchema() {
        schema.Add(ClassShape("T.Pos", "Lib", {Field("x", Type::Single())}, /*valueType=*/true));
        schema.Add(ClassShape("T.Node", "Lib",
                              {Field("v", Type::Int32()), Field("s", Type::String()),
                               Field("next", node), Field("pos", pos)}));
    }
    // Find's result is dereferenced unchecked, so t must be one of the two types added above.
    const ClassShape& Shape(const Type& t) const { return *schema.Find(t); }
    Value Pos(float x) const { return ClassBuilder(Shape(pos)).Single("x", x).Build(); }
};

// Each byte gives two digits, high half first: 10 becomes "0a". Positions in the text are
// therefore twice the byte positions.
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

}  // namespace

TEST(NrbfWriter, LaysTheGraphOutAsTheRuntimeDoes) {
    NodeSchema n;
    // s and next stay unset and come out as two separate null records: runs are folded in arrays,
    // not among members.
    Value tail = ClassBuilder(n.Shape(n.node)).Int32("v", 8).Set("pos", n.Pos(2)).Build();
    Value head = ClassBuilder(n.Shape(n.node))
                     .Int32("v", 7)
                     .String("s", "hi")
                     .Set("next", tail)
                     .Set("pos", n.Pos(1.5f))
                     .Build();

    // The floats are raw little-endian bytes: 1.5 is 0x3fc00000, written 00 00 c0 3f. Those
    // strings are built with an explicit length of 4, since a plain literal would end at its first
    // zero byte. Ids come from one sequence: 1 root, 2 library, 3 string, 4 tail, then 5 and 6
    // negated for the structs.
    MemberDecl x{"x", BinaryType::Primitive, PrimitiveType::Single, {}, 0};
    StreamBytes expected;
    expected.Header(1)
        .Library(2, "Lib")
        // Root: the full layout, its string inline, the next node by reference, the struct
        // inline with a negative id.
        .Class(1, "T.Node",
               {IntMember("v"), StringMember("s"), ClassMember("next", "T.Node", 2),
                ClassMember("pos", "T.Pos", 2)},
               2)
        .I32(7)
        .String(3, "hi")
        .Ref(4)
        .Class(-5, "T.Pos", {x}, 2)
        .Raw(std::string("\x00\x00\xc0\x3f", 4))
        // The referenced node afterwards, reusing both layouts.
        .ClassWithId(4, 1)
        .I32(8)
        .Null()
        .Null()
        .ClassWithId(-6, -5)
        .Raw(std::string("\x00\x00\x00\x40", 4))
        .End();
    EXPECT_EQ(Hex(Write(head)), Hex(expected.bytes()));
}

// A lone null is 0a with no count. A run of 2 to 255 is 0d and one count byte; 256 no longer fits
// in that byte and becomes 0e with four bytes, 00010000 in little-endian order. In the mixed case
// the same node appears twice and gets two ids, 3 and 4.
TEST(NrbfWriter, FoldsRunsOfNullsInArrays) {
    NodeSchema n;
    Value node = ClassBuilder(n.Shape(n.node)).Build();
    struct Case {
        std::vector<int> pattern;  // 1 = a node, 0 = null
        std::string tail;          // hex after the array header, before MessageEnd
    };
    // After the array record come the nodes it references; only the element part is checked.
    const Case cases[] = {
        {{0}, "0a"},
        {{0, 0}, "0d02"},
        {std::vector<int>(255, 0), "0dff"},
        {std::vector<int>(256, 0), "0e00010000"},
        {{1, 0, 0, 1, 0}, "09030000000d0209040000000a"},
    };
    for (const Case& c : cases) {
        std::vector<Value> elements;
        for (int p : c.pattern) elements.push_back(p ? node : Value());
        // The 26 bytes skipped below include the element type's name and library id, so they hold
        // only for a six-letter name such as T.Node. Text positions are doubled because a byte is
        // two hex digits.
        std::string hex = Hex(Write(MakeArray(n.node, std::move(elements))));
        // header (17) + library (9) + BinaryArray header (26 bytes)
        std::string elementsHex = hex.substr(2 * (17 + 9 + 26), c.tail.size());
        EXPECT_EQ(elementsHex, c.tail) << c.pattern.size() << " elements";
    }
}
