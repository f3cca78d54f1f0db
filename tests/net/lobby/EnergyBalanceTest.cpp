// The shown energy after a "coins" update, with and without a match cost taken ahead of the server.

#include <gtest/gtest.h>

#include "net/lobby/EnergyBalance.h"

namespace {

using Tavo::BalanceAfterServerCoins;
using Platform::Json::Decimal;

struct Case {
    bool takenFalsely;
    int shown;
    int server;
    int expected;
};

TEST(EnergyBalanceTest, ShowsTheServersBalanceLessOneMatchWhileTheCostIsTakenAhead) {
    const Case cases[] = {
        {true, 9, 10, 9},   // already the server's minus one match: unchanged
        {true, 9, 12, 11},  // the server gave more: still one match below it
        {true, 9, 9, 8},    // the server took the cost itself: one match below it too
        {false, 9, 12, 12}, // nothing taken ahead: the server's balance as it is
        {false, 9, 0, 0},
        {true, 0, 0, -1},   // a refused match before the refund shows below zero for a moment
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BalanceAfterServerCoins(Decimal(c.shown), 1, c.takenFalsely, Decimal(c.server)), Decimal(c.expected))
            << "flag " << c.takenFalsely << ", shown " << c.shown << ", server " << c.server;
    }
}

TEST(EnergyBalanceTest, ComparesAFractionalBalanceExactly) {
    const auto shown = Decimal::Parse("8.5");
    ASSERT_TRUE(shown);
    EXPECT_EQ(BalanceAfterServerCoins(*shown, 1, true, *Decimal::Parse("9.5")), *shown);
    EXPECT_EQ(BalanceAfterServerCoins(*shown, 1, true, Decimal(10)), Decimal(9));
}

} // namespace
