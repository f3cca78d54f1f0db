#pragma once
// How long a bot takes over its turn, drawn within these ranges so that it looks like a person:
// the pause before it opens a hint, the time it reads the hint, the keystrokes it is seen typing,
// and how long before the turn's clock runs out it acts at the latest. A server under test or
// benchmark shrinks them all with Scaled.

#include "server/game/referee/MatchTypes.h"

namespace Tavo::Ludara::Server {

struct BotPace {
    // From the turn's clock starting to the hint request.
    MatchTime hintMin{1500};
    MatchTime hintMax{4000};
    // From the hint showing to the first keystroke (or to a pass).
    MatchTime thinkMin{1500};
    MatchTime thinkMax{5000};
    // Between two "ty" and from the last one to the guess.
    MatchTime keyMin{300};
    MatchTime keyMax{900};
    int typingMin = 2;
    int typingMax = 4;
    // Every request of the turn leaves at least this long before the clock's end.
    MatchTime safety{2000};

    // Every duration multiplied by `factor` (0 makes a bot act at once).
    BotPace Scaled(double factor) const;
};

} // namespace Tavo::Ludara::Server
