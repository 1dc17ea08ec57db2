#pragma once
// Bounded little-endian reading of a byte span. Every read checks the bytes left and throws
// ParseError with the offset and what was being read; nothing reads past the end.
#include <cstdint>
#include <exception>
#include <span>
#include <string>

namespace engine::nrbf {

class ParseError : public std::exception {
  public:
    ParseError(size_t offset, std::string message)
        : offset_(offset), message_(std::move(message)) {}
    size_t offset() const { return offset_; }
    const std::string& message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    size_t offset_;
    std::string message_;
};

class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

    // `what` names the field for the error message, e.g. "the length of an array".
    uint8_t U8(const char* what);
    int32_t I32(const char* what);
    uint64_t Bits(size_t size, const char* what);
    // A length-prefixed UTF-8 string; broken sequences are replaced.
    std::string String(const char* what);

    [[noreturn]] void Fail(size_t offset, std::string message) const;

  private:
    void Need(size_t size, const char* what) const;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace engine::nrbf
