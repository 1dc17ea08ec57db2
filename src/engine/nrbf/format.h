#pragma once
// The enumerations of the binary object-graph stream and the type of a member as the stream
// spells it. Shared by the writer and the reader.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// None (0) is ours: "not a primitive". The others are the stream's codes.
enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Bytes of a primitive value in the stream; 0 for the types we don't carry (Char and Decimal
// have variable sizes, Null and String are not values).
size_t PrimitiveSize(PrimitiveType type);

const char* RecordTypeName(uint8_t code);
const char* PrimitiveTypeName(PrimitiveType type);
const char* BinaryTypeName(BinaryType type);

// A member's type as a class record declares it: the binary type plus its additional info.
// `library` is the full assembly name of a Class; system classes have none.
struct WireType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string className;
    std::string library;

    bool operator==(const WireType&) const = default;
    std::string Describe() const;
};

}  // namespace engine::nrbf
