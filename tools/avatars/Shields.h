#pragma once
// The thirty clan shields: four outlines, ten divisions of the field and six charges, in pairs
// of palette colours. Shield n takes division n % 10 and the colour pair and charge of its row
// (n / 10), so no two shields share division and colours.

#include <string>

namespace Tavo::Ludara::AvatarTool {

inline constexpr int kShieldCount = 30;

// The SVG document of shield n (0 to kShieldCount - 1).
std::string ShieldSvg(int n);

} // namespace Tavo::Ludara::AvatarTool
