#pragma once
// The referee of one online match: a state machine with events in (a player's request, time
// passing, a player lost, back or gone) and messages out, in the wire form the clients read. It
// owns no socket and no clock: the room adapter hands it the time with every event and asks for
// the next deadline, so a test steps a match by hand and a logged match replays exactly.
// The rules it plays are written in docs/rules.md.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "server/game/referee/MatchLog.h"
#include "server/game/referee/MatchServices.h"
#include "server/game/referee/MatchTypes.h"
#include "server/game/referee/PowerUpHand.h"
#include "server/game/referee/RefereeOptions.h"

namespace Tavo::Ludara::Server {

class Referee {
public:
    // `seats` in any order (the turn order is drawn at Start); `cards` must outlive the referee.
    Referee(RefereeOptions options, std::string roomName, std::vector<MatchSeat> seats, const CardSource& cards,
            std::uint32_t seed);
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    // "gameStart" and the first round.
    void Start(MatchTime now);
    // A request of a seated player; one out of turn or out of order changes nothing (logged).
    void Handle(const PlayerRequest& request, MatchTime now);
    // Runs every deadline up to `now` (turn clock, delays, reconnect windows).
    void Advance(MatchTime now);
    // The seat's connection dropped; it is skipped until it comes back or its window closes.
    void PlayerLost(int tavoId, MatchTime now);
    // The seat is back: its own "selfReconnect", "otherReconnect" to the others.
    void PlayerBack(int tavoId, MatchTime now);
    // The seat gave the match up ("abandon", a declined reconnect offer); it stays on the scoreboard.
    void PlayerAbandoned(int tavoId, MatchTime now);

    // The earliest time Advance has work to do; none once the match is over.
    std::optional<MatchTime> NextDeadline() const;
    // The messages produced since the last call, in order.
    std::vector<RefereeMessage> TakeMessages();
    // The running round's card (null between rounds): only bots are shown it.
    const MatchCard* CurrentCard() const;
    // The power-up cards a seat holds (none for a seat not at the table).
    PowerUpHand CardsOf(int tavoId) const;
    bool Over() const;
    // Meaningful once Over.
    const MatchResult& Result() const;
    // Every event so far, for a replay.
    const MatchLog& Log() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Tavo::Ludara::Server
