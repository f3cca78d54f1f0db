#pragma once
// Frames for tests that wait on real sockets or threads: the simulated clock moves a frame at a
// time while a millisecond of real time passes between frames, so the other side gets to run.

#include <chrono>
#include <functional>
#include <thread>

namespace TestSupport {

// Runs `frame` until `done` holds (checked before each frame); false when `patience` of real
// time ran out first.
inline bool FramesUntil(const std::function<void()>& frame, const std::function<bool()>& done,
                        std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    return true;
}

} // namespace TestSupport
