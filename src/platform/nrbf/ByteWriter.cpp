#include "platform/nrbf/ByteWriter.h"

#include <bit>
#include <stdexcept>

namespace Platform::Nrbf {

void ByteWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
}

void ByteWriter::U64(std::uint64_t value) {
    U32(static_cast<std::uint32_t>(value));
    U32(static_cast<std::uint32_t>(value >> 32));
}

void ByteWriter::LengthPrefixedString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        U8(part);
    } while (length != 0);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::Utf8Char(char32_t code) {
    if (code < 0x80) {
        U8(static_cast<std::uint8_t>(code));
    } else if (code < 0x800) {
        U8(static_cast<std::uint8_t>(0xC0 | (code >> 6)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        U8(static_cast<std::uint8_t>(0xE0 | (code >> 12)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    } else {
        U8(static_cast<std::uint8_t>(0xF0 | (code >> 18)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 12) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | ((code >> 6) & 0x3F)));
        U8(static_cast<std::uint8_t>(0x80 | (code & 0x3F)));
    }
}

void ByteWriter::Primitive(const Value& value) {
    if (const auto* v = std::get_if<bool>(&value)) return U8(*v ? 1 : 0);
    if (const auto* v = std::get_if<std::uint8_t>(&value)) return U8(*v);
    if (const auto* v = std::get_if<std::int8_t>(&value)) return U8(static_cast<std::uint8_t>(*v));
    if (const auto* v = std::get_if<Char>(&value)) return Utf8Char(v->code);
    if (const auto* v = std::get_if<std::int16_t>(&value)) return U16(static_cast<std::uint16_t>(*v));
    if (const auto* v = std::get_if<std::uint16_t>(&value)) return U16(*v);
    if (const auto* v = std::get_if<std::int32_t>(&value)) return I32(*v);
    if (const auto* v = std::get_if<std::uint32_t>(&value)) return U32(*v);
    if (const auto* v = std::get_if<std::int64_t>(&value)) return U64(static_cast<std::uint64_t>(*v));
    if (const auto* v = std::get_if<std::uint64_t>(&value)) return U64(*v);
    if (const auto* v = std::get_if<float>(&value)) return U32(std::bit_cast<std::uint32_t>(*v));
    if (const auto* v = std::get_if<double>(&value)) return U64(std::bit_cast<std::uint64_t>(*v));
    if (const auto* v = std::get_if<Decimal>(&value)) return LengthPrefixedString(v->text);
    if (const auto* v = std::get_if<DateTime>(&value)) {
        return U64((static_cast<std::uint64_t>(v->ticks) & 0x3FFFFFFFFFFFFFFFull) |
                   (static_cast<std::uint64_t>(v->kind & 3) << 62));
    }
    if (const auto* v = std::get_if<TimeSpan>(&value)) return U64(static_cast<std::uint64_t>(v->ticks));
    throw std::logic_error("a null or a reference has no primitive encoding");
}

} // namespace Platform::Nrbf
