/*
 * Makes a single forward pass over the bytes: Run takes the top-level records in a loop, and
 * nested ones are read by recursion between ReadValueRecord and ReadObject. Objects land in one
 * flat table as they are met, so a nested object leaves only its id in its parent. Libraries and
 * class layouts must come before their use and are looked up at once, while references may point
 * forward and are checked after the last record. Member and element counts are charged to one
 * shared budget through Spend.
 */
#include "engine/nrbf/record_parser.h"

#include "engine/nrbf/byte_reader.h"

namespace engine::nrbf {

namespace {

// Relies on RecordTypeName giving the exact text "unknown" for a code it doesn't know; the number
// is then shown instead, as in "unknown record type 99".
std::string RecordName(uint8_t code) {
    std::string name = RecordTypeName(code);
    if (name == "unknown") return "unknown record type " + std::to_string(code);
    return name + " record";
}

class RecordParser {
  public:
    RecordParser(std::span<const uint8_t> bytes, const ReadLimits& limits)
        : in_(bytes), limits_(limits) {}

    // Leaves the loop only at MessageEnd or by an exception. The checks after the loop need the
    // full object table, so they can't be moved into it.
    ParsedStream Run() {
        ReadHeader();
        for (;;) {
            // Taken before the type byte is read, so errors and the stored object offset point at
            // the start of the record.
            size_t at = in_.offset();
            uint8_t code = in_.U8("a record type");
            auto type = static_cast<RecordType>(code);
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary(at);
                continue;
            }
            if (!IsObjectRecord(type)) Fail(at, RecordName(code) + " outside any object");
            ReadObject(type, at, 0);
        }
        if (!in_.AtEnd())
            Fail(in_.offset(), std::to_string(in_.remaining()) + " bytes after MessageEnd");
        // The root may be any object in the stream, not just the first, so its id can be looked up
        // only now. The error points at the header field that named it.
        if (!out_.objects.count(out_.rootId))
            Fail(rootOffset_,
                 "the root object " + std::to_string(out_.rootId) + " is not in the stream");
        // A reference may precede its object, for instance when two objects refer to each other,
        // so the targets are checked once everything is in the table. After this, a Ref value's id
        // can be looked up without a miss.
        for (const auto& [id, offset] : references_)
            if (!out_.objects.count(id))
                Fail(offset, "reference to object " + std::to_string(id) +
                                 ", which the stream never defines");
        // A member is not moved implicitly on return. The table leaves the parser here, so an
        // instance serves one Run.
        return std::move(out_);
    }

  private:
    // Being noreturn lets Library and ReadObject end a path in Fail without returning a value.
    [[noreturn]] void Fail(size_t offset, std::string message) const {
        in_.Fail(offset, std::move(message));
    }

