/*
 * Builds, copies, compares and prints a tree of nulls, primitives, strings, classes and arrays. A
 * primitive is a type tag plus 64 raw bits, which FromBits normalises and the typed readers turn
 * back. Class and array nodes are owned through pointers, so copying, equality and text output
 * recurse through the children. Types are checked on the way in: both Add methods ask Fits before
 * they store anything. Failed Get and At lookups end at one shared null, so they can be chained.
 */
#include "engine/nrbf/value.h"

#include <bit>
#include <cstdio>
#include <stdexcept>

namespace engine::nrbf {

const Value& NullValue() {
    // A function-local static outlives the callers, so lookups can return it by reference.
    static const Value null;
    return null;
}

// These are defaulted here because the header only forward-declares ClassValue and ArrayValue
// before Value, and destroying a unique_ptr needs the complete type.
Value::Value() = default;
// A moved-from class or array value keeps its kind but holds a null pointer, so give it a new
// value before using it again.
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// The unique_ptr alternatives can't be copied, so each is cloned through its class's copy
// constructor, which comes back here for every child. The case numbers are positions in the
// variant and must change with its order.
Value::Value(const Value& other) {
    switch (other.data_.index()) {
        case 0:
            break;
        case 1:
            data_ = std::get<Primitive>(other.data_);
            break;
        case 2:
            data_ = std::get<std::string>(other.data_);
            break;
        case 3:
            data_ = std::make_unique<ClassValue>(*std::get<3>(other.data_));
            break;
        case 4:
            data_ = std::make_unique<ArrayValue>(*std::get<4>(other.data_));
            break;
    }
}

Value& Value::operator=(const Value& other) {
    // The copy is finished before the old content goes. A throw while copying therefore leaves
    // this value as it was, and assigning a value from its own subtree, as in v = v.Get("x"),
    // works.
    if (this != &other) *this = Value(other);
    return *this;
}

Value Value::FromBits(PrimitiveType type, uint64_t bits) {
    size_t size = PrimitiveSize(type);
    // A size of 0 marks types without a fixed-size payload, which can't be held in the 64 bits.
    if (size == 0)
        throw std::invalid_argument(std::string("nrbf: no value for primitive ") +
                                    PrimitiveTypeName(type));
    // Bits above the type's width are dropped, since equality compares all 64. A size of 4 gives
    // the mask 0xFFFFFFFF; size 8 is left out because shifting a 64-bit value by 64 is undefined.
    if (size < 8) bits &= (uint64_t{1} << (size * 8)) - 1;
    // Any nonzero payload becomes 1, so two true values are equal whatever bits they came from.
    if (type == PrimitiveType::Boolean) bits = bits != 0;
    Value v;
    v.data_ = Primitive{type, bits};
    return v;
}

Value Value::Bool(bool v) {
    return FromBits(PrimitiveType::Boolean, v ? 1 : 0);
}
Value Value::Byte(uint8_t v) {
    return FromBits(PrimitiveType::Byte, v);
}
Value Value::SByte(int8_t v) {
    // Going through the unsigned type of the same width avoids sign extension: -1 is stored as
    // 0xFF, not as 64 set bits.
    return FromBits(PrimitiveType::SByte, static_cast<uint8_t>(v));
}
Value Value::Int16(int16_t v) {
    return FromBits(PrimitiveType::Int16, static_cast<uint16_t>(v));
}
Value Value::UInt16(uint16_t v) {
    return FromBits(PrimitiveType::UInt16, v);
}
Value Value::Int32(int32_t v) {
    return FromBits(PrimitiveType::Int32, static_cast<uint32_t>(v));
}
Value Value::UInt32(uint32_t v) {
    return FromBits(PrimitiveType::UInt32, v);
}
Value Value::Int64(int64_t v) {
    return FromBits(PrimitiveType::Int64, static_cast<uint64_t>(v));
}
Value Value::UInt64(uint64_t v) {
    return FromBits(PrimitiveType::UInt64, v);
}
Value Value::Single(float v) {
    return FromBits(PrimitiveType::Single, std::bit_cast<uint32_t>(v));
}
Value Value::Double(double v) {
    return FromBits(PrimitiveType::Double, std::bit_cast<uint64_t>(v));
}

Value Value::String(std::string text) {
    Value v;
    v.data_ = std::move(text);
    return v;
}

Value Value::Class(ClassValue value) {
    Value v;
    v.data_ = std::make_unique<ClassValue>(std::move(value));
    return v;
}

Value Value::Array(ArrayValue value) {
    Value v;
    v.data_ = std::make_unique<ArrayValue>(std::move(value));
    return v;
}

Value Value::DefaultFor(const Type& type) {
    if (type.kind() == Type::Kind::Primitive) return FromBits(type.primitive(), 0);
    return {};
}

Value::Kind Value::kind() const {
    // The cast relies on Kind listing its names in the same order as the variant's alternatives.
    return static_cast<Kind>(data_.index());
}

PrimitiveType Value::primitiveType() const {
    const Primitive* p = std::get_if<Primitive>(&data_);
    return p ? p->type : PrimitiveType::None;
}

uint64_t Value::bits() const {
    const Primitive* p = std::get_if<Primitive>(&data_);
    return p ? p->bits : 0;
}

bool Value::AsBool() const {
    return primitiveType() == PrimitiveType::Boolean && bits() != 0;
}

int32_t Value::AsInt32() const {
    // The type must match exactly and nothing is converted: a value made by Int64(5) reads as 0
    // here. The other typed readers follow the same rule.
    return primitiveType() == PrimitiveType::Int32 ? static_cast<int32_t>(bits()) : 0;
}

int64_t Value::AsInt64() const {
    return primitiveType() == PrimitiveType::Int64 ? static_cast<int64_t>(bits()) : 0;
}

float Value::AsSingle() const {
    return primitiveType() == PrimitiveType::Single
               ? std::bit_cast<float>(static_cast<uint32_t>(bits()))
               : 0.0f;
}

double Value::AsDouble() const {
    return primitiveType() == PrimitiveType::Double ? std::bit_cast<double>(bits()) : 0.0;
}

const std::string& Value::AsString() const {
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&data_);
    return s ? *s : empty;
}

