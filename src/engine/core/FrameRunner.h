#pragma once
// Steps a runtime's frames on demand: how tests and headless runs advance the game. With a
// simulated clock, RunSeconds(10) takes as many frames as ten seconds hold and no real time.

#include <cstdint>
#include <functional>

namespace Engine {

class Runtime;

class FrameRunner {
public:
    explicit FrameRunner(Runtime& runtime) : runtime_(runtime) {}

    void RunFrames(std::uint64_t count);
    // Runs frames until at least `seconds` of unscaled time have passed.
    void RunSeconds(double seconds);
    // Runs frames until the condition holds (checked before each frame) or `maxSeconds` of
    // unscaled time have passed; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

private:
    Runtime& runtime_;
};

} // namespace Engine
