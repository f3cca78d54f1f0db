#pragma once
// The colours the built-in pictures are drawn in: the game's palette (the UI kit's navy, panels,
// orange and creams, and the six colours of the match table), plus the skin and hair tones that
// a figure needs. The generator must not link the UI kit, so the values are repeated here and a
// test holds them equal to the kit's.

#include <cstdint>
#include <string>

namespace Tavo::Ludara::AvatarTool {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    // "#rrggbb", as the pictures write it.
    std::string Hex() const;
    // The colour mixed towards white (amount > 0) or black (amount < 0), |amount| <= 1.
    Rgb Shade(float amount) const;
    bool operator==(const Rgb&) const = default;
};

namespace Art {
// The UI kit's palette.
inline constexpr Rgb kNavy{0, 52, 82};
inline constexpr Rgb kPanel{9, 70, 106};
inline constexpr Rgb kOrange{252, 127, 23};
inline constexpr Rgb kCream{255, 248, 238};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kMuted{160, 186, 204};
inline constexpr Rgb kFigureWell{226, 236, 243};
inline constexpr Rgb kRow{18, 88, 128};
inline constexpr Rgb kSlate{126, 140, 152};
// The match table's player colours, in seat order.
inline constexpr Rgb kCyan{86, 248, 255};
inline constexpr Rgb kCharcoal{47, 47, 47};
inline constexpr Rgb kGreen{62, 182, 52};
inline constexpr Rgb kRed{182, 52, 52};
inline constexpr Rgb kRust{199, 100, 23};
inline constexpr Rgb kPurple{108, 55, 186};
// Skin tones, light to dark.
inline constexpr Rgb kSkin[] = {{255, 222, 196}, {241, 194, 150}, {214, 160, 112}, {168, 112, 72}, {112, 72, 46}};
// Hair: black, dark brown, chestnut, blond, auburn, grey.
inline constexpr Rgb kHair[] = {{30, 26, 28},   {74, 48, 32},  {128, 80, 44},
                                {232, 190, 96}, {170, 70, 30}, {190, 196, 202}};
} // namespace Art

} // namespace Tavo::Ludara::AvatarTool
