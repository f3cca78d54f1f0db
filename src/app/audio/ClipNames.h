#pragma once
// The sound effects that game code plays by name (sounds/<name>.wav among the assets).

#include <string_view>

namespace Tavo::ClipNames {

inline constexpr std::string_view kClick = "Click";  // played first by nearly every button

} // namespace Tavo::ClipNames
