/*
 * Every read goes through Need or an equal check before touching bytes_, and pos_ moves only after
 * that check, so pos_ never exceeds the span's size.
 */
#include "engine/nrbf/byte_reader.h"

#include <string_view>

#include "engine/nrbf/utf8.h"

namespace engine::nrbf {

void ByteReader::Fail(size_t offset, std::string message) const {
    throw ParseError(offset, std::move(message));
}

void ByteReader::Need(size_t size, const char* what) const {
    // Comparing with remaining() avoids the overflow that pos_ + size could have.
    if (remaining() < size)
        Fail(pos_, "unexpected end of data in " + std::string(what) + " (needs " +
                       std::to_string(size) + " bytes, " + std::to_string(remaining()) + " left)");
}

uint8_t ByteReader::U8(const char* what) {
    Need(1, what);
    return bytes_[pos_++];
}

int32_t ByteReader::I32(const char* what) {
    return static_cast<int32_t>(Bits(4, what));
}

uint64_t ByteReader::Bits(size_t size, const char* what) {
    Need(size, what);
    uint64_t v = 0;
    // Lowest byte first: 01 02 gives 0x0201. size must be at most 8, or the shift would be
    // undefined.
    for (size_t i = 0; i < size; ++i) v |= uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += size;
    return v;
}

std::string ByteReader::String(const char* what) {
    size_t start = pos_;
    uint64_t length = 0;
    for (int i = 0;; ++i) {
        // Five bytes of 7 bits hold 35 bits, enough for any allowed length. For example, AC 02 is
        // 0x2C + (2 << 7) = 300.
        if (i == 5) Fail(start, "bad length prefix of " + std::string(what) + " (over 5 bytes)");
        uint8_t b = U8(what);
        length |= uint64_t{b & 0x7fu} << (7 * i);
        if (!(b & 0x80)) break;
    }
    if (length > 0x7fffffff)
        Fail(start,
             "bad length prefix of " + std::string(what) + " (" + std::to_string(length) + ")");
    if (length > remaining())
        Fail(start, std::string(what) + " claims " + std::to_string(length) + " bytes but only " +
                        std::to_string(remaining()) + " are left");
    std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return DecodeUtf8(raw);
}

}  // namespace engine::nrbf
