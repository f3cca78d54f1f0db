#pragma once
// The referee's messages in the wire form the clients read: one builder per command, with its
// keys and value kinds as the match protocol fixes them (docs/protocol.md). A message built
// without recipients goes to every connected seat.

#include <string>
#include <vector>

#include "server/game/referee/MatchRound.h"
#include "server/game/referee/MatchTypes.h"
#include "server/game/referee/SeatTable.h"

namespace Tavo::Ludara::Server::RefereeMessages {

// The time-out mark of a "g" message: the turn's clock ran out.
inline constexpr const char* kTimeoutGuess = "[TIMEOUT]";

RefereeMessage GameStart(int maxPoints, const std::vector<int>& order);
// `prizes`: per seat in turn order, the card kind it wins at the round's roulette (0: none).
RefereeMessage NewRound(int firstPlayer, const MatchCard& card, const std::vector<int>& prizes);
RefereeMessage NewTurn(int player);
RefereeMessage Countdown(int secondsLeft);
// `powerUp`: the card kind a special hint involves (0 for a plain hint).
RefereeMessage HintOpened(const RoundHint& hint, int powerUp);
RefereeMessage RightGuess(const std::string& guess, int points);
// A wrong guess, a pass (empty) or the time-out mark.
RefereeMessage WrongGuess(const std::string& guess);
RefereeMessage Typing(std::vector<int> to);
RefereeMessage PlayerDropped(int player, std::vector<int> to);
RefereeMessage OtherReconnect(int player, std::vector<int> to);
RefereeMessage GameOver(const std::vector<Seat>& seats);

// What a player coming back is shown: the whole table and the running round.
struct ReconnectState {
    const SeatTable* seats = nullptr;
    int maxPoints = 0;
    const MatchRound* round = nullptr;  // null before the first round
    int currentPlayer = -1;
    int anytimeGuesser = -1;  // the player guessing out of turn now, -1 for none
};
RefereeMessage SelfReconnect(int player, const ReconnectState& state);

} // namespace Tavo::Ludara::Server::RefereeMessages
