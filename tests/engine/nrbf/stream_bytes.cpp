/*
 * Appends records and raw fields to one growing byte vector, so a test can spell out a stream
 * piece by piece. The methods return the same object, and the order of the chained calls is the
 * order of the bytes. Numbers and strings are encoded by a local ByteWriter, whose bytes Append
 * then copies to the end. Ids, counts and the order of records are not checked, which lets a test
 * build a malformed stream on purpose.
 */
#include "stream_bytes.h"

using namespace engine::nrbf;

namespace nrbf_test {

MemberDecl IntMember(std::string name) {
    return {std::move(name), BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
}

MemberDecl StringMember(std::string name) {
    return {std::move(name), BinaryType::String, PrimitiveType::None, {}, 0};
}

// Library 0 means a system class, whose type info is the class name alone; any other value is
// written after the name as the library's id.
MemberDecl ClassMember(std::string name, std::string className, int32_t library) {
    return {std::move(name), library ? BinaryType::Class : BinaryType::SystemClass,
            PrimitiveType::None, std::move(className), library};
}

StreamBytes& StreamBytes::Append(ByteWriter& w) {
    std::vector<uint8_t> b = w.Take();
    bytes_.insert(bytes_.end(), b.begin(), b.end());
    return *this;
}

StreamBytes& StreamBytes::Record(RecordType type) {
    return U8(static_cast<uint8_t>(type));
}

StreamBytes& StreamBytes::U8(uint8_t v) {
    bytes_.push_back(v);
    return *this;
}

StreamBytes& StreamBytes::I32(int32_t v) {
    ByteWriter w;
    w.I32(v);
    return Append(w);
}

StreamBytes& StreamBytes::Raw(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// Takes 17 bytes: one for the record type and four for each of the four numbers. root must be the
// id given to the root object's record.
StreamBytes& StreamBytes::Header(int32_t root, int32_t major, int32_t minor) {
    return Record(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(major).I32(minor);
}

StreamBytes& StreamBytes::Library(int32_t id, std::string_view name) {
    return IdAndText(RecordType::BinaryLibrary, id, name);
}

// Writes only the layout; the caller appends the member values afterwards, in the order of
// members.
StreamBytes& StreamBytes::Class(int32_t id, std::string_view name,
                                const std::vector<MemberDecl>& members, int32_t library) {
    ByteWriter w;
    w.Record(library ? RecordType::ClassWithMembersAndTypes
                     : RecordType::SystemClassWithMembersAndTypes);
    w.I32(id);
    w.String(name);
    w.I32(static_cast<int32_t>(members.size()));
    // Three passes are needed because the format groups by kind, not by member: all names, then
    // all type bytes, then the extra type info. In that last pass an Int32 member adds one byte, a
    // string member nothing, and a class member its name and library id.
    for (const MemberDecl& m : members) w.String(m.name);
    for (const MemberDecl& m : members) w.U8(static_cast<uint8_t>(m.binary));
    for (const MemberDecl& m : members) {
        if (m.binary == BinaryType::Primitive || m.binary == BinaryType::PrimitiveArray)
            w.U8(static_cast<uint8_t>(m.primitive));
        if (m.binary == BinaryType::SystemClass || m.binary == BinaryType::Class)
            w.String(m.className);
        if (m.binary == BinaryType::Class) w.I32(m.library);
    }
    // A system class record has no library field, so writing a 0 here would shift all that
    // follows.
    if (library) w.I32(library);
    return Append(w);
}

// layout is the id of an earlier object whose member list is reused, so no names or types are
// repeated. The member values still follow from the caller.
StreamBytes& StreamBytes::ClassWithId(int32_t id, int32_t layout) {
    return Record(RecordType::ClassWithId).I32(id).I32(layout);
}

StreamBytes& StreamBytes::String(int32_t id, std::string_view text) {
    return IdAndText(RecordType::BinaryObjectString, id, text);
}

StreamBytes& StreamBytes::IdAndText(RecordType type, int32_t id, std::string_view text) {
    ByteWriter w;
    w.Record(type);
    w.I32(id);
    w.String(text);
    return Append(w);
}

StreamBytes& StreamBytes::Ref(int32_t id) {
    return Record(RecordType::MemberReference).I32(id);
}

// The count is a single byte here and four bytes in Nulls. The caller picks the form, so a test
// can also use the long one for a short run.
StreamBytes& StreamBytes::Nulls256(uint8_t count) {
    return Record(RecordType::ObjectNullMultiple256).U8(count);
}

StreamBytes& StreamBytes::Nulls(int32_t count) {
    return Record(RecordType::ObjectNullMultiple).I32(count);
}

// Writes just the header; the caller has to append length elements, as strings, references or
// nulls.
StreamBytes& StreamBytes::StringArray(int32_t id, int32_t length) {
    return Record(RecordType::ArraySingleString).I32(id).I32(length);
}

// Primitive elements follow the header as bare values, with no record byte before each.
StreamBytes& StreamBytes::Int32Array(int32_t id, const std::vector<int32_t>& values) {
    Record(RecordType::ArraySinglePrimitive).I32(id).I32(static_cast<int32_t>(values.size()));
    U8(static_cast<uint8_t>(PrimitiveType::Int32));
    for (int32_t v : values) I32(v);
    return *this;
}

}  // namespace nrbf_test
