#pragma once
// What a downloaded or cached file is before anything decodes it: a PNG or a JPEG (by its
// signature), and the size its header declares. A few kilobytes of PNG can declare a picture of
// gigabytes, so pictures larger than kMaxPicturePixels are refused before they are decoded.

#include <cstdint>
#include <optional>
#include <span>

namespace Tavo::Ludara {

// 4096 x 4096: far above any avatar, and 64 MiB decoded.
inline constexpr std::uint64_t kMaxPicturePixels = 4096ull * 4096ull;

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

class PictureBytes {
public:
    static bool IsPng(std::span<const std::uint8_t> bytes);
    static bool IsJpeg(std::span<const std::uint8_t> bytes);
    // The size in the PNG header or the JPEG frame header; none for anything else or a header
    // that is cut short.
    static std::optional<PictureSize> DeclaredSize(std::span<const std::uint8_t> bytes);
    // A PNG or JPEG of a size we are willing to decode.
    static bool IsAcceptable(std::span<const std::uint8_t> bytes);
};

} // namespace Tavo::Ludara
