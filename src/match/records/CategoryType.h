#pragma once
// The category of a round's secret card. One byte on the wire.

#include <cstdint>

namespace Tavo::Ludara {

enum class CategoryType : std::uint8_t { Year = 1, Thing = 2, Place = 3, Person = 4 };

} // namespace Tavo::Ludara
