/*
 * Builds and stores the class shapes that a schema is made of. Shapes are checked once, in the
 * ClassShape constructor, so a class found through Schema has unique member names and defaults
 * that fit their types.
 */
#include "engine/nrbf/schema.h"

#include <stdexcept>

namespace engine::nrbf {

MemberShape Field(std::string name, Type type) {
    // Must come before the return, which moves type away.
    Value zero = Value::DefaultFor(type);
    return {std::move(name), std::move(type), std::move(zero), false};
}

MemberShape Field(std::string name, Type type, Value defaultValue) {
    return {std::move(name), std::move(type), std::move(defaultValue), false};
}

MemberShape OptionalField(std::string name, Type type) {
    MemberShape m = Field(std::move(name), std::move(type));
    m.optional = true;
    return m;
}

ClassShape::ClassShape(std::string name, std::string library, std::vector<MemberShape> members,
                       bool valueType)
    : name_(std::move(name)), library_(std::move(library)), valueType_(valueType) {
    if (name_.empty()) throw std::invalid_argument("nrbf: a class shape needs a name");
    for (MemberShape& m : members) {
        // Find searches the members accepted so far, so the second of two equal names is the one
        // that fails.
        if (Find(m.name))
            throw std::invalid_argument("nrbf: member '" + m.name + "' of '" + name_ +
                                        "' declared twice");
        if (!m.defaultValue.Fits(m.type))
            throw std::invalid_argument("nrbf: default of '" + name_ + "." + m.name +
                                        "' doesn't fit " + m.type.Describe());
        members_.push_back(std::move(m));
    }
}

const MemberShape* ClassShape::Find(std::string_view member) const {
    for (const MemberShape& m : members_)
        if (m.name == member) return &m;
    return nullptr;
}

void Schema::Add(ClassShape shape) {
    // The key copies the name and library before shape is moved into the map.
    auto key = std::make_pair(shape.name(), shape.library());
    classes_.insert_or_assign(std::move(key), std::move(shape));
}

const ClassShape* Schema::Find(const std::string& name, const std::string& library) const {
    auto it = classes_.find({name, library});
    // The pointer leads into the map: adding other classes leaves it valid, while adding the same
    // key again changes the shape behind it.
    return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace engine::nrbf
