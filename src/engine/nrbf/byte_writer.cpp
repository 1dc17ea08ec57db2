/*
 * Appends each field lowest byte first, mirroring what ByteReader reads.
 */
#include "engine/nrbf/byte_writer.h"

#include <stdexcept>

namespace engine::nrbf {

void ByteWriter::Bits(uint64_t bits, size_t size) {
    for (size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
}

void ByteWriter::String(std::string_view text) {
    if (text.size() > 0x7fffffff) throw std::length_error("nrbf: string longer than 2 GiB");
    uint32_t n = static_cast<uint32_t>(text.size());
    // Low 7 bits go first, with the top bit meaning more follows: 300 becomes AC 02. An empty
    // string is a single zero byte.
    while (n >= 0x80) {
        U8(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    U8(static_cast<uint8_t>(n));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace engine::nrbf
