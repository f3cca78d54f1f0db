#include "local/game/LocalMatchRandom.h"

namespace Tavo::Ludara::LocalMatchRandom {

MatchRandom& Shared() {
    static MatchRandom random;
    return random;
}

void Seed(std::uint32_t seed) { Shared().Seed(seed); }

std::size_t Below(std::size_t count) { return Shared().Below(count); }

} // namespace Tavo::Ludara::LocalMatchRandom
