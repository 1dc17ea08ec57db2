#pragma once
// Builds a class value from its shape: members start at their defaults, in the shape's order,
// and each Set replaces one. Mistakes (unknown member, wrong type) throw std::invalid_argument:
// they are programming errors, not bad input.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/schema.h"
#include "engine/nrbf/value.h"

namespace engine::nrbf {

class ClassBuilder {
  public:
    explicit ClassBuilder(const ClassShape& shape);

    ClassBuilder& Set(std::string_view member, Value value);
    ClassBuilder& Bool(std::string_view member, bool v) { return Set(member, Value::Bool(v)); }
    ClassBuilder& Int32(std::string_view member, int32_t v) { return Set(member, Value::Int32(v)); }
    ClassBuilder& Int64(std::string_view member, int64_t v) { return Set(member, Value::Int64(v)); }
    ClassBuilder& Single(std::string_view member, float v) { return Set(member, Value::Single(v)); }
    ClassBuilder& Double(std::string_view member, double v) {
        return Set(member, Value::Double(v));
    }
    ClassBuilder& String(std::string_view member, std::string v) {
        return Set(member, Value::String(std::move(v)));
    }
    ClassBuilder& Null(std::string_view member) { return Set(member, Value()); }

    // Optional members never set are left out.
    Value Build() const;

  private:
    const ClassShape* shape_;
    std::vector<std::optional<Value>> values_;
};

Value MakeArray(Type element, std::vector<Value> elements);
Value MakeInt32Array(std::span<const int32_t> values);

}  // namespace engine::nrbf
