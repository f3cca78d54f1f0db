#pragma once
// Where frame time comes from: the real clock in a window, a fixed simulated step in headless
// runs and tests (so that ten seconds of game pass in a fraction of one).

#include <chrono>

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the previous call (the first call's answer is the first frame's step).
    virtual double Advance() = 0;
    virtual bool IsSimulated() const = 0;
};

class RealClock final : public Clock {
public:
    // A frame never counts as longer than this, so a stall (a breakpoint, a suspended window)
    // does not make every timer fire at once.
    static constexpr double kMaximumStep = 1.0 / 3.0;

    double Advance() override;
    bool IsSimulated() const override { return false; }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

class SimulatedClock final : public Clock {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    explicit SimulatedClock(double step = kDefaultStep) : step_(step) {}
    double Advance() override { return step_; }
    bool IsSimulated() const override { return true; }
    double step() const { return step_; }

private:
    double step_;
};

} // namespace Engine
