#pragma once
// First step of reading: every record of the stream into a table of objects by id, checking
// the layout as it goes (lengths against the bytes left, ids, libraries, class layouts, counts,
// nesting) and, at the end, that the root and every reference exist. Knows nothing of the
// caller's classes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/nrbf/format.h"
#include "engine/nrbf/reader.h"

namespace engine::nrbf {

struct ClassInfo {
    std::string name;
    std::string library;  // empty for system classes
    std::vector<std::string> memberNames;
    std::vector<WireType> memberTypes;
};

// A member or element: an inline primitive, a null, or a reference to an object (strings and
// nested records are objects too, listed under their own id).
struct RawValue {
    enum class Kind : uint8_t { Null, Primitive, Ref };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    int32_t id = 0;
    uint64_t bits = 0;
    size_t offset = 0;
};

struct RawObject {
    enum class Kind : uint8_t { String, Class, Array };
    Kind kind = Kind::String;
    size_t offset = 0;
    std::string text;                       // String
    std::shared_ptr<const ClassInfo> info;  // Class
    WireType elementType;                   // Array
    std::vector<RawValue> values;           // members or elements
};

struct ParsedStream {
    int32_t rootId = 0;
    std::unordered_map<int32_t, RawObject> objects;
};

// Throws ParseError.
ParsedStream ParseRecords(std::span<const uint8_t> bytes, const ReadLimits& limits);

}  // namespace engine::nrbf
