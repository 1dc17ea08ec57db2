/*
 * Walks a value graph and emits it as a stream of binary records. Run writes the header, then
 * drains a queue that starts with the root; writing one object may append others, which follow
 * later. Strings and value-type classes met as members or elements are written in place and never
 * queued. Objects and libraries draw ids from one counter, so the order in which ids are taken
 * shapes the output. The library and layout tables last for one run.
 */
#include "engine/nrbf/writer.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/nrbf/byte_writer.h"

namespace engine::nrbf {

namespace {

class GraphWriter {
  public:
    std::vector<uint8_t> Run(const Value& root) {
        int32_t rootId = nextId_++;
        out_.Record(RecordType::SerializedStreamHeader);
        out_.I32(rootId);
        out_.I32(-1);  // header id: no remoting headers
        out_.I32(1);   // major version
        out_.I32(0);   // minor version
        // The queue holds pointers into the caller's graph, which must stay alive and unchanged
        // until Run returns.
        pending_.push_back({&root, rootId});
        while (!pending_.empty()) {
            // The pair is copied out, because pop_front destroys the queued one.
            auto [value, id] = pending_.front();
            pending_.pop_front();
            WriteObject(*value, id);
        }
        out_.Record(RecordType::MessageEnd);
        return out_.Take();
    }

  private:
    void WriteObject(const Value& value, int32_t id) {
        if (const ClassValue* c = value.AsClass()) return WriteClass(*c, id);
        if (const ArrayValue* a = value.AsArray()) return WriteArray(*a, id);
        // Only a root string gets here, since WriteValue writes the others inline.
        out_.Record(RecordType::BinaryObjectString);
        out_.I32(id);
        out_.String(value.AsString());
    }

    int32_t Library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        // The first use of a name emits its record at once, so call this only between records, or
        // when the name is already known.
        int32_t id = nextId_++;
        libraries_.emplace(name, id);
        out_.Record(RecordType::BinaryLibrary);
        out_.I32(id);
        out_.String(name);
        return id;
    }

    void WriteTypeInfo(const WireType& w) {
        switch (w.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                out_.U8(static_cast<uint8_t>(w.primitive));
                break;
            case BinaryType::SystemClass:
                out_.String(w.className);
                break;
            case BinaryType::Class:
                out_.String(w.className);
                // WriteClass has already announced this library, so the call only looks up the id
                // and puts no record inside the class record.
                out_.I32(Library(w.library));
                break;
            default:
                break;
        }
    }

    // The key covers member names and declared types as well as the class, so one class name with
    // an Int32 member "n" in one object and an Int64 "n" in another gets two layouts. The zero
    // separators keep adjacent texts from running together.
    static std::string LayoutKey(const ClassValue& c, const std::vector<WireType>& wires) {
        std::string key = c.name() + '\0' + c.library();
        for (size_t i = 0; i < wires.size(); ++i) {
            const WireType& w = wires[i];
            key += '\0' + c.members()[i].name + '\0' + char(w.binary) + char(w.primitive) +
                   w.className + '\0' + w.library;
        }
        return key;
    }

    void WriteClass(const ClassValue& c, int32_t id) {
        std::vector<WireType> wires;
        for (const Member& m : c.members()) wires.push_back(m.type.Wire());
        // Libraries come before the record that names them.
        int32_t libraryId = c.library().empty() ? 0 : Library(c.library());
        for (const WireType& w : wires)
            if (w.binary == BinaryType::Class) Library(w.library);

        std::string key = LayoutKey(c, wires);
        auto seen = layouts_.find(key);
        if (seen != layouts_.end()) {
            out_.Record(RecordType::ClassWithId);
            out_.I32(id);
            // A layout has no id of its own; it is named by the id of the first object written
            // with it.
            out_.I32(seen->second);
        } else {
            layouts_.emplace(std::move(key), id);
            // Ids start at 1, which leaves 0 free to mean a system class without a library.
            out_.Record(libraryId ? RecordType::ClassWithMembersAndTypes
                                  : RecordType::SystemClassWithMembersAndTypes);
            out_.I32(id);
            out_.String(c.name());
            out_.I32(static_cast<int32_t>(c.members().size()));
            for (const Member& m : c.members()) out_.String(m.name);
            // The format wants all the type tags first and then the extra details, hence two
            // loops.
            for (const WireType& w : wires) out_.U8(static_cast<uint8_t>(w.binary));
            for (const WireType& w : wires) WriteTypeInfo(w);
            if (libraryId) out_.I32(libraryId);
        }
        for (const Member& m : c.members()) {
            if (m.value.IsNull())
                out_.Record(RecordType::ObjectNull);
            else
                WriteValue(m.type, m.value);
        }
    }

