#include "engine/nrbf/schema.h"

#include <stdexcept>

namespace engine::nrbf {

MemberSpec Field(std::string name, Type type) {
    Value zero = Value::DefaultFor(type);
    return {std::move(name), std::move(type), std::move(zero), false};
}

MemberSpec Field(std::string name, Type type, Value defaultValue) {
    return {std::move(name), std::move(type), std::move(defaultValue), false};
}

MemberSpec OptionalField(std::string name, Type type) {
    MemberSpec m = Field(std::move(name), std::move(type));
    m.optional = true;
    return m;
}

ClassSpec::ClassSpec(std::string name, std::string library, std::vector<MemberSpec> members,
                     bool valueType)
    : name_(std::move(name)), library_(std::move(library)), valueType_(valueType) {
    if (name_.empty()) throw std::invalid_argument("nrbf: a class spec needs a name");
    for (MemberSpec& m : members) {
        if (Find(m.name))
            throw std::invalid_argument("nrbf: member '" + m.name + "' of '" + name_ +
                                        "' declared twice");
        if (!m.defaultValue.Fits(m.type))
            throw std::invalid_argument("nrbf: default of '" + name_ + "." + m.name +
                                        "' doesn't fit " + m.type.Describe());
        members_.push_back(std::move(m));
    }
}

const MemberSpec* ClassSpec::Find(std::string_view member) const {
    for (const MemberSpec& m : members_)
        if (m.name == member) return &m;
    return nullptr;
}

void Schema::Add(ClassSpec spec) {
    auto key = std::make_pair(spec.name(), spec.library());
    classes_.insert_or_assign(std::move(key), std::move(spec));
}

const ClassSpec* Schema::Find(const std::string& name, const std::string& library) const {
    auto it = classes_.find({name, library});
    return it == classes_.end() ? nullptr : &it->second;
}

}  // namespace engine::nrbf
