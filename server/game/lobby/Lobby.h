#pragma once
// The game zone's lobby: ranked matchmaking into "R_" rooms with their countdown, private "P_"
// rooms with their owner's start and kick, leaving, the energy check and payment at the match's
// start, and the seats kept for players whose connection dropped during a match. Every handler
// runs on the zone's strand; a command that does not fit the sender's room, role or the room's
// state changes nothing and is logged once. A started room runs its match (MatchRoom): the
// lobby hands it the room's match commands and the seats that drop, come back or are given up,
// records it once it is over and then closes the room. The wire names are in docs/protocol.md.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/wire/Entities.h"

#include "server/game/ZoneConfig.h"
#include "server/game/bots/BotSeating.h"
#include "server/game/lobby/LobbyMatches.h"
#include "server/game/lobby/LobbyOptions.h"
#include "server/game/lobby/LobbyTimer.h"
#include "server/game/lobby/MatchWallet.h"
#include "server/game/lobby/RoomMatchHost.h"
#include "server/game/match/MatchRoom.h"

namespace Tavo::Ludara::Server {

class Lobby {
public:
    // The wallet and the timer must outlive the lobby; the lobby must outlive the game server.
    Lobby(LobbyOptions options, MatchWallet& wallet, LobbyTimer& timer, LobbyMatches matches = {});
    Lobby(const Lobby&) = delete;
    Lobby& operator=(const Lobby&) = delete;

    // Puts the lobby's commands and user hooks into the game zone's definition.
    void Equip(ZoneConfig& zone);
    // Ranked rooms that wait too long get bots from `bots`, which must outlive the lobby.
    void SeatBotsWith(BotSeating& bots);

private:
    struct KeptSeat {
        int colour = 0;
        int tavoId = 0;
        // Tells this drop's reconnect window from a later one of the same user.
        int drop = 0;
    };
    struct WaitingRoom {
        std::string name;
        bool ranked = false;
        bool started = false;
        // Seconds left of a ranked room's countdown; −1 while none runs.
        int countdown = -1;
        // Ticks of an earlier countdown carry an older number and are dropped.
        int countdownRun = 0;
        // Seats of users whose connection closed during the match, by user name.
        std::map<std::string, KeptSeat> keptSeats;
    };
    struct RunningMatch {
        // Declared first: the match refers to its host.
        std::unique_ptr<RoomMatchHost> host;
        std::shared_ptr<MatchRoom> room;
    };

    void PlayRanked(Zone& zone, const ExtensionRequest& request);
    void CreatePrivate(Zone& zone, const ExtensionRequest& request);
    void JoinPrivate(Zone& zone, const ExtensionRequest& request);
    void ExitRoom(Zone& zone, const ExtensionRequest& request);
    void Abandon(Zone& zone, const ExtensionRequest& request);
    void Start(Zone& zone, const ExtensionRequest& request);
    void Kick(Zone& zone, const ExtensionRequest& request);
    // The room commands' check: false (logged) unless the sender owns the room and it has not started.
    bool FromOwnerBeforeStart(Zone& zone, const ExtensionRequest& request);
    void AcceptReconnect(Zone& zone, const ExtensionRequest& request);
    void DeclineReconnect(Zone& zone, const ExtensionRequest& request);
    void OfferReconnect(Zone& zone, int userId);
    void KeepSeatAndLeave(Zone& zone, int userId);

    // Common checks of the joining commands: false (logged) for a user already in a room, and
    // false (answered "errorJoinRoom") for one who cannot pay.
    bool MayJoin(Zone& zone, const ExtensionRequest& request);
    int OpenRoom(Zone& zone, std::string name, bool ranked, std::int64_t ownerTavoId);
    void Seat(Zone& zone, int userId, int roomId, std::optional<int> colour = std::nullopt);
    void Leave(Zone& zone, int userId);
    // What a leave means for the room: closed when empty or left by its owner before the start,
    // its countdown checked otherwise.
    void AfterLeave(Zone& zone, int roomId, int leaverId);

    // Starts, shortens or stops a ranked room's countdown for its user count; true when it sent one.
    bool UpdateCountdown(Zone& zone, int roomId);
    void ScheduleTick(Zone& zone, int roomId);
    void Tick(Zone& zone, int roomId, int run);
    void SendCountdown(Zone& zone, int roomId, int userId);
    void BroadcastCountdown(Zone& zone, int roomId);
    // Takes the cost from everyone seated; users who cannot pay leave the room first.
    void StartMatch(Zone& zone, int roomId);

    // The match of a started room: its start, its commands, the seats that change hands, its end.
    void OpenMatch(Zone& zone, int roomId, const std::vector<Wire::User>& players);
    void MatchRequest(Zone& zone, const ExtensionRequest& request);
    // Keeps a dropped user's seat for the reconnect window.
    void KeepSeat(Zone& zone, int roomId, const Wire::User& user);
    void ExpireKeptSeat(Zone& zone, int roomId, const std::string& userName, int drop);
    // The user gives its seat of a running match up (it leaves, abandons or declines the offer).
    void GiveUpMatchSeat(int roomId, int tavoId);
    void MatchOver(Zone& zone, int roomId, const MatchResult& result);
    // The running match of a room, or null when none runs or it is over.
    MatchRoom* RunningMatchOf(int roomId);
    // The room, its match and its users' places go.
    void CloseRoom(Zone& zone, int roomId);

    // The lobby's room of a user, or null.
    WaitingRoom* RoomOf(int userId);
    std::optional<int> FindRoomNamed(const std::string& name) const;
    // A copy: the zone's answer is a temporary.
    static std::vector<Wire::User> UsersOf(Zone& zone, int roomId);
    static int UserCount(Zone& zone, int roomId);
    // The users of the room that are people, not bots.
    static int HumanCount(Zone& zone, int roomId);
    static void Ignore(Zone& zone, const ExtensionRequest& request, const std::string& why);

    LobbyOptions options_;
    MatchWallet& wallet_;
    LobbyTimer& timer_;
    BotSeating* bots_ = nullptr;
    LobbyMatches matches_;
    std::map<int, WaitingRoom> rooms_;
    std::map<int, RunningMatch> running_;
    // The one room each user is in.
    std::unordered_map<int, int> roomOfUser_;
    int nextRankedNumber_ = 1;
    int nextPrivateNumber_ = 1;
    int nextDrop_ = 1;
};

} // namespace Tavo::Ludara::Server
