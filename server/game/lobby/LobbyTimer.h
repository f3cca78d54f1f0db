#pragma once
// The lobby's sense of time: the present, and work to run on a zone's strand after a delay. The
// program uses SteadyLobbyTimer (real time); tests may step a countdown or a match by hand.

#include <chrono>
#include <functional>

namespace Tavo::Ludara::Server {

class Zone;

class LobbyTimer {
public:
    virtual ~LobbyTimer() = default;
    // Runs `work` on the zone's strand once `delay` has passed; never within the call.
    virtual void After(Zone& zone, std::chrono::milliseconds delay, std::function<void()> work) = 0;
    // A timer that steps time by hand answers its own present; the others share the steady clock.
    virtual std::chrono::steady_clock::time_point Now() const { return std::chrono::steady_clock::now(); }
};

// Boost.Asio's steady timer on the zone's strand. Work still waiting when the server stops is
// dropped with the server's io_context, never run.
class SteadyLobbyTimer final : public LobbyTimer {
public:
    void After(Zone& zone, std::chrono::milliseconds delay, std::function<void()> work) override;
};

} // namespace Tavo::Ludara::Server
