#pragma once
// When a player may play a power-up card. A card not held, or one played at the wrong moment,
// is refused ("poweruperror") and changes nothing; the reason goes to the server's log.
//   CancelQuestion: while a turn is running, by anyone.
//   ChooseCategory: at any moment of a running match, once per round to come.
//   AnytimeGuess:   while another player's turn is running.
// Neither of the interrupting cards is taken while a special hint's target is being chosen or
// an out-of-turn guess is running.

#include <optional>
#include <string_view>

#include "match/records/PowerUpType.h"
#include "server/game/referee/PowerUpHand.h"

namespace Tavo::Ludara::Server {

// Where the match stands, as far as the cards care.
struct CardMoment {
    bool matchRunning = false;    // started and not over
    bool turnRunning = false;     // a turn's clock is counting
    bool userIsCurrent = false;   // the card's user is the player whose turn it is
    bool interrupted = false;     // a target choice or an out-of-turn guess is on
    bool categoryChosen = false;  // someone already chose the next round's category
};

class PowerUpUse {
public:
    // Why `kind` may not be played from `hand` now; none when it may.
    static std::optional<std::string_view> Refusal(PowerUpType kind, const PowerUpHand& hand,
                                                   const CardMoment& moment);
};

} // namespace Tavo::Ludara::Server
