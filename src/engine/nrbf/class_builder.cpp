/*
 * Collects values in slots parallel to the shape's members, then copies them into a ClassValue in
 * that order. The builder keeps only a pointer to the shape, which must outlive it.
 */
#include "engine/nrbf/class_builder.h"

#include <stdexcept>

namespace engine::nrbf {

ClassBuilder::ClassBuilder(const ClassShape& shape)
    : shape_(&shape), values_(shape.members().size()) {}

// A linear search by exact name; setting a member again replaces the earlier value.
ClassBuilder& ClassBuilder::Set(std::string_view member, Value value) {
    const auto& members = shape_->members();
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name != member) continue;
        // Checked before the move, so a rejected value leaves the slot as it was.
        if (!value.Fits(members[i].type))
            throw std::invalid_argument("nrbf: " + shape_->name() + "." + members[i].name + " is " +
                                        members[i].type.Describe() + ", not " + value.ToString());
        values_[i] = std::move(value);
        return *this;
    }
    throw std::invalid_argument("nrbf: " + shape_->name() + " has no member '" +
                                std::string(member) + "'");
}

Value ClassBuilder::Build() const {
    ClassValue c(shape_->name(), shape_->library(), shape_->valueType());
    const auto& members = shape_->members();
    c.Reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        // An empty slot means never set, while a slot holding a null Value was set to null and is
        // written as such. Values are copied, so Build can be called again.
        if (values_[i])
            c.Add(members[i].name, members[i].type, *values_[i]);
        else if (!members[i].optional)
            c.Add(members[i].name, members[i].type, members[i].defaultValue);
    }
    return Value::Class(std::move(c));
}

Value MakeArray(Type element, std::vector<Value> elements) {
    return Value::Array(ArrayValue(std::move(element), std::move(elements)));
}

Value MakeInt32Array(std::span<const int32_t> values) {
    std::vector<Value> elements;
    elements.reserve(values.size());
    for (int32_t v : values) elements.push_back(Value::Int32(v));
    return MakeArray(Type::Int32(), std::move(elements));
}

}  // namespace engine::nrbf
