#pragma once
// The twenty player figures: a head and shoulders on a coloured square, told apart by the
// background, shirt, skin, hair and its style, glasses and beard. The table in Figures.cpp is the
// whole cast; no two entries look alike.

#include <string>

namespace Tavo::Ludara::AvatarTool {

inline constexpr int kFigureCount = 20;

// The SVG document of figure n (0 to kFigureCount - 1).
std::string FigureSvg(int n);

} // namespace Tavo::Ludara::AvatarTool
