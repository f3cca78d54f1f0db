#pragma once
// A player's colour on a figure's ring. A colour of the match table that nearly vanishes on the
// game's navy ground (a contrast ratio below kMinRingContrast, measured the way screen colours
// are compared for legibility) gets a thin light outline, so that the ring still reads.

#include "engine/math/Color.h"

namespace Engine {
class View;
}

namespace Tavo::Ludara::Ui {

inline constexpr double kMinRingContrast = 1.5;
inline constexpr float kRingOutlineWidth = 3;
inline constexpr const char* kRingOutlineName = "ringOutline";

// The contrast ratio of two opaque colours: 1 for the same luminance, up to 21 (black on white).
double ContrastRatio(Engine::Color a, Engine::Color b);
bool NeedsOutlineOnNavy(Engine::Color color);
// Tints the ring and shows its outline (a child made on first use) only while the colour needs one.
void TintRing(Engine::View& ring, Engine::Color color);

} // namespace Tavo::Ludara::Ui
