#pragma once
// Keeps a windowed loop at its target frame rate when nothing else paces it. A present that
// waits for the display (vsync) paces the loop by itself, but only a frame that really took most
// of a period proves it did: drivers grant vsync and then return at once (a software renderer,
// an occluded window), and a display may run much faster than the target. Otherwise frames are
// due on a fixed grid of exact periods, so the rate is the target's and not a whole number of
// milliseconds, and a late frame moves the grid instead of being followed by a burst of catch-up
// frames. It sleeps for most of the wait and yields for the last fraction of a millisecond,
// which the system's sleep would overshoot.
//
// The clock is injected so that tests can run it on a simulated one.

#include <chrono>
#include <functional>

namespace Engine {

class FramePacer {
public:
    using Nanoseconds = std::chrono::nanoseconds;
    struct Clock {
        std::function<Nanoseconds()> now;            // monotonic
        std::function<void(Nanoseconds)> sleep;      // at least this long, maybe somewhat more
        std::function<void()> yield;                 // gives the core away briefly
    };
    // Below this much left, the pacer yields instead of sleeping.
    static constexpr Nanoseconds kSpinThreshold{std::chrono::microseconds(300)};

    // The steady clock, std::this_thread::sleep_for and yield.
    static Clock SystemClock();

    explicit FramePacer(Clock clock = SystemClock());

    // After a frame that took `spent`, its present included: returns when the next frame at
    // `framesPerSecond` is due, at once when a present that waits for the display (vsync,
    // `presentWaits`) evidently did.
    void AfterFrame(int framesPerSecond, Nanoseconds spent, bool presentWaits);
    // Returns when the next frame at `framesPerSecond` is due (at once if it already is).
    void WaitForNextFrame(int framesPerSecond);
    // Something else paced the last frame (vsync, a hidden window's wait): the grid starts again.
    void Reset() { started_ = false; }

private:
    Clock clock_;
    Nanoseconds due_{0};
    bool started_ = false;
};

} // namespace Engine
