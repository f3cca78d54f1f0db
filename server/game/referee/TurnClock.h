#pragma once
// The clock of one turn: a tick every second from the turn's length down to 0, the first one at
// the moment the turn starts. Each tick is due at its exact time from the start, so ticks run
// late by the adapter never drift the end of the turn.

#include <optional>

#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server {

class TurnClock {
public:
    explicit TurnClock(int seconds) : seconds_(seconds) {}

    void Start(MatchTime now);
    void Stop() { running_ = false; }
    // Holds the clock (an out-of-turn guess); Resume carries on with the time that was left.
    void Pause(MatchTime now);
    void Resume(MatchTime now);
    // When the tick of 0 is due; none while stopped.
    std::optional<MatchTime> End() const;
    // When the next tick is due; none while stopped.
    std::optional<MatchTime> NextTick() const;
    // The seconds left that the tick due now announces; the clock stops after the tick of 0.
    int Tick();

private:
    int seconds_;
    int left_ = 0;
    MatchTime startedAt_{0};
    bool running_ = false;
    MatchTime pausedAt_{0};
};

} // namespace Tavo::Ludara::Server
