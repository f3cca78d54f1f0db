#pragma once
// Appends the format's little-endian encodings to a byte buffer.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace Platform::Nrbf {

class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void U64(std::uint64_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void LengthPrefixedString(std::string_view text);
    void Utf8Char(char32_t code);
    // The raw encoding of a primitive value (no record header).
    void Primitive(const Value& value);

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace Platform::Nrbf
