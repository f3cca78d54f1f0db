#pragma once
// The numbers of the referee's rules. The defaults are the production values (docs/rules.md);
// the server's options may change them, tests shrink them.

#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server {

struct RefereeOptions {
    int maxPoints = 3;
    // A turn's clock counts down from this many seconds, one "cdu" a second.
    int turnSeconds = 30;
    // A round's first turn waits this long for the clients' round-start animations.
    MatchTime roundStartDelay{5000};
    // After a wrong guess, a pass or a time-out, the next turn waits this long: the others read
    // the wrong-answer popup, which the next turn takes down.
    MatchTime turnPause{2000};
    // After a right answer, the next round (or the end) waits this long for the right-answer popup.
    MatchTime rightAnswerPause{3000};
    // How long a dropped player's seat is kept.
    MatchTime reconnectWindow{60000};

    // Special hints, power-up cards and the roulette.
    // A card dealt has between one and this many special hints; 0 plays plain cards only.
    int mostSpecialHints = 5;
    // The roulette the clients play between "nr" and their round-start animations: it closes
    // after 17 s whatever happens, so a round with one starts its first turn this much later.
    MatchTime rouletteTime{17000};
    // The opener of a targeted special hint chooses within this, and never past the turn's end.
    MatchTime targetChoiceTime{10000};
    // An out-of-turn guess must come this soon after its card.
    MatchTime anytimeGuessTime{15000};
    // After a cancelled question the next round waits this long: the clients show who
    // cancelled, then take the match out.
    MatchTime cancelPause{3000};
};

} // namespace Tavo::Ludara::Server