    // A non-null member or element value.
    void WriteValue(const Type& type, const Value& v) {
        if (type.kind() == Type::Kind::Primitive) {
            // Primitives carry no record header, as the type was already given by the class layout
            // or the array header.
            out_.Bits(v.bits(), PrimitiveSize(type.primitive()));
            return;
        }
        if (v.kind() == Value::Kind::String) {
            out_.Record(RecordType::BinaryObjectString);
            out_.I32(nextId_++);
            out_.String(v.AsString());
            return;
        }
        const ClassValue* c = v.AsClass();
        if (c && c->valueType()) {
            // The id is negated but still taken from the shared counter, so its magnitude is not
            // reused.
            WriteClass(*c, -(nextId_++));
            return;
        }
        // The id is promised now and the object written later under it. Each value has a single
        // owner, so no object is queued twice and no cycle can keep the queue from emptying.
        int32_t id = nextId_++;
        out_.Record(RecordType::MemberReference);
        out_.I32(id);
        pending_.push_back({&v, id});
    }

    // The count must be positive. A run of 255 still fits the one-byte form; 256 needs the
    // four-byte one.
    void WriteNulls(int32_t count) {
        if (count == 1) {
            out_.Record(RecordType::ObjectNull);
        } else if (count < 256) {
            out_.Record(RecordType::ObjectNullMultiple256);
            out_.U8(static_cast<uint8_t>(count));
        } else {
            out_.Record(RecordType::ObjectNullMultiple);
            out_.I32(count);
        }
    }

    void WriteArray(const ArrayValue& a, int32_t id) {
        const Type& e = a.elementType();
        int32_t length = static_cast<int32_t>(a.size());
        if (e.kind() == Type::Kind::Primitive) {
            out_.Record(RecordType::ArraySinglePrimitive);
            out_.I32(id);
            out_.I32(length);
            out_.U8(static_cast<uint8_t>(e.primitive()));
            for (const Value& v : a.elements()) WriteValue(e, v);
            return;
        }
        if (e.kind() == Type::Kind::String) {
            out_.Record(RecordType::ArraySingleString);
            out_.I32(id);
            out_.I32(length);
        } else {
            WireType w = e.Wire();
            // This may emit a library record, so it has to come before the array record is begun.
            int32_t libraryId = e.library().empty() ? 0 : Library(e.library());
            out_.Record(RecordType::BinaryArray);
            out_.I32(id);
            out_.U8(static_cast<uint8_t>(BinaryArrayType::Single));
            out_.I32(1);  // rank
            out_.I32(length);
            out_.U8(static_cast<uint8_t>(w.binary));
            out_.String(w.className);
            if (libraryId) out_.I32(libraryId);
        }
        // Nulls are counted until a real element or the end forces them out: [null, null, x, null]
        // writes a run of 2, then x, then a single null.
        int32_t nulls = 0;
        for (const Value& v : a.elements()) {
            if (v.IsNull()) {
                ++nulls;
                continue;
            }
            if (nulls) WriteNulls(nulls);
            nulls = 0;
            WriteValue(e, v);
        }
        if (nulls) WriteNulls(nulls);
    }

    ByteWriter out_;
    int32_t nextId_ = 1;
    std::map<std::string, int32_t> libraries_;
    std::map<std::string, int32_t> layouts_;
    std::deque<std::pair<const Value*, int32_t>> pending_;
};

}  // namespace

std::vector<uint8_t> Write(const Value& root) {
    // Null and primitive roots are refused because WriteObject has no record for them and would
    // write them as empty strings.
    Value::Kind k = root.kind();
    if (k != Value::Kind::Class && k != Value::Kind::Array && k != Value::Kind::String)
        throw std::invalid_argument("nrbf: the root of a graph must be a class, array or string");
    // A fresh writer per call restarts ids at 1 and forgets earlier libraries and layouts.
    return GraphWriter().Run(root);
}

}  // namespace engine::nrbf
