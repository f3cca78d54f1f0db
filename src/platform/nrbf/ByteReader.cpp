#include "platform/nrbf/ByteReader.h"

namespace Platform::Nrbf {

void ByteReader::Fail(const std::string& what) const {
    throw FormatError(what + " (at byte " + std::to_string(offset_) + ")");
}

void ByteReader::Need(std::size_t count) const {
    if (count > Remaining()) Fail("the stream ends too early");
}

std::uint8_t ByteReader::U8() {
    Need(1);
    return bytes_[offset_++];
}

std::uint16_t ByteReader::U16() {
    Need(2);
    const auto value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return value;
}

std::uint32_t ByteReader::U32() {
    Need(4);
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[offset_ + static_cast<std::size_t>(i)];
    offset_ += 4;
    return value;
}

std::uint64_t ByteReader::U64() {
    const std::uint64_t low = U32();
    const std::uint64_t high = U32();
    return low | (high << 32);
}

std::string ByteReader::LengthPrefixedString(std::int32_t maxBytes) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) Fail("a string length runs over 5 bytes");
        const std::uint8_t part = U8();
        length |= static_cast<std::uint32_t>(part & 0x7F) << (7 * i);
        if ((part & 0x80) == 0) break;
    }
    if (length > 0x7FFFFFFFu) Fail("a string length is negative");
    if (length > static_cast<std::uint32_t>(maxBytes)) {
        Fail("a string of " + std::to_string(length) + " bytes is over the limit");
    }
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

char32_t ByteReader::Utf8Char() {
    const std::uint8_t first = U8();
    int extra = 0;
    char32_t code = first;
    if (first < 0x80) return code;
    if ((first & 0xE0) == 0xC0) {
        extra = 1;
        code = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2;
        code = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3;
        code = first & 0x07;
    } else {
        Fail("a character is not valid UTF-8");
    }
    for (int i = 0; i < extra; ++i) {
        const std::uint8_t next = U8();
        if ((next & 0xC0) != 0x80) Fail("a character is not valid UTF-8");
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

} // namespace Platform::Nrbf
