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
    // From "nr" to stopping the roulette: its bar takes taps from 2 s on, and it closes at 17 s.
    MatchTime rouletteMin{2500};
    MatchTime rouletteMax{8000};
    // From a special hint showing to pointing at a target, and again to confirming it (the
    // choice has 10 s).
    MatchTime chooseMin{800};
    MatchTime chooseMax{3000};
    // From another player's hint (or turn) to playing a card.
    MatchTime cardMin{1000};
    MatchTime cardMax{3500};

    // Every duration multiplied by `factor` (0 makes a bot act at once).
    BotPace Scaled(double factor) const;
};

} // namespace Tavo::Ludara::Server