    // The records that define an object with an id of its own. Both Run and ReadValueRecord ask
    // this before calling ReadObject, so a type added here also needs a case there.
    static bool IsObjectRecord(RecordType t) {
        switch (t) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void ReadHeader() {
        uint8_t code = in_.U8("the stream header");
        if (code != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail(0, "the stream does not start with a serialization header (found " +
                        RecordName(code) + ")");
        // Kept for the missing-root error, which can be raised only after the whole stream has
        // been read.
        rootOffset_ = in_.offset();
        out_.rootId = in_.I32("the header's root id");
        // Read only to move past it; nothing later uses the header id.
        in_.I32("the header's header id");
        size_t versionAt = in_.offset();
        int32_t major = in_.I32("the header's major version");
        int32_t minor = in_.I32("the header's minor version");
        if (major != 1 || minor != 0)
            Fail(versionAt, "unsupported format version " + std::to_string(major) + "." +
                                std::to_string(minor));
    }

    // Called from Run and from ReadValueRecord, since a library record may stand between objects
    // or just before a member or element. A repeated id fails even when the name is the same.
    void ReadLibrary(size_t at) {
        int32_t id = in_.I32("a library id");
        std::string name = in_.String("a library name");
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail(at, "library id " + std::to_string(id) + " declared twice");
    }

    const std::string& Library(size_t at, int32_t id) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail(at, "unknown library id " + std::to_string(id));
        return it->second;
    }

    // Charges members and elements to a budget for the whole stream, before they are stored.
    // values_ never exceeds maxValues, so the subtraction can't wrap: with a limit of 100 and 97
    // spent, a count of 3 passes and 4 fails. The count is 64 bits wide to take both int32 lengths
    // and member list sizes.
    void Spend(size_t at, int64_t count) {
        if (count < 0 || static_cast<uint64_t>(count) > limits_.maxValues - values_)
            Fail(at, "more than " + std::to_string(limits_.maxValues) +
                         " members and elements in the stream");
        values_ += static_cast<size_t>(count);
    }

    // Zero is a valid count; rejecting negatives here lets callers cast the result to size_t
    // without getting a huge number.
    int32_t Count(const char* what) {
        size_t at = in_.offset();
        int32_t n = in_.I32(what);
        if (n < 0) Fail(at, "negative " + std::string(what) + " (" + std::to_string(n) + ")");
        return n;
    }

    // The one place where objects enter the table, so ids are nonzero and unique across strings,
    // classes and arrays alike. Callers read the id first and fill in the returned object
    // afterwards.
    RawObject& NewObject(size_t at, int32_t id, RawObject::Kind kind) {
        if (id == 0) Fail(at, "object id 0 is not allowed");
        auto [it, fresh] = out_.objects.try_emplace(id);
        if (!fresh)
            Fail(at, "object id " + std::to_string(id) + " used twice (first at offset " +
                         std::to_string(it->second.offset) + ")");
        it->second.kind = kind;
        it->second.offset = at;
        return it->second;  // element references survive rehashing
    }

    // Rejects the codes for which PrimitiveSize is 0, so ReadPrimitive and the length check in
    // FillPrimitives can count on a nonzero size.
    PrimitiveType ReadPrimitiveType(const char* what) {
        size_t at = in_.offset();
        auto p = static_cast<PrimitiveType>(in_.U8(what));
        if (PrimitiveSize(p) == 0)
            Fail(at, std::string("unsupported primitive type ") + PrimitiveTypeName(p) + " (" +
                         std::to_string(static_cast<int>(p)) + ") in " + what);
        return p;
    }

    // PrimitiveArray is the highest code and there are no gaps below it, so one comparison is
    // enough to validate the byte.
    BinaryType ReadBinaryType(const char* what) {
        size_t at = in_.offset();
        uint8_t b = in_.U8(what);
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail(at, "unknown binary type " + std::to_string(b) + " in " + what);
        return static_cast<BinaryType>(b);
    }

    // The additional info that follows a binary type.
    WireType ReadTypeInfo(BinaryType binary) {
        WireType w;
        w.binary = binary;
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                w.primitive = ReadPrimitiveType("a member's primitive type");
                break;
            case BinaryType::SystemClass:
                w.className = in_.String("a member's class name");
                break;
            case BinaryType::Class: {
                w.className = in_.String("a member's class name");
                size_t at = in_.offset();
                // The offset is saved before I32 moves past the id, so an unknown library is
                // reported where its id stands.
                w.library = Library(at, in_.I32("a member's library id"));
                break;
            }
            default:
                break;
        }
        return w;
    }

    // Reads the bare value with no record type in front. The raw bits are kept beside their type
    // and not converted here.
    RawValue ReadPrimitive(PrimitiveType p) {
        RawValue v;
        v.kind = RawValue::Kind::Primitive;
        v.primitive = p;
        v.offset = in_.offset();
        v.bits = in_.Bits(PrimitiveSize(p), "a primitive value");
        // Any nonzero byte counts as true and is stored as 1, so later comparisons of bits see
        // only 0 or 1.
        if (p == PrimitiveType::Boolean) v.bits = v.bits != 0;
        return v;
    }

