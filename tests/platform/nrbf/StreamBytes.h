#pragma once
// Helpers for writing expected streams by hand in tests: hex text, little-endian integers and
// length-prefixed strings, concatenated with Cat.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace NrbfTest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes Hex(std::string_view text) {
    Bytes bytes;
    int high = -1;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

inline Bytes I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

inline Bytes Lps(std::string_view text) {
    Bytes bytes;
    auto length = static_cast<std::uint32_t>(text.size());
    do {
        std::uint8_t part = length & 0x7F;
        length >>= 7;
        if (length != 0) part |= 0x80;
        bytes.push_back(part);
    } while (length != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes bytes;
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

// The stream header for root object 1, and the end record.
inline Bytes Header() { return Hex("00 01000000 FFFFFFFF 01000000 00000000"); }
inline Bytes End() { return Hex("0B"); }

inline Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path VectorsDir() {
    return std::filesystem::path(LUDARA_SHARED_DIR) / "vectors" / "nrbf";
}

inline const std::string kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

} // namespace NrbfTest
