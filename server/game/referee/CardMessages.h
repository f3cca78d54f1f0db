#pragma once
// The referee's messages about special hints, power-up cards and the roulette, in the wire form
// the clients read (docs/protocol.md). A message built without recipients goes to every
// connected seat.

#include <optional>
#include <string>
#include <vector>

#include "match/records/CategoryType.h"
#include "match/records/PowerUpType.h"
#include "server/game/referee/MatchRound.h"
#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server::CardMessages {

// "h" of a special hint: `card` is the card kind it involves (None when not known yet);
// `preselected`, for the kinds that take a target, the player the server points at first.
RefereeMessage SpecialHintOpened(const RoundHint& hint, PowerUpType card, std::optional<int> preselected);

// "sht": the opener of a targeted hint points at `target`.
RefereeMessage TargetPointed(int target);
// "shc": the targeted hint was carried out on `target` (-1: on nobody), `moved` changing hands.
RefereeMessage TargetConfirmed(int target, PowerUpType moved);
RefereeMessage QuestionCancelled(int player);
RefereeMessage CategoryChosen(CategoryType category, int player);
RefereeMessage AnytimeGuessStarted(int player);
RefereeMessage AnytimeGuessTimedOut();
// "rc", to its winner alone: the card it won at the roulette (0: none).
RefereeMessage RoulettePrize(int player, PowerUpType prize);
// "poweruperror", to the player whose card was refused.
RefereeMessage PowerUpRefused(int player);
// "ty" with the text an out-of-turn guesser is typing, for the others to watch.
RefereeMessage TypingText(std::vector<int> to, std::string text);

} // namespace Tavo::Ludara::Server::CardMessages
