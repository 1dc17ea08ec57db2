#pragma once
// Reads a stream into the value graph the caller expects. The caller names the root type and
// describes its classes in a Schema; only those shapes are built. Members are matched by name:
// missing ones take their defaults, unknown ones are skipped. Any fault in the bytes (a length
// past the end, an unknown or duplicate id, a dangling reference, a cycle, a type that isn't
// the expected one, nesting or counts past the limits) gives one error with the offset.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/nrbf/schema.h"
#include "engine/nrbf/type.h"
#include "engine/nrbf/value.h"

namespace engine::nrbf {

struct ReadLimits {
    int maxDepth = 64;                         // nesting of records and of the built graph
    size_t maxValues = size_t{1} << 18;        // members and elements, parsed or built
    size_t maxStringBytes = size_t{16} << 20;  // text the built graph may hold
};

struct ReadError {
    size_t offset = 0;
    std::string message;
    std::string ToString() const { return "offset " + std::to_string(offset) + ": " + message; }
};

class ReadResult {
  public:
    static ReadResult Success(Value value);
    static ReadResult Failure(ReadError error);

    bool ok() const { return ok_; }
    const Value& value() const { return value_; }
    Value& value() { return value_; }
    const ReadError& error() const { return error_; }

  private:
    bool ok_ = false;
    Value value_;
    ReadError error_;
};

ReadResult Read(std::span<const uint8_t> bytes, const Schema& schema, const Type& root,
                const ReadLimits& limits = {});

}  // namespace engine::nrbf
