#include "match/rules/TurnOrder.h"

namespace Tavo::Ludara {

int TurnOrder::FirstSeat(MatchRandom& random, std::size_t seatCount) { return static_cast<int>(random.Below(seatCount)); }

int TurnOrder::NextSeat(int seat, std::size_t seatCount) { return (seat + 1) % static_cast<int>(seatCount); }

} // namespace Tavo::Ludara
