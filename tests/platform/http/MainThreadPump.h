#pragma once
// The test body plays the main thread: it drains the queue until what it waits for has arrived.
// The deadline is only a guard against a hang, far above any expected wait; it is not a timing
// assertion.

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/MainThreadQueue.h"

namespace Platform::Http::Testing {

inline constexpr std::chrono::seconds kPatience{30};

// Polls `done` (without draining) until it holds or the guard deadline passes.
inline bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Drains the queue until `done` holds or the guard deadline passes.
inline bool PumpUntil(MainThreadQueue& queue, const std::function<bool()>& done) {
    return WaitUntil([&] {
        queue.Drain();
        return done();
    });
}

} // namespace Platform::Http::Testing
