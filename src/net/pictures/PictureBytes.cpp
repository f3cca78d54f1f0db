/*
 * Recognises PNG and JPEG data by its first bytes and reads the declared width and height without
 * decoding. IsAcceptable builds on DeclaredSize, which picks the parser by signature, so both
 * parsers can rely on the signature being there.
 */
#include "net/pictures/PictureBytes.h"

#include <algorithm>
#include <array>

namespace Tavo::Ludara {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xff, 0xd8, 0xff};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// The caller checks the bounds, and count is at most 4 to fit the result. The bytes 01 and 2c give
// 300.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

// The IHDR chunk comes first: length (4), "IHDR" (4), width (4), height (4).
std::optional<PictureSize> PngSize(std::span<const std::uint8_t> bytes) {
    // Signature, chunk length and chunk type put the width at offset 16 and the height at 20, so
    // 24 bytes are needed.
    constexpr std::size_t kHeader = 8 + 4 + 4;
    if (bytes.size() < kHeader + 8 || !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return std::nullopt;
    return PictureSize{BigEndian(bytes, kHeader, 4), BigEndian(bytes, kHeader + 4, 4)};
}

// Start-of-frame markers (C0 to CF, without C4 huffman tables, C8 reserved and CC arithmetic
// tables) carry the size; every segment before them is skipped by its length.
bool IsFrameMarker(std::uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureSize> JpegSize(std::span<const std::uint8_t> bytes) {
    // Skips the two-byte start-of-image marker, which has no length field.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xff) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xda || marker == 0xd9) return std::nullopt; // scan or end before any frame
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        if (IsFrameMarker(marker)) {
            // Marker (2), length (2) and precision (1) come before the height at +5 and the width
            // at +7, so the segment must reach 9 bytes.
            if (at + 9 > bytes.size()) return std::nullopt;
            return PictureSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker: 16 moves on by 18. Less than 2
        // is malformed.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

bool PictureBytes::IsPng(std::span<const std::uint8_t> bytes) { return StartsWith(bytes, kPngSignature); }

bool PictureBytes::IsJpeg(std::span<const std::uint8_t> bytes) { return StartsWith(bytes, kJpegSignature); }

std::optional<PictureSize> PictureBytes::DeclaredSize(std::span<const std::uint8_t> bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    if (IsJpeg(bytes)) return JpegSize(bytes);
    return std::nullopt;
}

bool PictureBytes::IsAcceptable(std::span<const std::uint8_t> bytes) {
    const std::optional<PictureSize> size = DeclaredSize(bytes);
    // The product is taken in 64 bits; in 32 bits, 65536 x 65536 would wrap to 0 and pass the
    // limit.
    return size && size->width > 0 && size->height > 0 &&
           static_cast<std::uint64_t>(size->width) * size->height <= kMaxPicturePixels;
}

} // namespace Tavo::Ludara
