// The window loop's pacing on a simulated clock: frames due on an exact grid, sleeps that
// overshoot absorbed, late frames followed by no burst.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/render/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using Engine::FramePacer;
using Nanoseconds = FramePacer::Nanoseconds;

// A clock whose sleeps overshoot by `oversleep`, as a system's do, and whose yields take a
// few microseconds.
struct SimulatedTime {
    Nanoseconds now{1s};
    Nanoseconds oversleep{0};
    int sleeps = 0;
    int yields = 0;

    FramePacer::Clock Clock() {
        return {[this] { return now; },
                [this](Nanoseconds d) {
                    ++sleeps;
                    now += d + oversleep;
                },
                [this] {
                    ++yields;
                    now += 5us;
                }};
    }
};

// When each of `frames` frames of `work` each starts, at 60 frames a second.
std::vector<Nanoseconds> FrameStarts(SimulatedTime& time, FramePacer& pacer, int frames, Nanoseconds work) {
    std::vector<Nanoseconds> starts;
    for (int i = 0; i < frames; ++i) {
        starts.push_back(time.now);
        time.now += work;
        pacer.WaitForNextFrame(60);
    }
    return starts;
}

TEST(FramePacer, FramesStartOnAnExactGridDespiteOversleeping) {
    SimulatedTime time;
    time.oversleep = 200us;
    FramePacer pacer(time.Clock());
    // The grid starts at the end of the first frame, so the second is the first on it.
    const std::vector<Nanoseconds> starts = FrameStarts(time, pacer, 122, 3ms);
    const double twoSeconds = std::chrono::duration<double, std::milli>(starts.back() - starts[1]).count();
    EXPECT_NEAR(twoSeconds, 2000.0, 0.1)
        << "60 Hz, not a whole number of milliseconds a frame";
    for (std::size_t i = 2; i < starts.size(); ++i) {
        const double gap = std::chrono::duration<double, std::micro>(starts[i] - starts[i - 1]).count();
        EXPECT_NEAR(gap, 1e6 / 60, 20) << "frame " << i;
    }
    EXPECT_GT(time.sleeps, 100) << "the wait sleeps instead of spinning";
}

TEST(FramePacer, ALateFrameIsNotFollowedByABurst) {
    SimulatedTime time;
    FramePacer pacer(time.Clock());
    FrameStarts(time, pacer, 5, 1ms);
    time.now += 100ms;  // a frame that took six periods
    pacer.WaitForNextFrame(60);
    const std::vector<Nanoseconds> starts = FrameStarts(time, pacer, 3, 1ms);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 16ms) << "frame " << i << " came early to catch up";
    }
}

// A frame whose present really waited for the display is not held again; one whose present
// was granted vsync and returned at once is paced, or the loop would spin a core.
TEST(FramePacer, VsyncPacesOnlyWhenThePresentReallyWaits) {
    struct Case {
        const char* name;
        Nanoseconds frame;
        bool presentWaits;
        bool paced;
    };
    for (const Case& c : {Case{"WaitingPresent", 16500us, true, false}, Case{"PresentThatReturnsAtOnce", 1ms, true, true},
                          Case{"NoVsync", 16500us, false, true}}) {
        SimulatedTime time;
        FramePacer pacer(time.Clock());
        std::vector<Nanoseconds> starts;
        for (int i = 0; i < 60; ++i) {
            starts.push_back(time.now);
            time.now += c.frame;
            pacer.AfterFrame(60, c.frame, c.presentWaits);
        }
        const bool slept = time.sleeps + time.yields > 0;
        EXPECT_EQ(slept, c.paced) << c.name;
        const double second = std::chrono::duration<double, std::milli>(starts.back() - starts[1]).count();
        EXPECT_GE(second, 58 * 16.0) << c.name << ": at most the target rate";
    }
}

} // namespace
