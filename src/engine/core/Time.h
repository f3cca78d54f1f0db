#pragma once
// The running engine's clock, read from anywhere on the main thread.

#include <cstdint>

namespace Engine {

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    // Takes effect from the next frame. Negative values count as 0.
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};

} // namespace Engine
