#include "match/rules/MatchRandom.h"

namespace Tavo::Ludara {

MatchRandom::MatchRandom() : generator_(std::random_device{}()) {}

MatchRandom::MatchRandom(std::uint32_t seed) : generator_(seed) {}

void MatchRandom::Seed(std::uint32_t seed) { generator_.seed(seed); }

std::size_t MatchRandom::Below(std::size_t count) {
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(generator_);
}

} // namespace Tavo::Ludara
