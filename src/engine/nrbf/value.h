#pragma once
// The in-memory object graph the writer serialises and the reader produces: null, primitives,
// strings, class records (class name, library, ordered members with their types) and
// one-dimensional arrays. Values own their children; copying a value copies its subtree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/nrbf/format.h"
#include "engine/nrbf/type.h"

namespace engine::nrbf {

class ClassValue;
class ArrayValue;

class Value {
  public:
    enum class Kind { Null, Primitive, String, Class, Array };

    Value();  // null
    Value(const Value& other);
    Value& operator=(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value Bool(bool v);
    static Value Byte(uint8_t v);
    static Value SByte(int8_t v);
    static Value Int16(int16_t v);
    static Value UInt16(uint16_t v);
    static Value Int32(int32_t v);
    static Value UInt32(uint32_t v);
    static Value Int64(int64_t v);
    static Value UInt64(uint64_t v);
    static Value Single(float v);
    static Value Double(double v);
    // A primitive from its little-endian payload (floats by bit pattern, so -0 and NaNs survive).
    static Value FromBits(PrimitiveType type, uint64_t bits);
    static Value String(std::string text);
    static Value Class(ClassValue value);
    static Value Array(ArrayValue value);
    // Zero for a primitive type, null for the others.
    static Value DefaultFor(const Type& type);

    Kind kind() const;
    bool IsNull() const { return kind() == Kind::Null; }
    PrimitiveType primitiveType() const;  // None unless a primitive
    uint64_t bits() const;

    // Readers of the payload. A value of another kind or primitive type gives 0, false or "".
    bool AsBool() const;
    int32_t AsInt32() const;
    int64_t AsInt64() const;
    float AsSingle() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const ClassValue* AsClass() const;
    const ArrayValue* AsArray() const;

    // A class value's member, or an array's element; a null value when there is none.
    const Value& Get(std::string_view member) const;
    const Value& At(size_t index) const;

    // Whether this value can stand where `type` is declared (nulls fit everything but primitives).
    bool Fits(const Type& type) const;

    bool operator==(const Value& other) const;
    std::string ToString() const;  // compact text, for test failures and logs

  private:
    struct Primitive {
        PrimitiveType type;
        uint64_t bits;
    };
    std::variant<std::monostate, Primitive, std::string, std::unique_ptr<ClassValue>,
                 std::unique_ptr<ArrayValue>>
        data_;
};

struct Member {
    std::string name;
    Type type;
    Value value;
};

class ClassValue {
  public:
    // An empty library means a system class. A value-type class (a struct) is written inline
    // where it is used instead of being referenced.
    ClassValue(std::string name, std::string library, bool valueType = false);

    const std::string& name() const { return name_; }
    const std::string& library() const { return library_; }
    bool valueType() const { return valueType_; }
    Type type() const { return Type::Class(name_, library_); }
    const std::vector<Member>& members() const { return members_; }
    const Value* Find(std::string_view member) const;
    const Value& Get(std::string_view member) const;

    // Appends a member; throws std::invalid_argument when the value doesn't fit the type or the
    // name is taken.
    void Add(std::string name, Type type, Value value);
    void Reserve(size_t members) { members_.reserve(members); }

    bool operator==(const ClassValue& other) const;

  private:
    std::string name_;
    std::string library_;
    bool valueType_;
    std::vector<Member> members_;
};

class ArrayValue {
  public:
    // Throws std::invalid_argument when an element doesn't fit the element type.
    explicit ArrayValue(Type element, std::vector<Value> elements = {});

    const Type& elementType() const { return element_; }
    Type type() const { return Type::ArrayOf(element_); }
    const std::vector<Value>& elements() const { return elements_; }
    size_t size() const { return elements_.size(); }
    const Value& At(size_t index) const;
    void Add(Value element);

    bool operator==(const ArrayValue& other) const;

  private:
    Type element_;
    std::vector<Value> elements_;
};

// Shared null returned by lookups that find nothing.
const Value& NullValue();

}  // namespace engine::nrbf
