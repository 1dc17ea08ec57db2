/*
 * Builds the immutable descriptions of member types and translates them into the names and wire
 * codes the stream uses. A Type is a handle on shared data, so copies are cheap and equality can
 * often be settled by comparing pointers. The factories reject what can't be expressed, such as
 * nested arrays, and the translations below rely on that.
 */
#include "engine/nrbf/type.h"

#include <array>
#include <stdexcept>

namespace engine::nrbf {

Type Type::Primitive(PrimitiveType primitive) {
    if (PrimitiveSize(primitive) == 0)
        throw std::invalid_argument(std::string("nrbf: no member type for primitive ") +
                                    PrimitiveTypeName(primitive));
    // One shared instance per primitive.
    static const auto table = [] {
        // Indexed by the primitive's code. The highest code is 18, so 32 slots cover them all; the
        // slots of unsupported codes are filled too, but the check above keeps them from being
        // handed out.
        std::array<std::shared_ptr<const Data>, 32> t;
        for (size_t i = 0; i < t.size(); ++i) {
            auto d = std::make_shared<Data>();
            d->kind = Kind::Primitive;
            d->primitive = static_cast<PrimitiveType>(i);
            t[i] = std::move(d);
        }
        return t;
    }();
    return Type(table[static_cast<size_t>(primitive)]);
}

Type Type::String() {
    // One instance serves all string types, which then compare equal by pointer alone.
    static const auto data = std::make_shared<const Data>();
    return Type(data);
}

Type Type::Class(std::string name, std::string library) {
    if (name.empty()) throw std::invalid_argument("nrbf: a class type needs a name");
    auto d = std::make_shared<Data>();
    d->kind = Kind::Class;
    d->name = std::move(name);
    d->library = std::move(library);
    return Type(std::move(d));
}

Type Type::ArrayOf(Type element) {
    // FullName, AssemblyName and Wire look one level into an array. Without this check an array
    // element would reach the last branch of Wire and be described as a class.
    if (element.kind() == Kind::Array)
        throw std::invalid_argument("nrbf: arrays of arrays are not supported");
    auto d = std::make_shared<Data>();
    d->kind = Kind::Array;
    d->element = std::make_unique<Type>(std::move(element));
    return Type(std::move(d));
}

namespace {

const char* PrimitiveFullName(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::UInt64:
            return "System.UInt64";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        default:
            return "System.Object";
    }
}

}  // namespace

std::string Type::FullName() const {
    switch (kind()) {
        case Kind::Primitive:
            return PrimitiveFullName(primitive());
        case Kind::String:
            return "System.String";
        case Kind::Class:
            return className();
        case Kind::Array:
            return element().FullName() + "[]";
    }
    return {};
}

// An array belongs to the library of its element. Primitives, strings and classes without a
// library fall back to the core library.
std::string Type::AssemblyName() const {
    if (kind() == Kind::Array) return element().AssemblyName();
    if (kind() == Kind::Class && !library().empty()) return library();
    return std::string(kCoreLibrary);
}

// For an array of class "Item" from library "Game" this gives "Item[], Game".
std::string Type::AssemblyQualifiedName() const {
    return FullName() + ", " + AssemblyName();
}

// Fills only the fields that the binary type needs and leaves the others at their defaults, which
// matters because WireType compares all of them.
WireType Type::Wire() const {
    WireType w;
    switch (kind()) {
        case Kind::Primitive:
            w.binary = BinaryType::Primitive;
            w.primitive = primitive();
            break;
        case Kind::String:
            w.binary = BinaryType::String;
            break;
        case Kind::Class:
            // An empty library marks a system class, whose additional info in the stream is a name
            // without a library id.
            w.binary = library().empty() ? BinaryType::SystemClass : BinaryType::Class;
            w.className = className();
            w.library = library();
            break;
        case Kind::Array: {
            const Type& e = element();
            if (e.kind() == Kind::Primitive) {
                w.binary = BinaryType::PrimitiveArray;
                w.primitive = e.primitive();
            } else if (e.kind() == Kind::String) {
                w.binary = BinaryType::StringArray;
            } else {
                // A typed class array is declared as the class "Element[]" of the element's
                // library.
                w.binary = e.library().empty() ? BinaryType::SystemClass : BinaryType::Class;
                w.className = e.className() + "[]";
                w.library = e.library();
            }
            break;
        }
    }
    return w;
}

// Compares by content when the data isn't shared, as with two separate calls of Type::Class.
// Classes of the same name from different libraries are different types.
bool Type::operator==(const Type& other) const {
    if (data_ == other.data_) return true;
    if (kind() != other.kind() || primitive() != other.primitive() ||
        className() != other.className() || library() != other.library())
        return false;
    // Elements are compared only for arrays, after the cheaper fields have matched.
    return kind() != Kind::Array || element() == other.element();
}

}  // namespace engine::nrbf
