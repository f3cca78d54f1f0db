// Turn order of a match refereed here: seat by seat, the last seat handing back to the first, and
// a first seat drawn among all seats.

#include <gtest/gtest.h>

#include <set>

#include "match/rules/TurnOrder.h"

namespace {

using Tavo::Ludara::MatchRandom;
using Tavo::Ludara::TurnOrder;

TEST(TurnOrder, TheTurnPassesSeatBySeatAndWrapsAround) {
    struct Case {
        int seat;
        std::size_t seats;
        int next;
    };
    const Case cases[] = {{0, 1, 0}, {0, 2, 1}, {1, 2, 0}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {3, 4, 0}};
    for (const Case& c : cases) EXPECT_EQ(TurnOrder::NextSeat(c.seat, c.seats), c.next) << c.seat << " of " << c.seats;
}

TEST(TurnOrder, TheFirstSeatIsDrawnAmongAllSeats) {
    MatchRandom random(5);
    std::set<int> firsts;
    for (int k = 0; k < 200; ++k) {
        const int seat = TurnOrder::FirstSeat(random, 4);
        ASSERT_GE(seat, 0);
        ASSERT_LT(seat, 4);
        firsts.insert(seat);
    }
    EXPECT_EQ(firsts.size(), 4u);
    MatchRandom alone(5);
    EXPECT_EQ(TurnOrder::FirstSeat(alone, 1), 0);
}

} // namespace
