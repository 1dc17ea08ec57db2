/*
 * Builds the Value tree by recursive descent: BindValue checks one slot and follows a reference
 * into BindObject, which hands classes and arrays to BindClass and BindArray, and those call
 * BindValue for their own slots. An object referenced from two places is bound afresh each time,
 * so values_ and stringBytes_ measure the expanded tree, not the records in the stream. path_ and
 * active_ grow on the way down and shrink on the way back. The first mismatch throws, so no
 * partial graph is returned.
 */
#include "engine/nrbf/binder.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/nrbf/byte_reader.h"

namespace engine::nrbf {

namespace {

class Binder {
  public:
    Binder(const ParsedStream& stream, const Schema& schema, const ReadLimits& limits)
        : stream_(stream), schema_(schema), limits_(limits) {}

    // The root is reached by id, not through a RawValue, so it has no reference offset to report
    // and isn't counted against maxValues.
    Value Root(const Type& type) {
        if (type.kind() == Type::Kind::Primitive)
            throw ParseError(0, "a primitive can't be the root of a graph");
        return BindObject(stream_.rootId, 0, type, 0);
    }

  private:
    // Where in the graph we are, kept cheap and spelled out only for an error.
    struct Step {
        const std::string* member;  // null for an array index
        size_t index;
    };

    // Joins the steps into a readable place: member "items", index 3, member "name" become
    // "root.items[3].name".
    [[noreturn]] void Fail(size_t offset, const std::string& message) const {
        std::string where = "root";
        for (const Step& s : path_)
            where += s.member ? "." + *s.member : "[" + std::to_string(s.index) + "]";
        throw ParseError(offset, where + ": " + message);
    }

    // Runs before the value is built: with maxValues 10, the eleventh value throws. Nulls count as
    // well.
    void Count(size_t offset) {
        if (++values_ > limits_.maxValues)
            Fail(offset,
                 "the graph holds more than " + std::to_string(limits_.maxValues) + " values");
    }

    // Null fits any type but a primitive, and primitives must match exactly: an Int32 is not
    // widened to Int64. Only references get past the switch.
    Value BindValue(const RawValue& raw, const Type& expected, int depth) {
        Count(raw.offset);
        switch (raw.kind) {
            case RawValue::Kind::Null:
                if (expected.kind() == Type::Kind::Primitive)
                    Fail(raw.offset, "null where " + expected.Describe() + " is expected");
                return {};
            case RawValue::Kind::Primitive:
                if (expected.kind() != Type::Kind::Primitive ||
                    expected.primitive() != raw.primitive)
                    Fail(raw.offset, std::string("found ") + PrimitiveTypeName(raw.primitive) +
                                         " where " + expected.Describe() + " is expected");
                return Value::FromBits(raw.primitive, raw.bits);
            case RawValue::Kind::Ref:
                break;
        }
        if (expected.kind() == Type::Kind::Primitive)
            Fail(raw.offset, "found an object where " + expected.Describe() + " is expected");
        return BindObject(raw.id, raw.offset, expected, depth + 1);
    }

    Value BindObject(int32_t id, size_t refOffset, const Type& expected, int depth) {
        auto it = stream_.objects.find(id);
        if (it == stream_.objects.end())
            Fail(refOffset, "reference to missing object " + std::to_string(id));
        const RawObject& obj = it->second;
        // The root has depth 0, so maxDepth 2 accepts root.a.b but refuses an object or string at
        // root.a.b.c. This also bounds the recursion.
        if (depth > limits_.maxDepth)
            Fail(obj.offset, "the graph is nested deeper than " + std::to_string(limits_.maxDepth));
        if (obj.kind == RawObject::Kind::String) {
            if (expected.kind() != Type::Kind::String)
                Fail(obj.offset, "found a string where " + expected.Describe() + " is expected");
            // Charged per reference: a 1000-byte string referenced three times adds 3000.
            stringBytes_ += obj.text.size();
            if (stringBytes_ > limits_.maxStringBytes)
                Fail(refOffset, "the graph holds more than " +
                                    std::to_string(limits_.maxStringBytes) + " bytes of text");
            return Value::String(obj.text);
        }
        // active_ holds the ids of the objects now being bound, from the root down to this one. If
        // A refers to B and B back to A, the second visit to A fails here. Strings returned
        // earlier, as they can't refer to anything.
        if (!active_.insert(id).second)
            Fail(refOffset, "reference cycle through object " + std::to_string(id));
        Value v = obj.kind == RawObject::Kind::Class ? BindClass(obj, expected, depth)
                                                     : BindArray(obj, expected, depth);
        // Without this, a second, harmless reference to the same object from a sibling would be
        // reported as a cycle.
        active_.erase(id);
        return v;
    }

