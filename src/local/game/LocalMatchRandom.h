#pragma once
// The one source of chance of same-device matches (first seat, cards, the set-up's draws). Seeded
// from the system unless the client was started with a seed, so a scripted match can be replayed.

#include <cstddef>
#include <cstdint>

#include "match/rules/MatchRandom.h"

namespace Tavo::Ludara::LocalMatchRandom {

MatchRandom& Shared();
void Seed(std::uint32_t seed);
// Uniform in [0, count); count must be above 0.
std::size_t Below(std::size_t count);

} // namespace Tavo::Ludara::LocalMatchRandom
