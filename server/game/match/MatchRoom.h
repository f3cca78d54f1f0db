#pragma once
// The running match of one zone room: holds its referee and stands between it and the server.
// It maps the seats' "idTavo" numbers to the zone's users (a reconnect brings a new user id),
// hands the room's extension requests to the referee as the sender's seat, sends each referee
// message to the users it addresses, plays the bot seats through their agents (shown only what
// their seat is sent) and wakes itself at the referee's and the agents' next deadlines. Every
// call comes on the zone's strand. Each request's time to its answers is recorded.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/game/match/MatchLatency.h"
#include "server/game/match/MatchRoomHost.h"
#include "server/game/referee/MatchServices.h"
#include "server/game/referee/Referee.h"

namespace Tavo::Ludara::Server {

// A seat and the zone user who holds it when the match starts.
struct SeatedUser {
    MatchSeat seat;
    int userId = 0;
};

struct MatchRoomSetup {
    RefereeOptions options;
    std::string roomName;
    std::vector<SeatedUser> seats;
    // Kept alive as long as the match: the folder may be read again for later matches meanwhile.
    std::shared_ptr<const CardSource> cards;
    std::uint32_t seed = 0;
    // Makes the agents of the bot seats; a bot seat without one never acts (logged).
    SeatAgentFactory bots;
    // Null: nothing is measured.
    MatchLatency* latency = nullptr;
    // Called once, when the referee has ended the match.
    std::function<void(const MatchResult&)> onOver;
};

class MatchRoom : public std::enable_shared_from_this<MatchRoom> {
public:
    // The host must outlive the room; make it with std::make_shared (its wakes hold it weakly).
    MatchRoom(MatchRoomHost& host, MatchRoomSetup setup);
    MatchRoom(const MatchRoom&) = delete;
    MatchRoom& operator=(const MatchRoom&) = delete;

    void Start();
    // A match command that `userId` sent to the room; from a user holding no seat it is ignored.
    void Request(int userId, const std::string& cmd, const Wire::Object& params);
    // The seat's user is gone for now (its connection closed), back as `userId`, or gone for good.
    void Lost(int tavoId);
    void Back(int tavoId, int userId);
    void Abandoned(int tavoId);
    bool Over() const { return referee_.Over(); }

private:
    struct Seat {
        MatchSeat seat;
        // The zone user who receives the seat's messages; none while the seat is away or gone.
        std::optional<int> userId;
        std::unique_ptr<SeatAgent> agent;
    };

    MatchTime Elapsed() const;
    // Publish, then set the next wake.
    void Flush(MatchTime now);
    // Sends what the referee said, then reports the end once.
    void Publish(MatchTime now);
    void Deliver(const RefereeMessage& message, MatchTime now);
    void DeliverTo(Seat& seat, const RefereeMessage& message, MatchTime now);
    void Wake(int run);
    // The requests of every agent whose time has come, one agent at a time.
    void RunAgents(MatchTime now);
    void Schedule(MatchTime now);
    void Measure(MatchRoomHost::Clock::time_point arrival);
    Seat* SeatOf(int tavoId);

    MatchRoomHost& host_;
    MatchRoomSetup setup_;
    MatchRoomHost::Clock::time_point created_;
    Referee referee_;
    std::map<int, Seat> seats_;
    std::optional<MatchTime> wakeAt_;
    // A wake set for a later time than a newer one finds another run number and does nothing.
    int wakeRun_ = 0;
    bool overReported_ = false;
};

} // namespace Tavo::Ludara::Server
