#pragma once
// The type of a member as the game thinks of it: a primitive, a string, a class (by full type
// name and full assembly name) or a one-dimensional array of one of those. Each maps to one
// stream form (Wire), so the writer and the reader agree without the caller knowing records.
#include <memory>
#include <string>
#include <string_view>

#include "engine/nrbf/format.h"

namespace engine::nrbf {

// Assembly names the runtime's own types carry inside generic type names.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kSystemCoreLibrary =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

class Type {
  public:
    enum class Kind { Primitive, String, Class, Array };

    // Only the fixed-size primitives (see PrimitiveSize) are allowed.
    static Type Primitive(PrimitiveType primitive);
    static Type Bool() { return Primitive(PrimitiveType::Boolean); }
    static Type Int32() { return Primitive(PrimitiveType::Int32); }
    static Type Int64() { return Primitive(PrimitiveType::Int64); }
    static Type Single() { return Primitive(PrimitiveType::Single); }
    static Type Double() { return Primitive(PrimitiveType::Double); }
    static Type String();
    // An empty library means a system class (one of the core library's).
    static Type Class(std::string name, std::string library);
    static Type SystemClass(std::string name) { return Class(std::move(name), {}); }
    // Arrays of arrays have no form here.
    static Type ArrayOf(Type element);

    Kind kind() const { return data_->kind; }
    PrimitiveType primitive() const { return data_->primitive; }
    const std::string& className() const { return data_->name; }
    const std::string& library() const { return data_->library; }
    bool isSystemClass() const { return kind() == Kind::Class && library().empty(); }
    const Type& element() const { return *data_->element; }  // arrays only

    // The runtime's full type name ("System.Int32", "LevelProgress[]") and the assembly the
    // type lives in; together they make the assembly-qualified name used in generic names.
    std::string FullName() const;
    std::string AssemblyName() const;
    std::string AssemblyQualifiedName() const;

    WireType Wire() const;
    std::string Describe() const { return Wire().Describe(); }

    bool operator==(const Type& other) const;

  private:
    // Immutable and shared: members and elements copy types freely.
    struct Data {
        Kind kind = Kind::String;
        PrimitiveType primitive = PrimitiveType::None;
        std::string name;
        std::string library;
        std::unique_ptr<Type> element;
    };
    explicit Type(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

}  // namespace engine::nrbf
