#pragma once
// Match record colours where panels draw them.

#include "engine/math/Color.h"
#include "match/records/MatchColor.h"

namespace Tavo::Ludara {

constexpr Engine::Color ToEngine(MatchColor color) { return {color.r, color.g, color.b, color.a}; }

} // namespace Tavo::Ludara