const ClassValue* Value::AsClass() const {
    const auto* c = std::get_if<std::unique_ptr<ClassValue>>(&data_);
    // The pointer is borrowed and stays valid only while this value keeps its content.
    return c ? c->get() : nullptr;
}

const ArrayValue* Value::AsArray() const {
    const auto* a = std::get_if<std::unique_ptr<ArrayValue>>(&data_);
    return a ? a->get() : nullptr;
}

const Value& Value::Get(std::string_view member) const {
    const ClassValue* c = AsClass();
    // A missing member and a value that isn't a class give the same null, so Get("a").Get("b")
    // needs no check in between.
    return c ? c->Get(member) : NullValue();
}

const Value& Value::At(size_t index) const {
    const ArrayValue* a = AsArray();
    return a ? a->At(index) : NullValue();
}

bool Value::Fits(const Type& type) const {
    switch (type.kind()) {
        case Type::Kind::Primitive:
            // A null has primitive type None, so it fails here, while the other cases let it
            // through.
            return primitiveType() == type.primitive();
        case Type::Kind::String:
            return IsNull() || kind() == Kind::String;
        case Type::Kind::Class: {
            if (IsNull()) return true;
            const ClassValue* c = AsClass();
            // Name and library must both match exactly; no base-class relation is considered.
            return c && c->name() == type.className() && c->library() == type.library();
        }
        case Type::Kind::Array: {
            if (IsNull()) return true;
            const ArrayValue* a = AsArray();
            // The declared element types are compared, not the contents, so an empty array of
            // another element type doesn't fit.
            return a && a->elementType() == type.element();
        }
    }
    return false;
}

bool Value::operator==(const Value& other) const {
    if (data_.index() != other.data_.index()) return false;
    switch (data_.index()) {
        case 1: {
            const Primitive& a = std::get<Primitive>(data_);
            const Primitive& b = std::get<Primitive>(other.data_);
            // Comparing bits differs from comparing floats: a NaN equals the same NaN pattern,
            // while 0.0 and -0.0 are unequal.
            return a.type == b.type && a.bits == b.bits;
        }
        case 2:
            return AsString() == other.AsString();
        case 3:
            return *AsClass() == *other.AsClass();
        case 4:
            return *AsArray() == *other.AsArray();
        default:
            return true;
    }
}

