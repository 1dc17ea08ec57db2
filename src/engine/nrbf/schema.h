#pragma once
// The classes a caller expects in a stream: names, members, member types and defaults. The
// reader builds only these shapes; ClassBuilder fills them for the writer, so one declaration
// serves both directions.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/type.h"
#include "engine/nrbf/value.h"

namespace engine::nrbf {

struct MemberShape {
    std::string name;
    Type type;
    Value defaultValue;     // used when the stream lacks the member
    bool optional = false;  // absent members stay absent instead of taking the default
};

// A member whose default is the type's zero (primitives) or null.
MemberShape Field(std::string name, Type type);
MemberShape Field(std::string name, Type type, Value defaultValue);
// A member that some writers leave out (the runtime's collections omit their contents when
// they never held any).
MemberShape OptionalField(std::string name, Type type);

class ClassShape {
  public:
    // Throws std::invalid_argument on a duplicate member or a default that doesn't fit.
    ClassShape(std::string name, std::string library, std::vector<MemberShape> members,
               bool valueType = false);

    const std::string& name() const { return name_; }
    const std::string& library() const { return library_; }
    bool valueType() const { return valueType_; }
    Type type() const { return Type::Class(name_, library_); }
    const std::vector<MemberShape>& members() const { return members_; }
    const MemberShape* Find(std::string_view member) const;

  private:
    std::string name_;
    std::string library_;
    bool valueType_;
    std::vector<MemberShape> members_;
};

class Schema {
  public:
    // A class of the same name and library replaces the earlier one.
    void Add(ClassShape shape);
    const ClassShape* Find(const std::string& name, const std::string& library) const;
    const ClassShape* Find(const Type& type) const {
        return Find(type.className(), type.library());
    }

  private:
    std::map<std::pair<std::string, std::string>, ClassShape> classes_;
};

}  // namespace engine::nrbf