    Value BindClass(const RawObject& obj, const Type& expected, int depth) {
        const ClassInfo& info = *obj.info;
        if (expected.kind() != Type::Kind::Class)
            Fail(obj.offset,
                 "found class '" + info.name + "' where " + expected.Describe() + " is expected");
        if (info.name != expected.className() || info.library != expected.library()) {
            std::string found = info.library.empty()
                                    ? "system class '" + info.name + "'"
                                    : "class '" + info.name + "' of '" + info.library + "'";
            Fail(obj.offset, "found " + found + " where " + expected.Describe() + " is expected");
        }
        const ClassShape* shape = schema_.Find(expected);
        if (!shape) Fail(obj.offset, "the schema has no class '" + expected.className() + "'");

        const auto& wanted = shape->members();
        // found[j] is the stream's value for the shape's member j. If the shape has (name, age)
        // and the stream lists (age, name), i = 0 fills found[1], and the result still comes out
        // in the shape's order.
        std::vector<const RawValue*> found(wanted.size(), nullptr);
        for (size_t i = 0; i < info.memberNames.size(); ++i) {
            const std::string& name = info.memberNames[i];
            size_t j = 0;
            while (j < wanted.size() && wanted[j].name != name) ++j;
            // Skipped before any type check, so what it refers to is neither bound nor counted.
            if (j == wanted.size()) continue;  // a member this program doesn't know
            if (found[j])
                Fail(obj.offset, "class '" + info.name + "' lists member '" + name + "' twice");
            const WireType& want = WireTypes(*shape)[j];
            // Compares the declared types, so a wrong declaration fails even if the value itself
            // is null.
            if (!(info.memberTypes[i] == want))
                Fail(obj.offset, "member '" + name + "' is " + info.memberTypes[i].Describe() +
                                     " in the stream, but " + want.Describe() + " is expected");
            found[j] = &obj.values[i];
        }

        ClassValue out(shape->name(), shape->library(), shape->valueType());
        out.Reserve(wanted.size());
        // A required member absent from the stream gets its default; an absent optional one stays
        // absent, which differs from being null.
        for (size_t j = 0; j < wanted.size(); ++j) {
            const MemberShape& m = wanted[j];
            if (found[j]) {
                // The step points at the name inside the schema. It must be popped before the next
                // member, or later errors would name the wrong place.
                path_.push_back({&m.name, 0});
                Value v = BindValue(*found[j], m.type, depth);
                path_.pop_back();
                out.Add(m.name, m.type, std::move(v));
            } else if (!m.optional) {
                // No stream value stands behind a default, so the error would point at the object.
                Count(obj.offset);
                out.Add(m.name, m.type, m.defaultValue);
            }
        }
        return Value::Class(std::move(out));
    }

    // A shape's member types as the stream spells them, worked out once per class.
    const std::vector<WireType>& WireTypes(const ClassShape& shape) {
        // Keyed by the shape's address, which must not change during binding. The returned
        // reference survives later insertions, since unordered_map doesn't move its elements.
        auto [it, fresh] = wires_.try_emplace(&shape);
        if (fresh)
            for (const MemberShape& m : shape.members()) it->second.push_back(m.type.Wire());
        return it->second;
    }

    Value BindArray(const RawObject& obj, const Type& expected, int depth) {
        if (expected.kind() != Type::Kind::Array)
            Fail(obj.offset, "found an array where " + expected.Describe() + " is expected");
        const Type& element = expected.element();
        WireType want = element.Wire();
        // Checked even for an empty array.
        if (!(obj.elementType == want))
            Fail(obj.offset, "found an array of " + obj.elementType.Describe() +
                                 " where an array of " + want.Describe() + " is expected");
        ArrayValue out(element);
        for (size_t i = 0; i < obj.values.size(); ++i) {
            path_.push_back({nullptr, i});
            Value v = BindValue(obj.values[i], element, depth);
            path_.pop_back();
            out.Add(std::move(v));
        }
        return Value::Array(std::move(out));
    }

    // The stream and schema are borrowed and must outlive the Binder; the limits are copied.
    const ParsedStream& stream_;
    const Schema& schema_;
    ReadLimits limits_;
    size_t values_ = 0;
    size_t stringBytes_ = 0;
    std::unordered_set<int32_t> active_;
    std::unordered_map<const ClassShape*, std::vector<WireType>> wires_;
    std::vector<Step> path_;
};

}  // namespace

Value BindGraph(const ParsedStream& stream, const Schema& schema, const Type& root,
                const ReadLimits& limits) {
    // A new Binder for each call starts the counters, the path and the active set from empty.
    return Binder(stream, schema, limits).Root(root);
}

}  // namespace engine::nrbf
