#pragma once
// The thirty clan shields: four outlines, ten divisions of the field, ten charges and ten
// colourings from the palette. Shield n takes division n % 10 and a colouring shifted by its row
// (n / 10), so no two shields share division and colours, and neighbours differ in every part.

#include <string>

namespace Tavo::Ludara::AvatarTool {

inline constexpr int kShieldCount = 30;

// The SVG document of shield n (0 to kShieldCount - 1).
std::string ShieldSvg(int n);

} // namespace Tavo::Ludara::AvatarTool