    // One value record where a member or an element is expected. `nullRun` is non-null only
    // inside arrays, where runs of nulls may be folded into one record.
    RawValue ReadValueRecord(int depth, int32_t* nullRun) {
        // Loops only to step over library records, which take up no member or element; every other
        // record returns or fails.
        for (;;) {
            size_t at = in_.offset();
            uint8_t code = in_.U8("a value record");
            auto type = static_cast<RecordType>(code);
            RawValue v;
            v.offset = at;
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    continue;
                case RecordType::ObjectNull:
                    // v is still a Null as default-built, with just the offset set.
                    return v;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // Class members are read one at a time and pass no nullRun, so a folded run
                    // has nowhere to go there.
                    if (!nullRun) Fail(at, RecordName(code) + " outside an array");
                    int32_t n = type == RecordType::ObjectNullMultiple256 ? in_.U8("a null count")
                                                                          : in_.I32("a null count");
                    // Zero must fail as well: ReadElements takes a run of 0 to mean that one
                    // ordinary value was read.
                    if (n <= 0) Fail(at, "null run of " + std::to_string(n));
                    *nullRun = n;
                    return v;
                }
                case RecordType::MemberReference:
                    v.kind = RawValue::Kind::Ref;
                    v.id = in_.I32("a reference id");
                    references_.emplace_back(v.id, at);
                    return v;
                case RecordType::MemberPrimitiveTyped: {
                    PrimitiveType p = ReadPrimitiveType("a typed primitive");
                    v = ReadPrimitive(p);
                    // ReadPrimitive set the offset of the value bytes; this moves it back to the
                    // start of the record, as for the other value records.
                    v.offset = at;
                    return v;
                }
                default:
                    if (!IsObjectRecord(type))
                        Fail(at, RecordName(code) + " where a value was expected");
                    v.kind = RawValue::Kind::Ref;
                    // The nested object goes into the table under its own id and the parent keeps
                    // a Ref to it, the same form as a MemberReference. It needs no entry in
                    // references_, since it has just been defined.
                    v.id = ReadObject(type, at, depth + 1);
                    return v;
            }
        }
    }

    // Returns the id of the object it stored. Top-level records have depth 0, so with a limit of
    // 64 a record at depth 64 is still read and one at 65 fails. The check comes before any
    // recursion and so bounds the use of the call stack.
    int32_t ReadObject(RecordType type, size_t at, int depth) {
        if (depth > limits_.maxDepth)
            Fail(at, "records nested deeper than " + std::to_string(limits_.maxDepth));
        switch (type) {
            case RecordType::ClassWithId:
                return ReadClassWithId(at, depth);
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(type, at, depth);
            case RecordType::BinaryObjectString: {
                int32_t id = in_.I32("a string's object id");
                std::string text = in_.String("a string");
                // The text is read in full first, so a string cut short fails before it gets an
                // entry in the table.
                NewObject(at, id, RawObject::Kind::String).text = std::move(text);
                return id;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(at, depth);
            case RecordType::ArraySinglePrimitive:
                return ReadPrimitiveArray(at);
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                int32_t id = in_.I32("an array's object id");
                int32_t length = Count("array length");
                RawObject& obj = NewObject(at, id, RawObject::Kind::Array);
                obj.elementType.binary =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                ReadElements(obj, at, length, depth);
                return id;
            }
            default:
                Fail(at, RecordName(static_cast<uint8_t>(type)) + " is not supported");
        }
    }

    // The record holds all names, then all binary types, then the additional info for those types
    // that have any, then the library id for a non-system class, and last the values. The reads
    // below must keep that order.
    int32_t ReadClass(RecordType type, size_t at, int depth) {
        auto info = std::make_shared<ClassInfo>();
        int32_t id = in_.I32("a class's object id");
        info->name = in_.String("a class name");
        int32_t count = Count("member count");
        // Each member needs at least a name length and a binary type.
        if (static_cast<size_t>(count) > in_.remaining() / 2)
            Fail(at, "class '" + info->name + "' claims " + std::to_string(count) +
                         " members, more than the bytes left can hold");
        Spend(at, count);
        info->memberNames.reserve(static_cast<size_t>(count));
        info->memberTypes.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            info->memberNames.push_back(in_.String("a member name"));
        // The type codes stand together ahead of all additional info, so they are collected first
        // and completed in a second loop.
        std::vector<BinaryType> binaries;
        binaries.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) binaries.push_back(ReadBinaryType("a member type"));
        for (BinaryType b : binaries) info->memberTypes.push_back(ReadTypeInfo(b));
        if (type == RecordType::ClassWithMembersAndTypes) {
            size_t libAt = in_.offset();
            info->library = Library(libAt, in_.I32("a class's library id"));
        }
        RawObject& obj = NewObject(at, id, RawObject::Kind::Class);
        // Stored before the members are read, because a member may hold a ClassWithId of this same
        // class, as in a linked list whose nodes are nested.
        layouts_[id] = info;
        obj.info = info;
        ReadMembers(obj, depth);
        return id;
    }

    // An object that reuses the names and types of an earlier class record. Its own id does not
    // become a layout, so later records must name the object whose record spelled the class out.
    int32_t ReadClassWithId(size_t at, int depth) {
        int32_t id = in_.I32("an object id");
        int32_t layout = in_.I32("a class layout id");
        auto it = layouts_.find(layout);
        if (it == layouts_.end())
            Fail(at, "ClassWithId refers to class layout " + std::to_string(layout) +
                         ", which no earlier class record defines");
        // Charged again for each object, as each holds its own values even though the layout is
        // shared.
        Spend(at, static_cast<int64_t>(it->second->memberNames.size()));
        RawObject& obj = NewObject(at, id, RawObject::Kind::Class);
        // Copies the shared pointer before ReadMembers, which may add nested layouts and so
        // invalidate the iterator.
        obj.info = it->second;
        ReadMembers(obj, depth);
        return id;
    }

    // Fills values in the order of memberNames, one value per member, so an index fits both lists.
    // A Primitive member is stored inline without a record type; every other member has a record
    // of its own.
    void ReadMembers(RawObject& obj, int depth) {
        const ClassInfo& info = *obj.info;
        obj.values.reserve(info.memberTypes.size());
        for (const WireType& w : info.memberTypes) {
            if (w.binary == BinaryType::Primitive)
                obj.values.push_back(ReadPrimitive(w.primitive));
            else
                obj.values.push_back(ReadValueRecord(depth, nullptr));
        }
    }

    int32_t ReadPrimitiveArray(size_t at) {
        int32_t id = in_.I32("an array's object id");
        int32_t length = Count("array length");
        PrimitiveType p = ReadPrimitiveType("an array's element type");
        return FillPrimitives(at, id, length, p);
    }

    // Shared by ArraySinglePrimitive and by a BinaryArray of primitives, whose values are both
    // packed without record types.
    int32_t FillPrimitives(size_t at, int32_t id, int32_t length, PrimitiveType p) {
        // The product is taken in 64 bits so that a large length can't wrap. An array of 1000
        // Int32 needs 4000 bytes, and the reserve below happens only if they are there.
        if (static_cast<uint64_t>(length) * PrimitiveSize(p) > in_.remaining())
            Fail(at, "array of " + std::to_string(length) + " " + PrimitiveTypeName(p) +
                         " values runs past the end of the data");
        Spend(at, length);
        RawObject& obj = NewObject(at, id, RawObject::Kind::Array);
        obj.elementType.binary = BinaryType::Primitive;
        obj.elementType.primitive = p;
        obj.values.reserve(static_cast<size_t>(length));
        for (int32_t i = 0; i < length; ++i) obj.values.push_back(ReadPrimitive(p));
        return id;
    }

    // The rank is followed by one length per dimension and, for the offset shapes, by lower
    // bounds. Accepting only Single with rank 1 means that exactly one length is read before the
    // element type.
    int32_t ReadBinaryArray(size_t at, int depth) {
        int32_t id = in_.I32("an array's object id");
        size_t shapeAt = in_.offset();
        uint8_t shape = in_.U8("an array's shape");
        if (shape != static_cast<uint8_t>(BinaryArrayType::Single))
            Fail(shapeAt, "unsupported array shape " + std::to_string(shape) +
                              " (only single-dimension arrays)");
        size_t rankAt = in_.offset();
        int32_t rank = in_.I32("an array's rank");
        if (rank != 1) Fail(rankAt, "unsupported array rank " + std::to_string(rank));
        int32_t length = Count("array length");
        WireType element = ReadTypeInfo(ReadBinaryType("an array's element type"));
        if (element.binary == BinaryType::Primitive)
            return FillPrimitives(at, id, length, element.primitive);
        RawObject& obj = NewObject(at, id, RawObject::Kind::Array);
        obj.elementType = std::move(element);
        ReadElements(obj, at, length, depth);
        return id;
    }

    // Reads until length elements are filled, where one record may fill several. For a length of
    // 5, a string, a null run of 3 and a reference take i from 0 to 1, 4 and 5.
    void ReadElements(RawObject& obj, size_t at, int32_t length, int depth) {
        // The length can't be held against the bytes left, since a few bytes of null run may stand
        // for many elements. The budget is the bound instead, and values grows without a reserve.
        Spend(at, length);
        for (int32_t i = 0; i < length;) {
            int32_t run = 0;
            RawValue v = ReadValueRecord(depth, &run);
            if (run == 0) {
                obj.values.push_back(v);
                ++i;
                continue;
            }
            // Compared with the space left rather than as i + run, which could overflow an int32.
            if (run > length - i)
                Fail(v.offset, "null run of " + std::to_string(run) + " overflows the array (" +
                                   std::to_string(length - i) + " elements left)");
            obj.values.insert(obj.values.end(), static_cast<size_t>(run), v);
            i += run;
        }
    }

    ByteReader in_;
    ReadLimits limits_;
    // Members and elements charged so far, over all objects.
    size_t values_ = 0;
    size_t rootOffset_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    // Keyed by the id of the object whose class record gave the layout, and shared with each
    // object that uses it.
    std::unordered_map<int32_t, std::shared_ptr<const ClassInfo>> layouts_;
    // The target id and record offset of each MemberReference, held until Run can check them.
    std::vector<std::pair<int32_t, size_t>> references_;
    ParsedStream out_;
};

}  // namespace

ParsedStream ParseRecords(std::span<const uint8_t> bytes, const ReadLimits& limits) {
    return RecordParser(bytes, limits).Run();
}

}  // namespace engine::nrbf
