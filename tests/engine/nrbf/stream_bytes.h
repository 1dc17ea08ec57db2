#pragma once
// Hand-built streams for the reader's tests: each call appends one record or field, so a test
// can state exactly which byte is wrong.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/byte_writer.h"
#include "engine/nrbf/format.h"

namespace nrbf_test {

struct MemberDecl {
    std::string name;
    engine::nrbf::BinaryType binary;
    engine::nrbf::PrimitiveType primitive = engine::nrbf::PrimitiveType::None;
    std::string className;
    int32_t library = 0;
};

MemberDecl IntMember(std::string name);
MemberDecl StringMember(std::string name);
MemberDecl ClassMember(std::string name, std::string className, int32_t library);

class StreamBytes {
  public:
    using RecordType = engine::nrbf::RecordType;

    StreamBytes& Header(int32_t root = 1, int32_t major = 1, int32_t minor = 0);
    StreamBytes& Library(int32_t id, std::string_view name);
    // library 0 writes a system class record.
    StreamBytes& Class(int32_t id, std::string_view name, const std::vector<MemberDecl>& members,
                       int32_t library);
    StreamBytes& ClassWithId(int32_t id, int32_t layout);
    StreamBytes& String(int32_t id, std::string_view text);
    StreamBytes& Ref(int32_t id);
    StreamBytes& Null() { return Record(RecordType::ObjectNull); }
    StreamBytes& Nulls256(uint8_t count);
    StreamBytes& Nulls(int32_t count);
    StreamBytes& StringArray(int32_t id, int32_t length);
    StreamBytes& Int32Array(int32_t id, const std::vector<int32_t>& values);
    StreamBytes& End() { return Record(RecordType::MessageEnd); }

    StreamBytes& Record(RecordType type);
    StreamBytes& U8(uint8_t v);
    StreamBytes& I32(int32_t v);
    StreamBytes& Raw(std::string_view bytes);

    size_t size() const { return bytes_.size(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    StreamBytes& Append(engine::nrbf::ByteWriter& w);
    // A record of an id and a length-prefixed string (libraries, strings).
    StreamBytes& IdAndText(RecordType type, int32_t id, std::string_view text);

    std::vector<uint8_t> bytes_;
};

}  // namespace nrbf_test
