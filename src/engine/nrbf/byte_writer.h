#pragma once
// Little-endian fields and length-prefixed strings, appended to a byte buffer.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/nrbf/format.h"

namespace engine::nrbf {

class ByteWriter {
  public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void Record(RecordType type) { U8(static_cast<uint8_t>(type)); }
    void I32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
    void Bits(uint64_t bits, size_t size);
    // 7-bit varint byte count, then the bytes.
    void String(std::string_view text);

    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine::nrbf
