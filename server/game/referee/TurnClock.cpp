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
    return startedAt_ + std::chrono::seconds(seconds_ - left_);
}

int TurnClock::Tick() {
    const int announced = left_;
    if (--left_ < 0) {
        running_ = false;
    }
    return announced;
}

} // namespace Tavo::Ludara::Server
