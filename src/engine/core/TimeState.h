#pragma once
// The frame's clock readings. Game time is scaled by timeScale; unscaled time is real time (or
// the simulated step in headless runs) and is what network intervals use.

#include <cstdint>

namespace Engine {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::uint64_t frameCount = 0;
};

} // namespace Engine
