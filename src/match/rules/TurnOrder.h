#pragma once
// Whose turn it is in a match refereed here: players sit in seats 0, 1, 2, … (their idTavo), the
// first seat is drawn, and the turn passes seat by seat, from the last back to the first.

#include <cstddef>

#include "match/rules/MatchRandom.h"

namespace Tavo::Ludara {

class TurnOrder {
public:
    // The seat that plays first; seatCount must be above 0.
    static int FirstSeat(MatchRandom& random, std::size_t seatCount);
    // The seat after `seat`; seatCount must be above 0.
    static int NextSeat(int seat, std::size_t seatCount);
};

} // namespace Tavo::Ludara
