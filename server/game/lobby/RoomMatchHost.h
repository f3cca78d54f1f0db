#pragma once
// The match room's host inside the lobby: its messages go out as extension responses of its zone
// room, its time is the lobby's timer on the zone's strand.

#include "server/game/lobby/LobbyTimer.h"
#include "server/game/match/MatchRoomHost.h"

namespace Tavo::Ludara::Server {

class RoomMatchHost final : public MatchRoomHost {
public:
    RoomMatchHost(Zone& zone, int roomId, LobbyTimer& timer) : zone_(zone), roomId_(roomId), timer_(timer) {}

    void Send(int userId, const std::string& cmd, const Wire::Object& params) override;
    Clock::time_point Now() const override { return timer_.Now(); }
    void After(std::chrono::milliseconds delay, std::function<void()> work) override;

private:
    Zone& zone_;
    int roomId_;
    LobbyTimer& timer_;
};

} // namespace Tavo::Ludara::Server
