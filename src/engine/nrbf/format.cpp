/*
 * Lookup tables for the format's type codes: one gives byte widths, the rest give names for
 * messages. The names are string literals, so callers never free them, and a code without a case
 * yields "unknown" instead of failing. WireType::Describe builds on the name functions, and the
 * binder uses it to report a type mismatch.
 */
#include "engine/nrbf/format.h"

namespace engine::nrbf {

// Gives the encoded width of a primitive, or 0 when it has no fixed one. Callers must test for 0
// before multiplying or dividing by the result, for instance when sizing an array.
size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        // Both are stored as one 64-bit number, so they are read like an Int64.
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Char takes a varying number of bytes in UTF-8 and Decimal is written as text, so neither
        // has a fixed width. A new fixed-width type needs a case above, or it silently lands here.
        default:
            return 0;
    }
}

// Takes the raw byte rather than the enum, so a code just read from a stream can be named before
// anyone knows it is valid.
const char* RecordTypeName(uint8_t code) {
    switch (static_cast<RecordType>(code)) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Reached by any byte that matches no case. Leaving out a default label lets the compiler warn
    // when an enumerator has no name.
    return "unknown";
}

// Spelled like the runtime's own type names, without the "System." prefix. BindValue and
// WireType::Describe put these straight into their messages.
const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "none";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    return "unknown";
}

// Names only the category; for a class or a primitive, Describe adds which one it is.
const char* BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "unknown";
}

// Reads only the fields that go with the category: primitive for the two primitive kinds,
// className for classes, and library for non-system classes alone.
std::string WireType::Describe() const {
    switch (binary) {
        case BinaryType::Primitive:
            return PrimitiveTypeName(primitive);
        // An array of Int32 reads "Int32[]", which keeps it apart from a plain "Int32" in a
        // mismatch message.
        case BinaryType::PrimitiveArray:
            return std::string(PrimitiveTypeName(primitive)) + "[]";
        case BinaryType::SystemClass:
            return "system class '" + className + "'";
        // The library is included because two classes may share a name and differ only there;
        // without it, a mismatch message could show the same text on both sides.
        case BinaryType::Class:
            return "class '" + className + "' of '" + library + "'";
        // String, Object, ObjectArray and StringArray need no further detail, so the category name
        // is enough.
        default:
            return BinaryTypeName(binary);
    }
}

}  // namespace engine::nrbf