namespace {

// Nine and seventeen significant digits are enough to tell any two floats or doubles apart. Types
// that share the integer look get their name as a suffix, and those in the default case print as
// unsigned.
std::string PrimitiveText(PrimitiveType type, uint64_t bits) {
    char buf[64];
    switch (type) {
        case PrimitiveType::Boolean:
            return bits ? "true" : "false";
        case PrimitiveType::Single:
            std::snprintf(buf, sizeof buf, "%.9gf",
                          std::bit_cast<float>(static_cast<uint32_t>(bits)));
            return buf;
        case PrimitiveType::Double:
            std::snprintf(buf, sizeof buf, "%.17g", std::bit_cast<double>(bits));
            return buf;
        case PrimitiveType::SByte:
            return std::to_string(static_cast<int8_t>(bits));
        case PrimitiveType::Int16:
            return std::to_string(static_cast<int16_t>(bits));
        case PrimitiveType::Int32:
            return std::to_string(static_cast<int32_t>(bits));
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return std::to_string(static_cast<int64_t>(bits)) + ":" + PrimitiveTypeName(type);
        default:
            return std::to_string(bits) + ":" + PrimitiveTypeName(type);
    }
}

}  // namespace

// Nested values print recursively, such as Point{x=1, y=null}. Quotes inside strings are not
// escaped, so the text isn't meant to be parsed back.
std::string Value::ToString() const {
    switch (kind()) {
        case Kind::Null:
            return "null";
        case Kind::Primitive:
            return PrimitiveText(primitiveType(), bits());
        case Kind::String:
            return "\"" + AsString() + "\"";
        case Kind::Class: {
            const ClassValue& c = *AsClass();
            std::string s = c.name() + "{";
            for (size_t i = 0; i < c.members().size(); ++i) {
                if (i) s += ", ";
                s += c.members()[i].name + "=" + c.members()[i].value.ToString();
            }
            return s + "}";
        }
        case Kind::Array: {
            std::string s = "[";
            for (size_t i = 0; i < AsArray()->size(); ++i) {
                if (i) s += ", ";
                s += AsArray()->At(i).ToString();
            }
            return s + "]";
        }
    }
    return {};
}

ClassValue::ClassValue(std::string name, std::string library, bool valueType)
    : name_(std::move(name)), library_(std::move(library)), valueType_(valueType) {}

const Value* ClassValue::Find(std::string_view member) const {
    // A linear scan in insertion order. The returned pointer is into the vector, so a later Add or
    // Reserve may invalidate it.
    for (const Member& m : members_)
        if (m.name == member) return &m.value;
    return nullptr;
}

const Value& ClassValue::Get(std::string_view member) const {
    const Value* v = Find(member);
    return v ? *v : NullValue();
}

void ClassValue::Add(std::string name, Type type, Value value) {
    // Both checks run before anything is moved, so the messages can still use the arguments and a
    // refused member leaves the class unchanged.
    if (Find(name)) throw std::invalid_argument("nrbf: member '" + name + "' added twice");
    if (!value.Fits(type))
        throw std::invalid_argument("nrbf: member '" + name + "' of '" + name_ + "' is " +
                                    type.Describe() + " but got " + value.ToString());
    members_.push_back({std::move(name), std::move(type), std::move(value)});
}

// Member order counts: the same members added in another order make an unequal class.
bool ClassValue::operator==(const ClassValue& other) const {
    if (name_ != other.name_ || library_ != other.library_ || valueType_ != other.valueType_ ||
        members_.size() != other.members_.size())
        return false;
    for (size_t i = 0; i < members_.size(); ++i) {
        const Member& a = members_[i];
        const Member& b = other.members_[i];
        if (a.name != b.name || !(a.type == b.type) || !(a.value == b.value)) return false;
    }
    return true;
}

ArrayValue::ArrayValue(Type element, std::vector<Value> elements) : element_(std::move(element)) {
    // Going through Add applies the type check to each initial element; a misfit throws and no
    // array is made.
    for (Value& e : elements) Add(std::move(e));
}

const Value& ArrayValue::At(size_t index) const {
    // A null result may be a stored null or an index past the end; compare with size() to tell
    // them apart.
    return index < elements_.size() ? elements_[index] : NullValue();
}

void ArrayValue::Add(Value element) {
    if (!element.Fits(element_))
        throw std::invalid_argument("nrbf: array of " + element_.Describe() + " can't hold " +
                                    element.ToString());
    elements_.push_back(std::move(element));
}

bool ArrayValue::operator==(const ArrayValue& other) const {
    return element_ == other.element_ && elements_ == other.elements_;
}

}  // namespace engine::nrbf
