#pragma once
// What a match room needs of the game server around it: a way to reach a user of its zone room,
// and time (the present, and work to run later on the zone's strand). The lobby answers it from
// the zone and its timer; a test steps it by hand.

#include <chrono>
#include <functional>
#include <string>

#include "net/wire/Object.h"

namespace Tavo::Ludara::Server {

class MatchRoomHost {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~MatchRoomHost() = default;
    // An extension response of the match room to one user of the zone.
    virtual void Send(int userId, const std::string& cmd, const Wire::Object& params) = 0;
    virtual Clock::time_point Now() const = 0;
    // Runs `work` once `delay` has passed; never within the call.
    virtual void After(std::chrono::milliseconds delay, std::function<void()> work) = 0;
};

} // namespace Tavo::Ludara::Server
