/*
 * Counts a turn down in seconds, deriving due times from the start time and the seconds left
 * rather than from when Tick ran.
 */
#include "server/game/referee/TurnClock.h"

namespace Tavo::Ludara::Server {

void TurnClock::Start(MatchTime now) {
    startedAt_ = now;
    left_ = seconds_;
    running_ = true;
}

std::optional<MatchTime> TurnClock::NextTick() const {
    if (!running_) {
        return std::nullopt;
    }
    // In a 30-second turn with 28 left, the next tick is due 2 seconds after the start.
    return startedAt_ + std::chrono::seconds(seconds_ - left_);
}

void TurnClock::Pause(MatchTime now) {
    running_ = false;
    pausedAt_ = now;
}

void TurnClock::Resume(MatchTime now) {
    // Moving the start by the length of the pause shifts all later due times equally.
    startedAt_ += now - pausedAt_;
    running_ = true;
}

std::optional<MatchTime> TurnClock::End() const {
    if (!running_) {
        return std::nullopt;
    }
    return startedAt_ + std::chrono::seconds(seconds_);
}

int TurnClock::Tick() {
    const int announced = left_;
    if (--left_ < 0) {
        running_ = false;
    }
    return announced;
}

} // namespace Tavo::Ludara::Server
