#include "engine/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Engine {

FramePacer::Clock FramePacer::SystemClock() {
    return {[] { return std::chrono::duration_cast<Nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()); },
            [](Nanoseconds duration) { std::this_thread::sleep_for(duration); }, [] { std::this_thread::yield(); }};
}

FramePacer::FramePacer(Clock clock) : clock_(std::move(clock)) {}

namespace {

FramePacer::Nanoseconds Period(int framesPerSecond) {
    return FramePacer::Nanoseconds{std::chrono::seconds(1)} / std::max(framesPerSecond, 1);
}

} // namespace

void FramePacer::AfterFrame(int framesPerSecond, Nanoseconds spent, bool presentWaits) {
    if (presentWaits && spent * 4 >= Period(framesPerSecond) * 3) {
        Reset();
        return;
    }
    WaitForNextFrame(framesPerSecond);
}

void FramePacer::WaitForNextFrame(int framesPerSecond) {
    const Nanoseconds step = Period(framesPerSecond);
    const Nanoseconds now = clock_.now();
    due_ = started_ ? due_ + step : now + step;
    started_ = true;
    // A late frame starts a new grid rather than rushing the next ones to catch up.
    if (now > due_) {
        due_ = now;
        return;
    }
    for (Nanoseconds left = due_ - now; left > Nanoseconds::zero(); left = due_ - clock_.now()) {
        if (left > kSpinThreshold) clock_.sleep(left - kSpinThreshold);
        else clock_.yield();
    }
}

} // namespace Engine
