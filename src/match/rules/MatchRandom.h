#pragma once
// The source of chance of one referee (first seat, card draws). A seed makes a match replayable:
// the same seed and the same calls give the same draws on every machine.

#include <cstddef>
#include <cstdint>
#include <random>

namespace Tavo::Ludara {

class MatchRandom {
public:
    // Seeded from the system.
    MatchRandom();
    explicit MatchRandom(std::uint32_t seed);

    void Seed(std::uint32_t seed);
    // Uniform in [0, count); count must be above 0.
    std::size_t Below(std::size_t count);

private:
    std::mt19937 generator_;
};

} // namespace Tavo::Ludara
