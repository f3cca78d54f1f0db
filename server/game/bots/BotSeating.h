#pragma once
// Fills ranked rooms that people wait in for too long: once a room has waited the set time with
// at least one person and too few users to count down, bot accounts from the roster (none seated
// anywhere already) join it as bot users until it can start. They are seated as a person is, so
// the colour, the room's list, "count" and the countdown follow. The lobby, which owns the rooms'
// state, tells it when a waiting room's users change and lends it its seating. Runs on the zone's
// strand, like the lobby.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

#include "net/wire/Entities.h"
#include "server/game/lobby/LobbyTimer.h"
#include "server/game/referee/MatchServices.h"

namespace Tavo::Ludara::Server {

class Zone;

class BotSeating {
public:
    // What the seating needs of the lobby.
    struct Rooms {
        // A room reaches its countdown with this many users.
        int minPlayers = 3;
        // True for a ranked room that has not started.
        std::function<bool(int roomId)> waiting;
        // Seats a user as a person is seated; the countdown follows.
        std::function<void(Zone& zone, int userId, int roomId)> seat;
    };

    // `wait` zero: never seat bots. The roster and the timer must outlive the seating.
    BotSeating(std::chrono::milliseconds wait, BotRoster& roster, LobbyTimer& timer);
    BotSeating(const BotSeating&) = delete;
    BotSeating& operator=(const BotSeating&) = delete;

    void Serve(Rooms rooms);
    // A waiting room's users changed: its wait starts if a person is in it, it is short of users
    // and no wait runs for it yet.
    void Watch(Zone& zone, int roomId);

    static bool IsBot(const Wire::User& user);
    static int PeopleIn(const Wire::Room& room);

private:
    bool Short(Zone& zone, int roomId) const;
    void Fill(Zone& zone, int roomId);
    // The accounts of the bots still in the zone; forgets those that left with their rooms.
    std::set<std::int64_t> Busy(Zone& zone);
    static Wire::Object VariablesOf(const BotAccount& account);

    std::chrono::milliseconds wait_;
    BotRoster& roster_;
    LobbyTimer& timer_;
    Rooms rooms_;
    std::set<int> waiting_;
    // The bot users this seating put in the zone: user id → account id.
    std::map<int, std::int64_t> seated_;
};

} // namespace Tavo::Ludara::Server
