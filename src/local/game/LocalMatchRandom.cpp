#include "local/game/LocalMatchRandom.h"

#include <random>

namespace Tavo::Ludara::LocalMatchRandom {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

std::size_t Below(std::size_t count) {
    std::uniform_int_distribution<std::size_t> pick(0, count - 1);
    return pick(Generator());
}

} // namespace Tavo::Ludara::LocalMatchRandom
