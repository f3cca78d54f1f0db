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
    // How long a dropped player's seat is kept.
    MatchTime reconnectWindow{60000};
};

} // namespace Tavo::Ludara::Server
