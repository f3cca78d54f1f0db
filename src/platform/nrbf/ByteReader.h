#pragma once
// A bounded little-endian cursor over a stream. Every read checks what is left and throws
// FormatError, with the offset, when the stream ends too early or holds an impossible length.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace Platform::Nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::uint64_t U64();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    // A length prefixed by 7 bits a byte (at most 5 bytes), then that many bytes.
    std::string LengthPrefixedString(std::int32_t maxBytes);
    // One character in UTF-8 (1 to 4 bytes).
    char32_t Utf8Char();

    [[noreturn]] void Fail(const std::string& what) const;

private:
    void Need(std::size_t count) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

} // namespace Platform::Nrbf
