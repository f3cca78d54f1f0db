#pragma once
// A colour of the match records: four channels from 0 to 1. Kept free of the engine so the
// server can share the records; panels turn it into an engine colour where they draw.

#include <cstdint>

namespace Tavo::Ludara {

struct MatchColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr MatchColor FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    friend constexpr bool operator==(const MatchColor&, const MatchColor&) = default;
};

} // namespace Tavo::Ludara
